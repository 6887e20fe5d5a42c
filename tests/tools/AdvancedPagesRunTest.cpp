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
};

struct Compiled {
    QString name;
    QString line;
    QString output;
    QList<std::pair<QString, QString>> expected;
};

// The probe's video stream, with the side data of its first frame.
struct Probe {
    QJsonObject stream;
    QJsonArray frameSideData;
};

class AdvancedPagesRunTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        setCodecWindows::install();
        FFmpegCapabilities::GetFFmpegInfo(true);
        m_clip = TestSupport::makeMedia(QStringLiteral("advanced pages clip.mkv"),
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-c:v", "ffv1" });
        ASSERT_FALSE(m_clip.isEmpty());
    }

    static bool haveEncoder(const QString& encoder)
    {
        static const QString list = TestSupport::runProgram(QStringLiteral("ffmpeg"), { "-hide_banner", "-encoders" });
        return list.contains(QLatin1Char(' ') + encoder + QLatin1Char(' '));
    }

    // An item for a copy of `source` of the case's own name, imported as the
    // program imports it and set up for `container`.
    BatchItem importCopy(const QString& source, const QString& name, const QString& container)
    {
        const QString copy = folder + QStringLiteral("/src/") + name + QStringLiteral(".") + QFileInfo(source).suffix();
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(source, copy));
        const NewBatchItem::SourceProbe probe = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), copy);
        const MediaProbe::ProbeReading reading = MediaProbe::readProbeReport(probe.report, false);
        NewBatchItem::PresetSelection selection;
        selection.container = container;
        const BatchItem item = NewBatchItem::makeItem(FileRef(copy), reading, probe.sizeBytes, probe.mediaInfoLines,
            selection, FileRef(folder + QStringLiteral("/out")));
        item->EncodeFileExtension = QStringLiteral(".") + container.toLower();
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        setCodecWindows::setWindow(item->EncodeContainer, 1);
        return item;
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
        Compiled compiled { c.name, {}, {}, c.expected };
        if (!EncodeFunctions::createCommandLine(0, QString())) {
            ADD_FAILURE() << c.name.toStdString() << ": no command line";
            return compiled;
        }
        compiled.line = item->encode_FFmpegCommandLine;
        compiled.output = item->outputFile.path();
        for (const QString& held : c.lineHolds)
            EXPECT_TRUE(compiled.line.contains(held)) << c.name.toStdString() << ": " << compiled.line.toStdString();
        return compiled;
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
            if (c.line.isEmpty())
                return c.name + QStringLiteral(": not compiled");
            Command command;
            command.program = QStringLiteral("ffmpeg");
            command.arguments = QStringLiteral("-hide_banner -nostdin -loglevel error") + c.line;
            const ProcessRunner::RunResult result = ProcessRunner::run(command, 300000);
            if (!result.succeeded())
                return c.name + QStringLiteral(": refused\n") + c.line + QStringLiteral("\n") + result.output;
            const Probe p = probe(c.output);
            QStringList wrong;
            for (const auto& [key, value] : c.expected) {
                const QJsonValue shown = p.stream.value(key);
                const QString text = shown.isDouble() ? QString::number(shown.toInt()) : shown.toString();
                if (text != value)
                    wrong << QStringLiteral("%1 is \"%2\", not \"%3\"").arg(key, text, value);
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

    template <class T> static T& in(WindowAdvancedSettings& window, const char* name)
    {
        T* found = window.control<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    static void choose(WindowAdvancedSettings& window, const char* popup, const char* row)
    {
        PopupMenu& menu = in<PopupMenu>(window, popup);
        menu.setString(QString::fromLatin1(row));
        EXPECT_EQ(menu.text(), QString::fromLatin1(row)) << popup;
    }
    static void tick(WindowAdvancedSettings& window, const char* box) { in<CheckBox>(window, box).setValue(true); }

    QString m_clip;
};

using Changes = std::function<void(WindowAdvancedSettings&, WindowVideoSettings&)>;

} // namespace

// Every x264 profile and a handful of tuned settings: accepted by libx264,
// and the output shows the profile and the pixel format the profile took.
TEST_F(AdvancedPagesRunTest, X264ProfilesAndTunedSettingsEncode)
{
    if (!haveEncoder(QStringLiteral("libx264")))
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
    if (!haveEncoder(QStringLiteral("libx265")))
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
    for (const Encoder& e : encoders) {
        SCOPED_TRACE(e.codec);
        if (!haveEncoder(QString::fromLatin1(e.encoder)))
            continue;
        const PageCase c { QString::fromLatin1(e.codec), QStringLiteral("MP4"), QString::fromLatin1(e.codec),
            [e](WindowAdvancedSettings&, WindowVideoSettings& video) {
                video.VideoMode2.setValue(true);
                video.control<SliderControl>(QString::fromLatin1(e.factorField))->setValue(e.factor);
            },
            {} };
        const Compiled compiled = compile(c, 1);
        ASSERT_TRUE(runAll({ compiled }).isEmpty()) << compiled.line.toStdString();
        // The container's set-up may choose a preset of the encoder (x265
        // "Faster" for MP4): the plain encode takes the same.
        QStringList plainArguments { "-hide_banner", "-nostdin", "-y", "-i", m_clip, "-c:v",
            QString::fromLatin1(e.encoder), "-pix_fmt", "yuv420p" };
        const QRegularExpressionMatch preset
            = QRegularExpression(QStringLiteral(" -preset (\\w+)")).match(compiled.line);
        if (preset.hasMatch())
            plainArguments << QStringLiteral("-preset") << preset.captured(1);
        const QString plain = folder + QStringLiteral("/out/plain.mp4");
        TestSupport::runProgram(QStringLiteral("ffmpeg"), plainArguments << plain);
        const double ours = psnr(compiled.output, m_clip);
        const double theirs = psnr(plain, m_clip);
        EXPECT_GT(theirs, 20.0);
        EXPECT_NEAR(ours, theirs, 0.3) << compiled.line.toStdString();
    }
}
