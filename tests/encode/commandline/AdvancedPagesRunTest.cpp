// The advanced window's pages through the real ffmpeg: for each page, values
// set on its controls as the user sets them, the item's advanced section
// compiled, a one-second clip encoded with it (the encodes run side by
// side), and the setting looked for in the line, the stream or the
// settings the encoder records in its output.

#include "encode/commandline/CompilerFixture.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "encode/runner/FFmpegEngine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>

namespace {

class AdvancedPagesRunTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        source = TestSupport::makeMedia(QStringLiteral("advanced pages source.mkv"),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"), QStringLiteral("-c:v"),
                QStringLiteral("ffv1") });
        ASSERT_FALSE(source.isEmpty());
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        CompilerFixture::TearDown();
    }

    static QJsonObject videoStream(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                QStringLiteral("-print_format"), QStringLiteral("json"), QStringLiteral("-show_streams"), file });
        return QJsonDocument::fromJson(json.toUtf8())
            .object()
            .value(QStringLiteral("streams"))
            .toArray()
            .at(0)
            .toObject();
    }

    QString source;
};

WindowAdvancedSettings& window() { return FormWindow::instance<WindowAdvancedSettings>(); }
template <typename T> T& control(const char* name)
{
    T* found = window().control<T>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return *found;
}
void choose(const char* popup, int row) { control<PopupMenu>(popup).setSelectedRowIndex(row); }
void tick(const char* box) { control<CheckBox>(box).setValue(true); }
void slide(const char* slider, Integer value) { control<SliderHUD>(slider).setValue(value); }
void typeInto(const char* field, const char* text)
{
    TextField& f = control<TextField>(field);
    f.focusReceived();
    EXPECT_TRUE(f.type(QString::fromLatin1(text))) << field;
    f.focusLost();
}

// One page's run: the item's codec and container, the encoder as the video
// compiler writes it, what the user sets, and what must show.
struct PageRun {
    const char* page;
    const char* encoder;
    const char* codec;
    const char* container;
    const char* videoPiece;
    const char* output;
    std::function<void()> set;
    // Pieces of the compiled advanced section.
    std::vector<const char*> inLine;
    // Settings the encoder records in the file (x264's SEI).
    std::vector<const char*> inFile;
    // Fields of ffprobe's stream report: key, value.
    std::vector<std::pair<const char*, const char*>> inStream;
};

} // namespace

TEST_F(AdvancedPagesRunTest, EachPageSettingReachesARealEncode)
{
    const PageRun runs[] {
        { "General", "libx264", "H264", "MP4", " -c:v libx264 -pix_fmt yuv420p", "general.mp4",
            [] {
                choose("Convert_AdvancedCoderType", 1); // No CABAC
                choose("Convert_AdvancedTrellis", 2); // on all mode decisions
                choose("Convert_AdvancedThreadSlides", 2); // 4 slices
            },
            { " -coder 0", " -trellis 2", " -slices 4" }, { "cabac=0", "trellis=2", "slices=4" }, {} },
        { "Quantizer", "libx264", "H264", "MP4", " -c:v libx264 -pix_fmt yuv420p", "quantizer.mp4",
            [] {
                slide("Convert_AdvancedQmax", 40);
                slide("Convert_AdvancedQmin", 12);
            },
            { " -qmin 12 -qmax 40" }, { "qpmin=12", "qpmax=40" }, {} },
        { "MPEG (MPEG-2)", "mpeg2video", "MPEG2VIDEO", "MPEG", " -c:v mpeg2video", "mpeg.mpg",
            [] {
                tick("Convert_AdvancedIntraVLC");
                tick("Convert_AdvancedAltscantable");
                tick("Convert_AdvancedBitExact");
                choose("Convert_AdvancedSeqDispExt", 2); // Always
            },
            { " -intra_vlc 1", " -alternate_scan 1" }, {}, { { "codec_name", "mpeg2video" } } },
        { "MPEG (MPEG-4)", "mpeg4", "MPEG4", "AVI", " -c:v mpeg4", "mpeg4.avi",
            [] {
                tick("Convert_Advanced4Vector");
                tick("Convert_AdvancedIntraCoding");
                tick("Convert_AdvancedDataPart");
                tick("Convert_AdvancedAlwaysTryMB");
            },
            { "+aic", "+mv0", " -data_partitioning 1" }, {}, { { "codec_name", "mpeg4" } } },
        { "GOP, timestamps and timecode", "libx264", "H264", "MOV", " -c:v libx264 -pix_fmt yuv420p", "gop.mov",
            [] {
                typeInto("VideoGOPSize", "50");
                slide("VideoKeyintMin", 10);
                typeInto("VideoRCLookAhead", "20");
                typeInto("VideoTimeScale", "600");
                tick("Convert_AdvancedWriteTimeCode");
                choose("VideoTimecodeType", 0); // 09:57:00:00
            },
            { " -g 50", " -keyint_min 10", " -timecode" }, { "keyint=50", "keyint_min=10", "rc_lookahead=20" },
            { { "time_base", "1/600" } } },
        { "Motion estimation", "libx264", "H264", "MP4", " -c:v libx264 -pix_fmt yuv420p", "motion.mp4",
            [] {
                choose("VideoMotionEstimation", 8); // UMH
                slide("VideoMERange", 24);
                choose("VideoMotionQuality", 7);
            },
            {}, { "me=umh", "me_range=24", "subme=7" }, {} },
        { "Generic", "libx264", "H264", "MP4", " -c:v libx264 -pix_fmt yuv420p", "generic.mp4",
            [] {
                choose("VideoBFrames", 4); // 2 Frames
                choose("VideoRefs", 6); // 5
                slide("VideoSCThresholdSlider", 30);
            },
            { " -bf 2", " -refs 5" }, { "bframes=2", "ref=5", "scenecut=30" }, {} },
    };

    struct Job {
        const PageRun* run;
        QStringList words;
        QString file;
        QString said;
        int exitCode = -1;
    };
    QList<Job> jobs;
    for (const PageRun& run : runs) {
        SCOPED_TRACE(run.page);
        if (!TestSupport::haveEncoder(run.encoder)) {
            ADD_FAILURE() << "this ffmpeg lacks " << run.encoder;
            continue;
        }
        batchObject& item = addItem(source);
        item.VideoFPS = QStringLiteral("25");
        item.EncodeContainer = QString::fromLatin1(run.container);
        auto video = std::make_shared<VideoObject>();
        video->codec = QString::fromLatin1(run.codec);
        video->fps = QStringLiteral("Original");
        item.EncodeVideoStreamsObjects.push_back(video);
        Properties::selectedBatch = lastIndex();
        ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(lastIndex()));
        run.set();

        clearModuleVariables();
        const QString advancedText = EncodeFunctions::compileAdvancedOptions(lastIndex());
        for (const char* piece : run.inLine)
            EXPECT_TRUE(advancedText.contains(QLatin1String(piece))) << piece << "\n" << advancedText.toStdString();
        Job job;
        job.run = &run;
        job.file = folder + QStringLiteral("/out/") + QString::fromLatin1(run.output);
        const ShellWords::SplitResult split = ShellWords::split(EncodeFunctions::preOptionSection
            + QStringLiteral(" -i ") + ShellWords::escape(source) + QLatin1String(run.videoPiece) + advancedText);
        ASSERT_TRUE(split.ok()) << split.error.toStdString();
        job.words = split.words;
        jobs.append(job);
    }

    QtConcurrent::blockingMap(jobs, [](Job& job) {
        job.said = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            QStringList { "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error", "-y" } + job.words
                + QStringList { job.file },
            &job.exitCode);
    });

    for (const Job& job : jobs) {
        SCOPED_TRACE(job.run->page);
        ASSERT_EQ(job.exitCode, 0) << job.words.join(u' ').toStdString() << "\n" << job.said.toStdString();
        QFile file(job.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        for (const char* setting : job.run->inFile)
            EXPECT_TRUE(data.contains(setting)) << setting << "\n" << job.words.join(u' ').toStdString();
        const QJsonObject stream = videoStream(job.file);
        for (const auto& [key, value] : job.run->inStream)
            EXPECT_EQ(stream.value(QLatin1String(key)).toString(), QLatin1String(value)) << key;
    }
}

namespace {

// The item's whole line as the builder compiles it, with the codec pieces
// fixed; its output goes to the test's own folder.
QString wholeLine(const QString& folder, qint64 itemIndex, const QString& videoCodecs, const QString& mode = {})
{
    EncodeFunctions::SectionCompilers& compilers = EncodeFunctions::sectionCompilers();
    compilers.video = [videoCodecs](qint64) { return videoCodecs; };
    compilers.audio = [](qint64) { return QString(); };
    batchObject& item = *Properties::batchList.at(itemIndex);
    item.outputFile = FileRef();
    item.destinationPath = FileRef(folder + QStringLiteral("/out"));
    EXPECT_TRUE(EncodeFunctions::createCommandLine(itemIndex, mode));
    return item.encode_FFmpegCommandLine;
}

int runLine(const QString& line, QString* said)
{
    const ShellWords::SplitResult split = ShellWords::split(line);
    EXPECT_TRUE(split.ok()) << split.error.toStdString();
    int rc = -1;
    *said = TestSupport::runProgram(QStringLiteral("ffmpeg"),
        QStringList { "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error", "-y" } + split.words, &rc);
    return rc;
}

} // namespace

// A four-second clip split into two-second segments as the segment page
// says, numbered by its count format, with a list file; and a source read
// with the decoding page's error detection and concealment.
TEST_F(AdvancedPagesRunTest, SegmentAndDecodingPagesReachRealRuns)
{
    Properties::FFmpegPath = QStringLiteral("ffmpeg");
    const QString longer = TestSupport::makeMedia(QStringLiteral("segment source.mkv"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=160x120:rate=25:duration=4"), QStringLiteral("-c:v"),
            QStringLiteral("ffv1") });
    ASSERT_FALSE(longer.isEmpty());
    const auto videoItem = [](const QString& path) -> batchObject& {
        batchObject& item = addItem(path);
        item.VideoFPS = QStringLiteral("25");
        item.EncodeContainer = QStringLiteral("MP4");
        item.EncodeFileExtension = QStringLiteral(".mp4");
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("MPEG4");
        video->fps = QStringLiteral("Original");
        item.EncodeVideoStreamsObjects.push_back(video);
        Properties::selectedBatch = lastIndex();
        EXPECT_TRUE(Functions::Load_WindowAdvancedOptions(lastIndex()));
        return item;
    };

    batchObject& segmented = videoItem(longer);
    EXPECT_EQ(segmented.EncodeAdvancedObject.front()->EncodeOption_SegmentTime, "2") << "the duration's default";
    tick("Convert_UseSegment");
    choose("Convert_FileCountFormat", 1); // %03d
    control<ComboBox>("Convert_SegmentTimes").setText(QString());
    control<ComboBox>("Convert_SegmentTime").setText(QStringLiteral("2"));
    tick("Convert_SegmentResetTS");
    tick("Convert_SegmentGenerateListFile");
    choose("Convert_SegmentListType", 1); // CSV
    typeInto("VideoGOPSize", "25");
    const QString segmentLine = wholeLine(folder, lastIndex(), QStringLiteral(" -c:v mpeg4"));
    EXPECT_TRUE(segmentLine.contains(QStringLiteral("-f segment -segment_time 2 -reset_timestamps 1")))
        << segmentLine.toStdString();
    QString said;
    ASSERT_EQ(runLine(segmentLine, &said), 0) << segmentLine.toStdString() << "\n" << said.toStdString();
    const QStringList pieces
        = QDir(folder + QStringLiteral("/out")).entryList({ QStringLiteral("*.mp4") }, QDir::Files, QDir::Name);
    ASSERT_EQ(pieces.size(), 2) << pieces.join(u' ').toStdString();
    for (const QString& piece : pieces) {
        SCOPED_TRACE(piece.toStdString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\d{3}")).match(piece).hasMatch());
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
                QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
                folder + QStringLiteral("/out/") + piece });
        const QJsonObject report = QJsonDocument::fromJson(json.toUtf8()).object();
        EXPECT_NEAR(report.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble(),
            2.0, 0.1);
        // Each segment starts at zero.
        EXPECT_NEAR(
            report.value(QStringLiteral("format")).toObject().value(QStringLiteral("start_time")).toString().toDouble(),
            0.0, 0.05);
    }
    EXPECT_FALSE(QDir(folder + QStringLiteral("/out")).entryList({ QStringLiteral("*.csv") }, QDir::Files).isEmpty())
        << "the list file";

    // Decoding: error detection and concealment go before the input.
    batchObject& decoded = videoItem(source);
    choose("VideoDecodeErrorDetectionAgressivity", 1); // Careful
    choose("VideoDecodeErrorConcealment", 2); // deblock
    tick("VideoDecodediscardcorrupt");
    EXPECT_FALSE(decoded.EncodeAdvancedObject.front()->EncodeOption_SegmentsUse);
    const QString decodeLine = wholeLine(folder, lastIndex(), QStringLiteral(" -c:v mpeg4"));
    const qsizetype input = decodeLine.indexOf(QStringLiteral(" -i "));
    for (const char* option : { "-err_detect careful", "-ec deblock", "+discardcorrupt" }) {
        const qsizetype at = decodeLine.indexOf(QLatin1String(option));
        EXPECT_TRUE(at >= 0 && at < input) << option << "\n" << decodeLine.toStdString();
    }
    ASSERT_EQ(runLine(decodeLine, &said), 0) << decodeLine.toStdString() << "\n" << said.toStdString();
    const QStringList outputs
        = QDir(folder + QStringLiteral("/out")).entryList({ QStringLiteral("advanced pages source*.mp4") }, QDir::Files);
    ASSERT_EQ(outputs.size(), 1);
    EXPECT_EQ(videoStream(folder + QStringLiteral("/out/") + outputs.first()).value(QStringLiteral("codec_name")).toString(),
        QStringLiteral("mpeg4"));
}

// DASH: two renditions typed into the item's list on the DASH page, the
// item's line run by the real ffmpeg, and the manifest written from its
// files as the runner writes it.
TEST_F(AdvancedPagesRunTest, DashPageRenditionsReachARealRunAndManifest)
{
    Properties::FFmpegPath = QStringLiteral("ffmpeg");
    const QString withAudio = TestSupport::makeMedia(QStringLiteral("dash source.mkv"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x240:rate=25:duration=2"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("sine=duration=2"), QStringLiteral("-c:v"), QStringLiteral("ffv1"),
            QStringLiteral("-c:a"), QStringLiteral("pcm_s16le") });
    ASSERT_FALSE(withAudio.isEmpty());
    batchObject& item = addItem(withAudio);
    item.VideoFPS = QStringLiteral("25");
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("H264");
    video->fps = QStringLiteral("Original");
    item.EncodeVideoStreamsObjects.push_back(video);
    Properties::selectedBatch = lastIndex();
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(lastIndex()));

    tick("VideoDashEnable");
    ListBox& list = window().ContainerControladvanced1.Convert_DashListbox;
    ASSERT_EQ(list.rowCount(), 4);
    for (int row = 3; row >= 2; --row) {
        list.setSelectedRowIndex(row);
        control<PushButton>("Canvas2").press();
    }
    EXPECT_TRUE(list.editCell(0, 1, QStringLiteral("320x240")));
    EXPECT_TRUE(list.editCell(0, 2, QStringLiteral("400k")));
    EXPECT_FALSE(list.editCell(1, 1, QStringLiteral("160x120;rm")));
    EXPECT_TRUE(list.editCell(1, 1, QStringLiteral("160x120")));
    EXPECT_TRUE(list.editCell(1, 2, QStringLiteral("150k")));
    EXPECT_EQ(item.EncodeAdvancedObject.front()->EncodeOption_DashRenditions, "320x240@400k;160x120@150k");

    const QString line = wholeLine(folder, lastIndex(), QStringLiteral(" -c:v libx264 -pix_fmt yuv420p"), EncodeFunctions::kModeDash);
    EXPECT_TRUE(line.contains(QStringLiteral(" -s 320x240 -b:v 400k -dash 1"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral(" -s 160x120 -b:v 150k -dash 1"))) << line.toStdString();
    QString said;
    ASSERT_EQ(runLine(line, &said), 0) << line.toStdString() << "\n" << said.toStdString();
    const QString files = item.EncodeAdvancedObject.front()->EncodeOption_DashOutputFiles;
    ASSERT_EQ(files.split(QStringLiteral("***")).size(), 3) << files.toStdString();

    const QString manifest = folder + QStringLiteral("/out/dash_manifest.mpd");
    const QString manifestLine
        = FFmpegEngine::dashManifestArguments(files, false, QStringLiteral("Default"), false, manifest);
    ASSERT_EQ(runLine(manifestLine, &said), 0) << manifestLine.toStdString() << "\n" << said.toStdString();
    QFile mpd(manifest);
    ASSERT_TRUE(mpd.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(mpd.readAll());
    EXPECT_EQ(text.count(QStringLiteral("<Representation")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"320\"")) && text.contains(QStringLiteral("width=\"160\"")));
    EXPECT_FALSE(QDir(folder + QStringLiteral("/out")).entryList({ QStringLiteral("dash_manifest*") }, QDir::Files)
                     .filter(QStringLiteral(".mp4"))
                     .isEmpty())
        << "the manifest's media files";
}
