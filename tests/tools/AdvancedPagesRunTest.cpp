// The advanced window's encoder pages on the main road: an item set up for
// its container and codec, the user's changes made on the page (and the
// video window), the compiled line run by the real ffmpeg, the output judged
// by ffprobe. The lines are compiled one after the other (the builder's
// state is shared) and encoded side by side.

#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "core/NewBatchItem.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderControl.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "platform/ProcessRunner.h"
#include "support/ScriptedDialogService.h"
#include "tools/PageRunFixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>

namespace {

// One encode: the container and video codec chosen for the item, the
// user's changes, and what the output's first video stream must show.
struct PageCase {
    QString name;
    QString container;
    QString codec;
    std::function<void(WindowAdvancedSettings&, WindowVideoSettings&)> change;
    // Keys of ffprobe's video stream and their expected texts.
    QList<std::pair<QString, QString>> expected;
    // Text the compiled line must hold.
    QStringList lineHolds = {};
    // The source: the clip of 4:2:0 video unless set.
    QString source = {};
    // A judge of the output file itself: a problem, or empty.
    std::function<QString(const QString& output)> judgeFile = {};
};

struct Compiled {
    QString name;
    QString line;
    QString output;
    QList<std::pair<QString, QString>> expected;
    std::function<QString(const QString& output)> judgeFile = {};
};

// The probe's video stream, with the side data of its first frame.
struct Probe {
    QJsonObject stream;
    QJsonArray frameSideData;
};

class AdvancedPagesRunTest : public PageRunFixture {
protected:
    void SetUp() override
    {
        PageRunFixture::SetUp();
        if (IsSkipped())
            return;
        m_clip = TestSupport::makeMedia(QStringLiteral("advanced pages clip.mkv"),
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-c:v", "ffv1" });
        ASSERT_FALSE(m_clip.isEmpty());
    }

    // The case's item set up and changed as the user would, and its line.
    Compiled compile(const PageCase& c, int number)
    {
        FormWindow::destroyAllInstances();
        const QString name = QStringLiteral("case %1").arg(number);
        const BatchItem item = importCopy(c.source.isEmpty() ? m_clip : c.source, name, c.container);
        auto& video = FormWindow::instance<WindowVideoSettings>();
        EXPECT_TRUE(Functions::Load_WindowVideoOptions(0));
        if (!c.codec.isEmpty()) {
            video.Convert_VideoCodec.setString(c.codec);
            EXPECT_EQ(video.Convert_VideoCodec.text(), c.codec) << c.name.toStdString();
        }
        auto& advanced = FormWindow::instance<WindowAdvancedSettings>();
        EXPECT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        if (c.change)
            c.change(advanced, video);
        const BuiltLine built = buildLine(*item, c.name, c.lineHolds);
        return Compiled { c.name, built.line, built.output, c.expected, c.judgeFile };
    }

    static Probe probe(const QString& file)
    {
        const QJsonObject report = QJsonDocument::fromJson(
            TestSupport::runProgram(QStringLiteral("ffprobe"),
                { "-v", "error", "-print_format", "json", "-select_streams", "v:0", "-show_streams", "-show_frames",
                    "-read_intervals", "%+#1", file })
                .toUtf8())
                                       .object();
        Probe p;
        p.stream = report.value(QStringLiteral("streams")).toArray().at(0).toObject();
        p.frameSideData = report.value(QStringLiteral("frames"))
                              .toArray()
                              .at(0)
                              .toObject()
                              .value(QStringLiteral("side_data_list"))
                              .toArray();
        return p;
    }

    // Runs every compiled line side by side; a problem per failed case.
    static QStringList runAll(const QList<Compiled>& compiled)
    {
        const std::function<QString(const Compiled&)> run = [](const Compiled& c) -> QString {
            if (const QString problem = runLine(c.name, c.line); !problem.isEmpty())
                return problem;
            const Probe p = probe(c.output);
            QStringList wrong;
            for (const auto& [key, value] : c.expected) {
                // "tags.name": a tag of the stream.
                const QJsonValue shown = key.startsWith(QStringLiteral("tags."))
                    ? p.stream.value(QStringLiteral("tags")).toObject().value(key.mid(5))
                    : p.stream.value(key);
                const QString text = shown.isDouble() ? QString::number(shown.toInt()) : shown.toString();
                if (text != value)
                    wrong << QStringLiteral("%1 is \"%2\", not \"%3\"").arg(key, text, value);
            }
            if (c.judgeFile) {
                const QString problem = c.judgeFile(c.output);
                if (!problem.isEmpty())
                    wrong << problem;
            }
            if (wrong.isEmpty())
                return {};
            return c.name + QStringLiteral(": ") + wrong.join(QStringLiteral("; ")) + QStringLiteral("\n") + c.line;
        };
        QStringList problems;
        for (const QString& problem : QtConcurrent::blockingMapped(compiled, run)) {
            if (!problem.isEmpty())
                problems << problem;
        }
        return problems;
    }

    QStringList compileAndRun(const QList<PageCase>& cases)
    {
        QList<Compiled> compiled;
        int number = 0;
        for (const PageCase& c : cases)
            compiled << compile(c, ++number);
        return runAll(compiled);
    }

    // The PSNR of `file` against `reference` (average, dB).
    static double psnr(const QString& file, const QString& reference)
    {
        const QString output = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-hide_banner", "-nostdin", "-i", file, "-i", reference, "-lavfi", "[0:v][1:v]psnr", "-f", "null", "-" });
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("average:([0-9.]+)")).match(output);
        return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
    }

    QString m_clip;
};

using Changes = std::function<void(WindowAdvancedSettings&, WindowVideoSettings&)>;

} // namespace

// Every x264 profile and a handful of tuned settings: accepted by libx264,
// and the output shows the profile and the pixel format the profile took.
TEST_F(AdvancedPagesRunTest, X264ProfilesAndTunedSettingsEncode)
{
    if (!TestSupport::haveEncoder(QStringLiteral("libx264")))
        GTEST_SKIP() << "this ffmpeg has no libx264";
    const auto profile = [](const char* row) {
        return Changes([row](WindowAdvancedSettings& w, WindowVideoSettings&) { choose(w, "Videox264Profile", row); });
    };
    const auto h264 = [](const QString& name, Changes change, QList<std::pair<QString, QString>> expected,
                          QStringList holds = {}) {
        return PageCase { name, QStringLiteral("MP4"), QStringLiteral("H264"), change, expected, holds };
    };
    const QList<PageCase> cases {
        h264("Baseline", profile("Baseline"), { { "profile", "Constrained Baseline" }, { "pix_fmt", "yuv420p" } }),
        h264("Main", profile("Main"), { { "profile", "Main" }, { "pix_fmt", "yuv420p" } }),
        h264("High", profile("High"), { { "profile", "High" }, { "pix_fmt", "yuv420p" } }),
        h264("High10", profile("High10"), { { "profile", "High 10" }, { "pix_fmt", "yuv420p10le" } }),
        h264("High422", profile("High422"), { { "profile", "High 4:2:2" }, { "pix_fmt", "yuv422p" } }),
        h264("High444", profile("High444"), { { "profile", "High 4:4:4 Predictive" }, { "pix_fmt", "yuv444p" } }),
        h264("preset, tune and level",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                choose(w, "Videox264Preset", "Very Fast");
                choose(w, "Videox264Tune", "Animation");
                choose(w, "Videox264Level", "3.1");
            },
            { { "level", "31" } }, { " -preset veryfast", " -tune animation", " -level 31" }),
        h264("deblocking, AQ, partitions and deadzones",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                choose(w, "Videox264DeblockAlpha", "-2");
                choose(w, "Videox264DeblockBeta", "1");
                choose(w, "Videox264AQMode", "Auto Variance");
                in<SliderHUD>(w, "Videox264AQStrengthSlider").setValue(150);
                choose(w, "Videox264Partitions", "partp8x8+partp4x4");
                in<SliderHUD>(w, "Videox264DeadzoneInter").setValue(10);
                in<SliderHUD>(w, "Videox264DeadzoneIntra").setValue(8);
                w.control<SliderControl>(QStringLiteral("Convert_Advancedchromaoffset"))->setValue(9);
                choose(w, "Videox264WeightedP", "Smart");
                choose(w, "Videox264PyramidBframes", "Non-strict");
                choose(w, "VideoDirectPrediction", "Auto");
            },
            { { "profile", "High" } },
            { " -deblock -2:1", " -aq-mode 2", " -aq-strength 1.5", " -partitions partp8x8+partp4x4",
                "chroma_qp_offset=-3" }),
        h264("switches",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                for (const char* box : { "Convert_AdvancedMacroblockTree", "Videox264PsyVisOptimazation",
                         "Videox264SSim", "Videox264WeightedBframes", "Videox264HighTransform", "Videox264MixedRefs",
                         "Videox264FastPskip", "Videox264AcessUnitDelimiters", "Videox264nodctdecimate",
                         "Videox264A53CC", "Videox264ForceConstantFPS" })
                    tick(w, box);
                choose(w, "Videox264Nalhrd", "VBR");
            },
            { { "codec_name", "h264" } }, { " -mbtree 0", " -aud 1", "no-dct-decimate=1" }),
        h264("frame packing", [](WindowAdvancedSettings& w, WindowVideoSettings&) {
            choose(w, "Videox264framepacking", "Side by side");
        }, { { "codec_name", "h264" } }, { "frame-packing=3" }),
    };
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}

// Every x265 profile band and a handful of tuned settings: accepted by
// libx265, with the profile and pixel format in the output.
TEST_F(AdvancedPagesRunTest, X265ProfilesAndTunedSettingsEncode)
{
    if (!TestSupport::haveEncoder(QStringLiteral("libx265")))
        GTEST_SKIP() << "this ffmpeg has no libx265";
    const auto profile = [](const char* row) {
        return Changes([row](WindowAdvancedSettings& w, WindowVideoSettings&) { choose(w, "Videox265Profile", row); });
    };
    const auto h265 = [](const QString& name, Changes change, QList<std::pair<QString, QString>> expected,
                          QStringList holds = {}) {
        return PageCase { name, QStringLiteral("MP4"), QStringLiteral("H265"), change, expected, holds };
    };
    const QList<PageCase> cases {
        h265("Main", profile("Main"), { { "profile", "Main" }, { "pix_fmt", "yuv420p" } }),
        // x265 writes a still-picture profile of a stream of many frames as
        // Main Intra, which ffprobe names by its general profile.
        h265("Mainstillpicture", profile("Mainstillpicture"), { { "profile", "Rext" }, { "pix_fmt", "yuv420p" } }),
        h265("Main444-8", profile("Main444-8"), { { "profile", "Rext" }, { "pix_fmt", "yuv444p" } }),
        h265("Main10", profile("Main10"), { { "profile", "Main 10" }, { "pix_fmt", "yuv420p10le" } }),
        h265("Main422-10", profile("Main422-10"), { { "profile", "Rext" }, { "pix_fmt", "yuv422p10le" } }),
        h265("Main444-10-Intra", profile("Main444-10-Intra"), { { "profile", "Rext" }, { "pix_fmt", "yuv444p10le" } }),
        h265("Main12", profile("Main12"), { { "profile", "Rext" }, { "pix_fmt", "yuv420p12le" } }),
        h265("Main422-12", profile("Main422-12"), { { "profile", "Rext" }, { "pix_fmt", "yuv422p12le" } }),
        h265("Main444-12-Intra", profile("Main444-12-Intra"), { { "profile", "Rext" }, { "pix_fmt", "yuv444p12le" } }),
        h265("preset, tune, level and sizes",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                choose(w, "Videox265Preset", "Super Fast");
                choose(w, "Videox265Tune", "Grain");
                choose(w, "Videox265Level", "4.1");
                choose(w, "Videox265CUSize", "32");
                choose(w, "Videox265MinCUSize", "16");
                choose(w, "Videox265intradepth", "2");
                choose(w, "Videox265interdepth", "3");
                choose(w, "Videox265RDOQLevel", "Disable");
            },
            { { "level", "123" } }, { "ctu=32", "min-cu-size=16" }),
        h265("search, references and rate-distortion",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                choose(w, "VideoX265ME", "STAR");
                in<SliderHUD>(w, "VideoX265EMRange").setValue(40);
                choose(w, "VideoX265SUBME", "5");
                choose(w, "VideoX265maxmerge", "4");
                choose(w, "VideoX265maxref", "16");
                choose(w, "VideoX265RDO", "Adds RDO prediction decisions");
                in<SliderHUD>(w, "VideoX265NRIntra").setValue(300);
                choose(w, "VideoX265MaxTUSize", "16");
                choose(w, "VideoX265rdpenalty", "Maximum");
                choose(w, "VideoX265LimitRefs", "Ref_Limit_CU");
                in<SliderHUD>(w, "VideoX265PSYRD").setValue(150);
                choose(w, "Videox265DeblocktC", "-2");
                choose(w, "Videox265DeblockBeta", "3");
                choose(w, "VideoX265aqmode", "Enabled with auto-variance and edge information");
                in<SliderHUD>(w, "VideoX265AQStrength").setValue(120);
                choose(w, "VideoX265Interlaced", "Top Field First");
            },
            { { "codec_name", "hevc" } }, { "me=star", "psy-rd=1.5", "deblock=-2,3", "aq-mode=4" }),
        h265("switches",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                for (const char* box : { "VideoX265nohightier", "VideoX265bpyramid", "VideoX265pmode",
                         "VideoX265earlyskip", "VideoX265WaveFrontParallel", "VideoX265MotionPartitions",
                         "VideoX265AsymmetricMotionPartitions", "VideoX265noweightp", "VideoX265noweightb",
                         "VideoX265tskip", "VideoX265tskipfast", "VideoX265noconstrainedintra",
                         "VideoX265nostrongintrasmoothing", "VideoX265fastintra", "VideoX265bintra",
                         "VideoX265culossless", "VideoX265rdrefine", "VideoX265psnr", "VideoX265repeatheaders",
                         "VideoX265NoSignhide", "VideoX265CUTree", "VideoX265NoTemporalMVP",
                         "VideoX265SaoNonDeblock", "VideoX265NoSao", "VideoX265HEVCAQ" })
                    tick(w, box);
                choose(w, "VideoX265atcsei", "ARIB-STD-B67");
                in<SliderHUD>(w, "VideoX265PicStruct").setValue(0);
            },
            { { "codec_name", "hevc" } }, { "no-sao=1", "constrained-intra=1" }),
        h265("lossless", [](WindowAdvancedSettings& w, WindowVideoSettings&) { tick(w, "VideoX265Lossless"); },
            { { "codec_name", "hevc" } }, { "lossless=1" }),
    };
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}

// The pages at their starting values add nothing that changes ffmpeg's own
// x264 and x265 quality: at the encoders' own constant rate factor the
// PSNR of the item's output is that of a plain ffmpeg encode.
TEST_F(AdvancedPagesRunTest, TheDefaultTargetKeepsTheEncodersOwnQuality)
{
    struct Encoder {
        const char* codec;
        const char* encoder;
        const char* factorField; // the video window's constant-quality control
        int factor;
    };
    const Encoder encoders[] { { "H264", "libx264", "VideoCRF", 23 }, { "H265", "libx265", "VideoCRFx265", 2800 } };
    int number = 0;
    for (const Encoder& e : encoders) {
        ++number;
        SCOPED_TRACE(e.codec);
        if (!TestSupport::haveEncoder(QString::fromLatin1(e.encoder)))
            continue;
        const PageCase c { QString::fromLatin1(e.codec), QStringLiteral("MP4"), QString::fromLatin1(e.codec),
            [e](WindowAdvancedSettings&, WindowVideoSettings& video) {
                video.VideoMode2.setValue(true);
                video.control<SliderControl>(QString::fromLatin1(e.factorField))->setValue(e.factor);
            },
            {} };
        const Compiled compiled = compile(c, number);
        ASSERT_TRUE(runAll({ compiled }).isEmpty()) << compiled.line.toStdString();
        // The container's set-up may choose a preset of the encoder (x265
        // "Faster" for MP4): the plain encode takes the same.
        QStringList plainArguments { "-hide_banner", "-nostdin", "-y", "-i", m_clip, "-c:v",
            QString::fromLatin1(e.encoder), "-pix_fmt", "yuv420p" };
        const QRegularExpressionMatch preset
            = QRegularExpression(QStringLiteral(" -preset (\\w+)")).match(compiled.line);
        if (preset.hasMatch())
            plainArguments << QStringLiteral("-preset") << preset.captured(1);
        const QString plain = folder + QStringLiteral("/out/plain %1.mp4").arg(QString::fromLatin1(e.encoder));
        int exitCode = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"), plainArguments << plain, &exitCode);
        ASSERT_EQ(exitCode, 0) << said.toStdString();
        const double ours = psnr(compiled.output, m_clip);
        const double theirs = psnr(plain, m_clip);
        EXPECT_GT(theirs, 20.0);
        EXPECT_NEAR(ours, theirs, 0.3) << compiled.line.toStdString();
    }
}

namespace {

// The loop count of an animated WebP's ANIM chunk, or a problem when the
// file is no animated WebP (ANIM and ANMF chunks in a RIFF WEBP file);
// ffmpeg 5.1 cannot decode animated WebP, so the file is read as it is.
QString webpAnimationProblem(const QString& file, int loops)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("no file");
    const QByteArray data = f.readAll();
    if (!data.startsWith("RIFF") || data.mid(8, 4) != "WEBP")
        return QStringLiteral("not a WebP file");
    const qsizetype anim = data.indexOf("ANIM");
    if (anim < 0 || !data.contains("ANMF"))
        return QStringLiteral("no ANIM and ANMF chunks");
    // ANIM: four bytes of size, four of background colour, two of loops.
    const uchar* loop = reinterpret_cast<const uchar*>(data.constData() + anim + 12);
    const int found = loop[0] | (loop[1] << 8);
    if (found != loops)
        return QStringLiteral("the animation loops %1 times, not %2").arg(found).arg(loops);
    return {};
}

} // namespace

// VP8 and VP9 with the page's values, VP9 with alpha from a source that has
// it, SVT-AV1 and libaom-AV1 with non-default values: each accepted and
// probed.
TEST_F(AdvancedPagesRunTest, VpxAndAv1PagesEncode)
{
    const QString alphaClip = TestSupport::makeMedia(QStringLiteral("alpha clip.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1,format=yuva420p", "-c:v", "ffv1" });
    ASSERT_FALSE(alphaClip.isEmpty());
    QList<PageCase> cases;
    if (TestSupport::haveEncoder(QStringLiteral("libvpx"))) {
        cases << PageCase { "VP8", "WEBM", "VP8",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                choose(w, "VideoVP8Quality", "Good");
                choose(w, "VideoVP8DeadLine", "Good");
                choose(w, "VideoVP8Tune", "SSIM");
                in<SliderHUD>(w, "VideoVP8NoiseSensitivity").setValue(2);
                in<SliderHUD>(w, "VideoVP8Sharpness").setValue(5);
                in<SliderHUD>(w, "VideoVP8LagFramesSlider").setValue(16);
                in<SliderHUD>(w, "VideoVP8Undershoot").setValue(50);
                w.control<SliderControl>(QStringLiteral("VideoVP8CPUUsed"))->setValue(16 + 4);
                choose(w, "VideoVP8ARNR", "Center Blur");
                tick(w, "VideoVP8UseALTREF");
            },
            { { "codec_name", "vp8" } } };
    }
    if (TestSupport::haveEncoder(QStringLiteral("libvpx-vp9"))) {
        cases << PageCase { "VP9 with alpha", "WEBM", "VP9",
            [](WindowAdvancedSettings& w, WindowVideoSettings& video) {
                tick(w, "VideoVP8AlphaMode");
                EXPECT_EQ(video.Convert_VideoPixFormat.text(), "YUVA420p");
                choose(w, "VideoVP9tilecolumns", "2");
                in<SliderHUD>(w, "VideoVP9mingfinterval").setValue(4);
                in<CheckBox>(w, "VideoVP9rowmt").setValue(false);
                // The compiler keeps VP9's speed within what libvpx takes.
                w.control<SliderControl>(QStringLiteral("VideoVP8CPUUsed"))->setValue(32);
            },
            { { "codec_name", "vp9" }, { "tags.ALPHA_MODE", "1" } }, { "-pix_fmt yuva420p" }, alphaClip };
    }
    if (TestSupport::haveEncoder(QStringLiteral("libsvtav1"))) {
        cases << PageCase { "SVT-AV1", "MKV", "AV1",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                choose(w, "Convert_AV1Encoder", "SVT-AV1");
                choose(w, "Convert_AVHieLevel", "3 Level");
                choose(w, "Convert_AV1Preset", "12");
                in<SliderHUD>(w, "Convert_AV1_LA_Depth").setValue(20);
                choose(w, "Convert_AV1Tilecolumns", "1");
                tick(w, "Convert_AV1SC_Detection");
            },
            { { "codec_name", "av1" } }, { " -c:v libsvtav1" } };
    }
    if (TestSupport::haveEncoder(QStringLiteral("libaom-av1"))) {
        cases << PageCase { "libaom-AV1", "MKV", "AV1",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                choose(w, "Convert_AV1Encoder", "AOM-AV1");
                in<SliderHUD>(w, "Convert_AV1_CPUUsed").setValue(8);
                tick(w, "Convert_AV1_RowBasedMultiThreading");
                tick(w, "Convert_AV1_CDEF");
                choose(w, "Convert_AV1Tune", "PSNR");
                choose(w, "Convert_AV1Usage", "Realtime");
                in<SliderHUD>(w, "Convert_AV1_Datarateundershoot").setValue(30);
                tick(w, "Convert_AV1_Paletteprediction");
                // Still-picture mode hangs ffmpeg 5.1 on a clip of many
                // frames: the compiler keeps it out of reach.
                tick(w, "Convert_AV1_stillpicture");
            },
            { { "codec_name", "av1" } }, { " -c:v libaom-av1", " -cpu-used 8", " -row-mt 1" } };
    }
    if (cases.isEmpty())
        GTEST_SKIP() << "this ffmpeg has no VP8, VP9 or AV1 encoder";
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}

// A still WebP is probed; an animated one, which ffmpeg 5.1 cannot decode,
// is judged by its ANIM and ANMF chunks and its loop count.
TEST_F(AdvancedPagesRunTest, WebpPageEncodesStillAndAnimatedPictures)
{
    if (!TestSupport::haveEncoder(QStringLiteral("libwebp")))
        GTEST_SKIP() << "this ffmpeg has no libwebp";
    const QString stillClip = TestSupport::makeMedia(QStringLiteral("one frame.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-frames:v", "1", "-c:v", "ffv1" });
    ASSERT_FALSE(stillClip.isEmpty());
    const QList<PageCase> cases {
        { "still, lossless", "WEBP", "WEBP",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                tick(w, "Convert_WEBP_Lossless");
                in<SliderHUD>(w, "Convert_WEBP_CompressionLevel").setValue(2);
                choose(w, "Convert_WEBP_Preset", "Outdoor photograph, with natural lighting");
            },
            { { "codec_name", "webp" }, { "width", "320" } }, { " -lossless 1", " -compression_level 2", " -preset 2" },
            stillClip },
        { "animated, looping", "WEBP", "WEBP",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) {
                tick(w, "Convert_WEBP_Loop");
                choose(w, "Convert_WEBP_Preset", "Text-like");
            },
            {}, { " -loop 0", " -preset 5" }, {}, [](const QString& file) { return webpAnimationProblem(file, 0); } },
        { "animated, once", "WEBP", "WEBP", {}, {}, { " -loop 1" }, {},
            [](const QString& file) { return webpAnimationProblem(file, 1); } },
    };
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}

// This ffmpeg has no libvvenc: an item holding H.266 is refused at its
// start with the program's message. For a program that has it, the page's
// fields reach the line, checked as text; the run needs libvvenc.
TEST_F(AdvancedPagesRunTest, VvencPageCompilesItsOptions)
{
    const auto setUp = [](WindowAdvancedSettings& w, WindowVideoSettings&) {
        // The codec menus offer H.266 only where the program has libvvenc:
        // the item holds it as a preset would give it.
        Functions::selectedItem()->EncodeVideoStreamsObjects.front()->codec = QStringLiteral("H266");
        choose(w, "VideoVVEncPreset", "Slow");
        choose(w, "VideoVVEncTier", "High");
        in<CheckBox>(w, "VideoVVEncQPA").setValue(false);
        in<SliderHUD>(w, "VideoVVEncPeriod").setValue(2);
        choose(w, "VideoVVEncHDRMode", "HLG");
        choose(w, "VideoVVEncRefreshType", "IDR");
    };
    const bool have = TestSupport::haveEncoder(QStringLiteral("libvvenc"));
    if (!have) {
        ScriptedDialogService dialogs;
        FormWindow::destroyAllInstances();
        importCopy(m_clip, QStringLiteral("refused"), QStringLiteral("MKV"));
        EXPECT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        setUp(FormWindow::instance<WindowAdvancedSettings>(), FormWindow::instance<WindowVideoSettings>());
        EXPECT_FALSE(EncodeFunctions::createCommandLine(0, QString()));
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_TRUE(dialogs.records().at(0).message.startsWith(
            QStringLiteral("The selected FFmpeg version has no libvvenc encoder")));
    }
    const FileRef program = Properties::FFmpegPath;
    const auto setUpForText = [setUp, have](WindowAdvancedSettings& w, WindowVideoSettings& video) {
        setUp(w, video);
        // The text, compiled as for a program whose encoders are not known.
        if (!have)
            Properties::FFmpegPath = FileRef();
    };
    const PageCase c { "VVenC", "MKV", {}, setUpForText, {},
        { " -c:v libvvenc", " -preset 3 -tier 1 -period 2 -qpa 0", "-vvenc-params hdr=hlg:refreshtype=idr" } };
    const Compiled compiled = compile(c, 1);
    Properties::FFmpegPath = program;
    if (!have)
        GTEST_SKIP() << "this ffmpeg has no libvvenc: the line is checked as text, not run";
    EXPECT_TRUE(runAll({ compiled }).isEmpty());
}

// A 10-bit H.265 HDR10 encode of a PQ-tagged clip, its mastering display
// chosen by a preset in the window: ffprobe shows the BT.2020/PQ tags and
// the first frame's mastering-display and content-light side data.
TEST_F(AdvancedPagesRunTest, Hdr10MasteringDisplayReachesTheStream)
{
    if (!TestSupport::haveEncoder(QStringLiteral("libx265")))
        GTEST_SKIP() << "this ffmpeg has no libx265";
    const QString pqClip = TestSupport::makeMedia(QStringLiteral("pq clip.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1,format=yuv420p10le", "-color_primaries",
            "bt2020", "-color_trc", "smpte2084", "-colorspace", "bt2020nc", "-c:v", "ffv1" });
    ASSERT_FALSE(pqClip.isEmpty());
    const PageCase c { "HDR10", "MKV", "H265",
        [](WindowAdvancedSettings& w, WindowVideoSettings&) {
            choose(w, "Videox265Profile", "Main10");
            tick(w, "VideoX265MasterDisplay");
            choose(w, "PopupMenu1", "Rec.2020");
            tick(w, "VideoX265MaxCLL");
            in<TextField>(w, "VideoX265MaxCLLValue").setText(QStringLiteral("800"));
            in<TextField>(w, "VideoX265MaxFALLvalue").setText(QStringLiteral("300"));
            tick(w, "VideoX265ForceHDR");
        },
        { { "pix_fmt", "yuv420p10le" }, { "color_primaries", "bt2020" }, { "color_transfer", "smpte2084" } },
        { "master-display=\"G(8500,39850)B(6550,2300)R(35400,14600)WP(15635,16450)L(10000000,0)\"",
            "max-cll=\"800,300\"" },
        pqClip };
    const Compiled compiled = compile(c, 1);
    ASSERT_TRUE(runAll({ compiled }).isEmpty()) << compiled.line.toStdString();
    const Probe p = probe(compiled.output);
    QStringList sideData;
    for (const QJsonValue& entry : p.frameSideData)
        sideData << entry.toObject().value(QStringLiteral("side_data_type")).toString();
    EXPECT_TRUE(sideData.contains(QStringLiteral("Mastering display metadata"))) << sideData.join(u',').toStdString();
    EXPECT_TRUE(sideData.contains(QStringLiteral("Content light level metadata"))) << sideData.join(u',').toStdString();
    for (const QJsonValue& entry : p.frameSideData) {
        const QJsonObject data = entry.toObject();
        if (data.value(QStringLiteral("side_data_type")).toString() == u"Content light level metadata")
            EXPECT_EQ(data.value(QStringLiteral("max_content")).toInt(), 800);
        if (data.value(QStringLiteral("side_data_type")).toString() == u"Mastering display metadata")
            EXPECT_EQ(data.value(QStringLiteral("green_y")).toString(), "39850/50000");
    }
}

// A bitstream filter of each stream kind, ticked on the page, accepted by
// ffmpeg in the line it belongs to.
TEST_F(AdvancedPagesRunTest, BitstreamFiltersOfEachStreamKindEncode)
{
    const QString withSound = TestSupport::makeMedia(QStringLiteral("clip with sound.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=48000:duration=1", "-c:v", "ffv1", "-c:a", "aac", "-shortest" });
    // The start-code filter takes an H.264 or HEVC source.
    const QString h264Clip = TestSupport::makeMedia(QStringLiteral("h264 clip.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-c:v", "libx264" });
    ASSERT_FALSE(withSound.isEmpty());
    ASSERT_FALSE(h264Clip.isEmpty());
    const QList<PageCase> cases {
        { "video: H.264 start codes", "MKV", "H264",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) { tick(w, "Convert_H264Bitstream"); },
            { { "codec_name", "h264" } }, { " -bsf:v h264_mp4toannexb" }, h264Clip },
        { "audio: AAC to its specific configuration", "MP4", "H264",
            [](WindowAdvancedSettings& w, WindowVideoSettings&) { tick(w, "Convert_AACADTSBitstream"); },
            { { "codec_name", "h264" } }, { "aac_adtstoasc" }, withSound },
    };
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}
