// Hardware decoding and encoding on the compiled line: the -hwaccel method
// before the input, the chosen VAAPI, QSV or NVENC encoder for H.264 and
// H.265, the VAAPI upload after the item's own filters, and the software
// encoder wherever the method cannot serve. The program's listings and the
// machine's devices are given, so that no GPU is needed: only the text is
// judged.

#include "encode/support/EncodeTestFixture.h"

#include "core/FFmpegCapabilities.h"
#include "core/HardwareAcceleration.h"
#include "model/FilterObject.h"
#include "support/ScriptedDialogService.h"

#include <QStandardPaths>

#include <functional>

using namespace EncodeFunctions;

namespace {

class HardwareAccelerationTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        // A program that lists every method, on a machine with an Intel and
        // an NVIDIA device.
        Properties::ffmpegEncoders = { "libx264", "libx265", "libvpx-vp9", "aac", "h264_vaapi", "hevc_vaapi",
            "h264_qsv", "hevc_qsv", "h264_nvenc", "hevc_nvenc" };
        Properties::ffmpegHwaccels = { "vdpau", "cuda", "vaapi", "qsv", "drm" };
        Properties::hardwareRenderNode = QStringLiteral("/dev/dri/renderD128");
        Properties::nvidiaDevicePresent = true;
    }

    // The words of the item's line, which must build.
    QStringList lineWords(const BatchItem& item)
    {
        EXPECT_TRUE(createCommandLine(Properties::batchList.indexOf(item), QString()));
        return words(item->encode_FFmpegCommandLine);
    }

    // The value after `option` in `line`, or "(none)"; the position of the
    // option in `at` when asked.
    static QString valueOf(const QStringList& line, const char* option, qsizetype* at = nullptr)
    {
        const qsizetype k = line.indexOf(QLatin1String(option));
        if (at)
            *at = k;
        return k >= 0 && k + 1 < line.size() ? line.at(k + 1) : QStringLiteral("(none)");
    }

    // A clip of 1920x1080 whose first video stream is written with `codec`
    // at 1280x720 in bitrate mode.
    BatchItem hardwareItem(const QString& codec)
    {
        BatchItem item = addItem();
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 1920x1080, 25 fps");
        item->VideoResolution = QStringLiteral("1920x1080");
        item->VideoFPS = QStringLiteral("25");
        VideoObject& video = *item->EncodeVideoStreamsObjects.front();
        video.codec = codec;
        video.resolution = QStringLiteral("1280x720");
        video.resolutionX = QStringLiteral("1280");
        video.resolutionY = QStringLiteral("720");
        video.videomode = 3;
        video.bitrateManual = QStringLiteral("4000");
        return item;
    }
};

} // namespace

TEST_F(HardwareAccelerationTest, TheChosenMethodsReachTheLine)
{
    struct Case {
        const char* name;
        const char* codec;
        qint64 decoding;
        qint64 encoding;
        std::function<void(batchObject&)> more;
        const char* hwaccel; // "(none)" for none
        const char* encoder;
        const char* filters; // the -vf value, "(none)" for none
        const char* pixelFormat; // the -pix_fmt value, "(none)" for none
        const char* size; // the -s value, "(none)" for none
    };
    const Case cases[] {
        { "VAAPI both ways: the size and the upload close the filters", "H264", 1, 1, {}, "vaapi", "h264_vaapi",
            "scale=1280:720,format=nv12,hwupload", "(none)", "(none)" },
        { "VAAPI after the item's own filters, ten bits as P010", "H265", 0, 1,
            [](batchObject& item) {
                item.EncodeGeneralObject.front()->EncodeOption_CustomFilteroptions = QStringLiteral("hflip");
                item.EncodeVideoStreamsObjects.front()->PixelFormat = QStringLiteral("YUV420p10le");
            },
            "(none)", "hevc_vaapi", "hflip,scale=1280:720,format=p010,hwupload", "(none)", "(none)" },
        { "QSV takes its frames from the processor, ten bits as P010", "H265", 3, 2,
            [](batchObject& item) {
                item.EncodeVideoStreamsObjects.front()->PixelFormat = QStringLiteral("YUV420p10le");
            },
            "qsv", "hevc_qsv", "(none)", "p010le", "1280x720" },
        { "NVENC with CUDA decoding", "H264", 4, 3, {}, "cuda", "h264_nvenc", "(none)", "(none)", "1280x720" },
        { "VDPAU decoding with the software encoder", "H264", 2, 0, {}, "vdpau", "libx264", "(none)", "(none)",
            "1280x720" },
        { "a codec without a hardware encoder keeps its own", "VP9", 0, 1, {}, "(none)", "libvpx-vp9", "(none)",
            "(none)", "1280x720" },
        { "DASH renditions are scaled after the upload: VAAPI stays out", "H264", 0, 1,
            [](batchObject& item) { item.EncodeAdvancedObject.front()->EncodeOption_CreateDash = true; }, "(none)",
            "libx264", "(none)", "(none)", "(none)" },
        { "no render node: neither VAAPI nor QSV", "H264", 1, 2,
            [](batchObject&) { Properties::hardwareRenderNode.clear(); }, "(none)", "libx264", "(none)", "(none)",
            "1280x720" },
        { "no NVIDIA device: neither CUDA nor NVENC", "H265", 4, 3,
            [](batchObject&) { Properties::nvidiaDevicePresent = false; }, "(none)", "libx265", "(none)", "(none)",
            "1280x720" },
        { "a program without the methods", "H264", 2, 3,
            [](batchObject&) {
                Properties::ffmpegHwaccels = { "drm" };
                Properties::ffmpegEncoders.removeAll(QStringLiteral("h264_nvenc"));
            },
            "(none)", "libx264", "(none)", "(none)", "1280x720" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScriptedDialogService dialogs;
        BatchItem item = hardwareItem(QString::fromLatin1(c.codec));
        AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
        advanced.EncodeOption_HWDecodeMethod = c.decoding;
        advanced.EncodeOption_HWEncodeMethod = c.encoding;
        if (c.more)
            c.more(*item);
        const QStringList line = lineWords(item);
        const std::string shown = line.join(u' ').toStdString();
        qsizetype input = -1;
        valueOf(line, "-i", &input);
        qsizetype hwaccelAt = -1;
        EXPECT_EQ(valueOf(line, "-hwaccel", &hwaccelAt), c.hwaccel) << shown;
        EXPECT_LT(hwaccelAt, input) << "decoding is chosen before the input: " << shown;
        EXPECT_EQ(valueOf(line, "-hwaccel_device"),
            qstrcmp(c.hwaccel, "vaapi") == 0 ? QStringLiteral("/dev/dri/renderD128") : QStringLiteral("(none)"))
            << shown;
        EXPECT_EQ(valueOf(line, "-c:v"), c.encoder) << shown;
        EXPECT_EQ(valueOf(line, "-vf"), c.filters) << shown;
        EXPECT_EQ(valueOf(line, "-pix_fmt"), c.pixelFormat) << shown;
        EXPECT_EQ(valueOf(line, "-s"), c.size) << shown;
        // The VAAPI encoder is told its device before the input.
        qsizetype deviceAt = -1;
        const bool vaapi = QString::fromLatin1(c.encoder).endsWith(u"_vaapi");
        EXPECT_EQ(valueOf(line, "-vaapi_device", &deviceAt),
            vaapi ? QStringLiteral("/dev/dri/renderD128") : QStringLiteral("(none)"))
            << shown;
        EXPECT_LT(deviceAt, input) << shown;
        // The software encoders' own options stay off a hardware encoder.
        if (QString::fromLatin1(c.encoder).contains(u'_')) {
            EXPECT_FALSE(line.contains(QStringLiteral("-x264-params")) || line.contains(QStringLiteral("-preset")))
                << shown;
        }
        EXPECT_TRUE(dialogs.records().empty()) << shown;
        TearDown();
    }
}

// Constant quality factor mode has no -crf on a hardware encoder: VAAPI and
// NVENC take the factor as their constant quantizer, QSV as its quality
// level. H.265 keeps its factor in hundredths.
TEST_F(HardwareAccelerationTest, ConstantQualityReachesTheHardwareEncoders)
{
    struct Case {
        const char* codec;
        qint64 encoding;
        const char* option;
        const char* value;
    };
    const Case cases[] {
        { "H264", 1, "-qp", "23" },
        { "H265", 1, "-qp", "28" },
        { "H264", 2, "-global_quality", "23" },
        { "H265", 3, "-qp", "28" },
        { "H264", 0, "-crf", "23" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codec) + " " + std::to_string(c.encoding));
        Properties::batchList.clear();
        BatchItem item = hardwareItem(QString::fromLatin1(c.codec));
        VideoObject& video = *item->EncodeVideoStreamsObjects.front();
        video.videomode = 2;
        video.CRF = 23;
        video.CRFx265 = 2800;
        item->EncodeAdvancedObject.front()->EncodeOption_HWEncodeMethod = c.encoding;
        const QStringList line = lineWords(item);
        EXPECT_EQ(valueOf(line, c.option), c.value) << line.join(u' ').toStdString();
        if (c.encoding != 0)
            EXPECT_FALSE(line.contains(QStringLiteral("-crf"))) << line.join(u' ').toStdString();
    }
}

// A chosen method this machine lacks is named in the log, once for decoding
// and once for the encoder.
TEST_F(HardwareAccelerationTest, TheLogSaysWhyAMethodWasNotUsed)
{
    Properties::hardwareRenderNode.clear();
    BatchItem item = hardwareItem(QStringLiteral("H265"));
    item->EncodeAdvancedObject.front()->EncodeOption_HWDecodeMethod = 1;
    item->EncodeAdvancedObject.front()->EncodeOption_HWEncodeMethod = 1;
    Properties::KivosetLog.clear();
    ASSERT_FALSE(lineWords(item).isEmpty());
    const QString said = Properties::KivosetLog;
    EXPECT_TRUE(said.contains(QStringLiteral("Hardware decoding through VAAPI is not available here (no render node "
                                             "under /dev/dri): the input is decoded in software")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(
        "H265 is not encoded through VAAPI (no render node under /dev/dri): the software encoder is used")))
        << said.toStdString();
}

// Filters that need a graph of their own cannot take the upload: the build
// is refused and the user told, rather than a line that ffmpeg would stop.
TEST_F(HardwareAccelerationTest, AFilterGraphOfItsOwnRefusesVaapi)
{
    ScriptedDialogService dialogs;
    BatchItem item = hardwareItem(QStringLiteral("H264"));
    item->EncodeAdvancedObject.front()->EncodeOption_HWEncodeMethod = 1;
    auto blur = std::make_shared<FilterObject>();
    blur->filterKind = QStringLiteral("Video");
    blur->filterType = QStringLiteral("Background Blur");
    item->EncodeFilterObjects.push_back(blur);
    EXPECT_FALSE(createCommandLine(0, QString()));
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_TRUE(dialogs.records().front().message.startsWith(QStringLiteral("VAAPI encoding cannot take the filters")));

    // With QSV the same item builds: its encoder takes the graph's frames.
    item->EncodeAdvancedObject.front()->EncodeOption_HWEncodeMethod = 2;
    const QStringList line = lineWords(item);
    EXPECT_EQ(valueOf(line, "-c:v"), "h264_qsv");
    EXPECT_TRUE(line.contains(QStringLiteral("-filter_complex")));
}

// On this machine, with its own FFmpeg probed: an item that chose VAAPI
// decoding and encoding (a preset made where they exist) converts here in
// software, when the machine has no render node, and the output is H.264.
TEST_F(HardwareAccelerationTest, WithoutARenderNodeAVaapiItemConvertsInSoftware)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    if (!HardwareAcceleration::renderNodeIn().isEmpty())
        GTEST_SKIP() << "this machine has a render node";
    const QString source = TestSupport::makeMedia(QStringLiteral("hardware source.mp4"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"), QStringLiteral("-c:v"),
            QStringLiteral("mpeg4") });
    ASSERT_FALSE(source.isEmpty());
    Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    FFmpegCapabilities::GetFFmpegInfo(true);
    ASSERT_TRUE(Properties::hardwareRenderNode.isEmpty());

    BatchItem item = hardwareItem(QStringLiteral("H264"));
    item->sourcePath = FileRef(source);
    item->VideoResolution = QStringLiteral("320x240");
    VideoObject& video = *item->EncodeVideoStreamsObjects.front();
    video.resolution = QStringLiteral("160x120");
    video.resolutionX = QStringLiteral("160");
    video.resolutionY = QStringLiteral("120");
    video.bitrateManual = QStringLiteral("300");
    item->EncodeAdvancedObject.front()->EncodeOption_HWDecodeMethod = 1;
    item->EncodeAdvancedObject.front()->EncodeOption_HWEncodeMethod = 1;
    ScriptedDialogService dialogs;
    const QStringList line = lineWords(item);
    EXPECT_FALSE(line.contains(QStringLiteral("-hwaccel"))) << line.join(u' ').toStdString();
    EXPECT_EQ(valueOf(line, "-c:v"), "libx264");

    int rc = -1;
    const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"),
        QStringList { QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
            QStringLiteral("error") }
            + line,
        &rc);
    ASSERT_EQ(rc, 0) << said.toStdString() << "\n" << line.join(u' ').toStdString();
    const QString codec = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
            QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,width"), QStringLiteral("-of"),
            QStringLiteral("csv=p=0"), item->outputFile.path() });
    EXPECT_EQ(codec.trimmed(), "h264,160");
}
