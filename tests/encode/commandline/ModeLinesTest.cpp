// The lines of the whole-batch and image jobs and of DASH: the concat filter
// and the concat demuxer merges, images to movie, the disc-image template and
// the DASH set. The section compilers hand back known pieces, so every line
// is exact; a few lines are run through the real ffmpeg.

#include "encode/support/EncodeTestFixture.h"
#include "encode/commandline/FakeCompilers.h"

#include "encode/runner/FFmpegEngine.h"
#include "encode/batch/MainEngine.h"
#include "encode/batch/Starters.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowMerging.h"
#include "model/AudioObject.h"
#include "support/ScriptedDialogService.h"

#include <QFileInfo>
#include <QStandardPaths>

using namespace EncodeFunctions;

namespace {

class ModeLines : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        ASSERT_EQ(ShellWords::escape(folder), folder);
        compilers.install();
    }

    QString build(const QString& mode, qint64 index = 0)
    {
        EXPECT_TRUE(createCommandLine(index, mode));
        return Properties::batchList.at(index)->encode_FFmpegCommandLine;
    }

    // An item whose probe found a video and an audio stream, with one video
    // and one audio stream object choosing them.
    BatchItem addMergeItem(const QString& sourceName, bool withAudio = true)
    {
        BatchItem item = addItem(sourceName);
        item->VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x240\n");
        if (withAudio) {
            item->AudioStreams = QStringLiteral("Stream #0:1[0x2](und): Audio: aac (LC), 48000 Hz, stereo\n");
            item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        }
        return item;
    }

    FakeCompilers compilers;
};

// ---- Merge through the concat filter ----

TEST_F(ModeLines, StreamNumbersOfProbeLines)
{
    const struct {
        const char* line;
        const char* number;
    } cases[] = {
        { "Stream #0:1[0x1100]: Video: h264", "1" },
        { "Stream #0:2(eng): Audio: aac", "2" },
        { "Stream #0:0: Video: mpeg4", "0" },
        { "Stream #0:3[0x4](ger): Audio: ac3", "3" },
        { "Stream #0:1", "" },
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(mergeStreamNumber(QString::fromUtf8(c.line)), QString::fromUtf8(c.number));
    }
}

TEST_F(ModeLines, ConcatFilterJoinsEveryItemsChosenStreams)
{
    compilers.pieces = { { "video", " -c:v libx264" }, { "audio", " -c:a aac" }, { "mapping", " -map 0:0" },
        { "videoFilter", " -vf scale=640:-2" } };
    addMergeItem(QStringLiteral("a.mov"));
    addMergeItem(QStringLiteral("b c.mov"));
    const QString line = build(QStringLiteral("ComplexFilterMerge"));
    EXPECT_EQ(line,
        f(" -i F/src/a.mov -i F/src/b\\ c.mov -c:a aac -c:v libx264"
          " -filter_complex '[0:0] [0:1] [1:0] [1:1]  concat=n=2:v=1:a=1:unsafe=1 [v] [a]' -map '[v]' -map '[a]'"
          " -sn -y F/out/a.mp4"));
    EXPECT_EQ(words(line),
        QStringList({ "-i", f("F/src/a.mov"), "-i", f("F/src/b c.mov"), "-c:a", "aac", "-c:v", "libx264",
            "-filter_complex", "[0:0] [0:1] [1:0] [1:1]  concat=n=2:v=1:a=1:unsafe=1 [v] [a]", "-map", "[v]", "-map",
            "[a]", "-sn", "-y", f("F/out/a.mp4") }));
}

TEST_F(ModeLines, ConcatFilterGraphForms)
{
    struct Case {
        const char* name;
        bool firstHasAudio;
        int items;
        const char* graph;
    };
    const Case cases[] = {
        { "one item", true, 1,
            " -filter_complex '[0:0] [0:1]  concat=n=1:v=1:a=1:unsafe=1 [v] [a]' -map '[v]' -map '[a]'" },
        { "first item without audio", false, 2,
            " -filter_complex '[0:0] [1:0]  concat=n=2:v=1:a=0:unsafe=1 [v]' -map '[v]'" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        addMergeItem(QStringLiteral("a.mov"), c.firstHasAudio);
        for (int k = 1; k < c.items; ++k)
            addMergeItem(QStringLiteral("b.mov"));
        build(QStringLiteral("ComplexFilterMerge"));
        EXPECT_EQ(Properties::batchList.at(0)->encode_FFmpegCommandLine,
            f(" -i F/src/a.mov") + (c.items > 1 ? f(" -i F/src/b.mov") : QString()) + QString::fromUtf8(c.graph)
                + f(" -sn -y F/out/a.mp4"));
    }
}

TEST_F(ModeLines, ConcatFilterOfAVobToMp4GeneratesTimestamps)
{
    const BatchItem first = addMergeItem(QStringLiteral("title.VOB"));
    general(first).EncodeOption_Customdecodeoptions = QStringLiteral(" -analyzeduration 10M");
    addMergeItem(QStringLiteral("b.mov"));
    EXPECT_TRUE(build(QStringLiteral("ComplexFilterMerge")).startsWith(" -fflags +genpts -i "));
    first->EncodeContainer = QStringLiteral("MKV");
    EXPECT_TRUE(build(QStringLiteral("ComplexFilterMerge")).startsWith(" -analyzeduration 10M -i "));
}

TEST_F(ModeLines, ConcatFilterRefusesItemsWithoutTheStreamsToJoin)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* message;
    };
    const Case cases[] = {
        { "first item without video",
            [this] {
                addMergeItem(QStringLiteral("a.mov"))->EncodeVideoStreamsObjects.clear();
                addMergeItem(QStringLiteral("b.mov"));
            },
            "\"a.mov\", the first item of the batch, has no video stream" },
        { "later item without video",
            [this] {
                addMergeItem(QStringLiteral("a.mov"));
                addMergeItem(QStringLiteral("b.mov"))->EncodeVideoStreamsObjects.clear();
            },
            "\"b.mov\" has no video stream" },
        { "later item without audio",
            [this] {
                addMergeItem(QStringLiteral("a.mov"));
                addMergeItem(QStringLiteral("b.mov"), false);
            },
            "\"b.mov\" has no audio stream while the first item has one" },
        { "video stream not known",
            [this] {
                addMergeItem(QStringLiteral("a.mov"));
                addMergeItem(QStringLiteral("b.mov"))->VideoStreams.clear();
            },
            "The video stream of \"b.mov\" is not known" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        c.setUp();
        Properties::batchList.at(0)->encode_FFmpegCommandLine = QStringLiteral("earlier line");
        ScriptedDialogService dialogs;
        EXPECT_FALSE(createCommandLine(0, QStringLiteral("ComplexFilterMerge")));
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().at(0).startsWith(QString::fromUtf8(c.message)))
            << dialogs.messages().at(0).toStdString();
        EXPECT_EQ(Properties::batchList.at(0)->encode_FFmpegCommandLine, "earlier line");
    }
}

// ---- Merge through the concat demuxer ----

TEST_F(ModeLines, ConcatDemuxerCopiesThroughTheListFile)
{
    compilers.pieces = { { "video", " -c:v libx264" }, { "audio", " -c:a aac" }, { "mapping", " -map 0:0" },
        { "general", " -movflags +faststart" }, { "misc", " -f mp4" }, { "metadata", " -map_metadata 0" } };
    addItem(QStringLiteral("a.mov"));
    addItem(QStringLiteral("b.mov"));
    const QString line = build(QStringLiteral("ConcatMerge"));
    EXPECT_EQ(videoSection, " -c copy -c:s copy  -strict -2");
    EXPECT_EQ(line,
        QStringLiteral(" -auto_convert 1 -safe 0 -f concat -i ") + concatListPath()
            + f(" -c copy -c:s copy  -strict -2 -f mp4 -map_metadata 0 -y F/out/a.mp4"));
    EXPECT_EQ(concatListPath(), Paths::temporaryFolder() + "/concatfile.txt");
}

TEST_F(ModeLines, ConcatDemuxerCopyOptionsFollowTheTwoCheckBoxes)
{
    const struct {
        bool subtitles;
        bool allStreams;
        const char* videoSection;
    } cases[] = {
        { true, false, " -c copy -c:s copy  -strict -2" },
        { true, true, " -c copy -c:s copy -ignore_unknown -map 0  -strict -2" },
        { false, false, " -c copy -strict -2" },
        { false, true, " -c copy -ignore_unknown -map 0  -strict -2" },
    };
    addItem(QStringLiteral("a.mov"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.subtitles) + std::to_string(c.allStreams));
        WindowMerging& merging = FormWindow::instance<WindowMerging>();
        merging.MergingCopySubtitles.setValue(c.subtitles);
        merging.MergingCopyAllStreams.setValue(c.allStreams);
        build(QStringLiteral("ConcatMerge"));
        EXPECT_EQ(videoSection, QString::fromUtf8(c.videoSection));
    }
}

TEST_F(ModeLines, ConcatDemuxerKeepsAacOfMp4AsMp4Wants)
{
    const BatchItem first = addItem(QStringLiteral("a.mov"));
    first->AudioCodec = QStringLiteral("aac (LC)");
    build(QStringLiteral("ConcatMerge"));
    EXPECT_EQ(videoSection, " -c copy -c:s copy  -strict -2 -bsf:a aac_adtstoasc");
    first->EncodeContainer = QStringLiteral("MKV");
    build(QStringLiteral("ConcatMerge"));
    EXPECT_EQ(videoSection, " -c copy -c:s copy  -strict -2");
}

TEST_F(ModeLines, TransportStreamsJoinThroughTheConcatProtocol)
{
    addItem(QStringLiteral("my clip.MTS"));
    addItem(QStringLiteral("b.mp4"));
    const QString line = build(QStringLiteral("ConcatMerge"));
    EXPECT_EQ(line,
        f(" -i \"concat:\"F/src/my\\ clip.MTS\"|\"F/src/b.mp4\"\" -c copy -c:s copy  -strict -2 -y F/out/my\\ "
          "clip.mp4"));
    EXPECT_EQ(words(line).mid(0, 2), QStringList({ "-i", f("concat:F/src/my clip.MTS|F/src/b.mp4") }));

    // Only the first item decides; an .m2ts holds neither ".mts" nor ".ts".
    Properties::batchList.clear();
    addItem(QStringLiteral("a.m2ts"));
    addItem(QStringLiteral("b.ts"));
    EXPECT_TRUE(build(QStringLiteral("ConcatMerge")).startsWith(" -auto_convert 1 -safe 0 -f concat -i "));
}

TEST_F(ModeLines, ConcatListNamesEverySourceExactly)
{
    addItem(QStringLiteral("a b.mov"));
    addItem(QStringLiteral("it's \"here\".mov"));
    EXPECT_EQ(concatListText(), f("file 'F/src/a b.mov'\r\nfile 'F/src/it'\\''s \"here\".mov'\r\n"));
}

// A real merge: the starter writes the list and hands the line to the
// runner, which joins two one-second clips whose names carry blanks and
// quotes.
TEST_F(ModeLines, ConcatDemuxerMergeJoinsRealClips)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QStringList names = { QStringLiteral("part one.mp4"), QStringLiteral("it's part two.mp4") };
    for (const QString& name : names) {
        int exitCode = -1;
        TestSupport::runProgram(ffmpeg,
            { "-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-c:v", "mpeg4",
                folder + "/src/" + name },
            &exitCode);
        ASSERT_EQ(exitCode, 0);
        addItem(name)->PlayTime = QStringLiteral("00:00:01");
    }
    FormWindow::instance<WindowMerging>().MergingCopySubtitles.setValue(false);
    Properties::FFmpegPath = FileRef(ffmpeg);
    startEncodingMergeConcat(0);
    ASSERT_TRUE(QFileInfo::exists(concatListPath()));

    const BatchItem first = Properties::batchList.at(0);
    const MainEngine* engine = first->Engine.as<MainEngine>();
    ASSERT_TRUE(engine && engine->runner());
    engine->runner()->wait(60000);
    ASSERT_EQ(engine->runner()->outcome(), FFmpegEngine::Outcome::Succeeded) << first->terminalOutput().toStdString();
    const QString duration = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", f("F/out/part one.mp4") });
    EXPECT_NEAR(duration.trimmed().toDouble(), 2.0, 0.1);
}

// ---- Images to movie ----

class ImagesToMovie : public ModeLines {
protected:
    BatchItem addSequence()
    {
        BatchItem item = addItem(QStringLiteral("img0001.png"));
        item->ITMInputFileForITM = f("\"F/src/img%04d.png\"");
        item->ITMImageSourceFrameDuration = QStringLiteral("2 seconds");
        item->ITMImageSourceStart = QStringLiteral("0001");
        item->ITMImageSourceEnd = QStringLiteral("0120");
        item->VideoFPS = QStringLiteral("25");
        item->EncodeVideoStreamsObjects.front()->fps = QStringLiteral("Original");
        FormWindow::instance<WindowIMT>().ImageSourceFPS.setText(QStringLiteral("25"));
        return item;
    }
};

TEST_F(ImagesToMovie, NumberedImagesShownTwoSecondsEach)
{
    addSequence();
    const QString line = build(QStringLiteral("ITM"));
    EXPECT_EQ(line,
        f(" -framerate 12.5/25 -start_number 0001 -start_number_range 119 -i F/src/img%04d.png -sn"
          "  -vf fps=25 -pix_fmt yuv420p -flags +loop -y F/out/img0001.mp4"));
    EXPECT_EQ(words(line).mid(0, 8),
        QStringList({ "-framerate", "12.5/25", "-start_number", "0001", "-start_number_range", "119", "-i",
            f("F/src/img%04d.png") }));
    EXPECT_TRUE(Properties::batchList.at(0)->encode_FFmpegCommandLinePass1.isEmpty());
}

TEST_F(ImagesToMovie, RateNumberingLoopAndLength)
{
    struct Case {
        const char* name;
        std::function<void(batchObject&, WindowIMT&)> setUp;
        const char* decode; // the options before " -i "
        const char* encode; // the options between " -sn" and " -y "
    };
    const Case cases[] = {
        { "default image time",
            [](batchObject& item, WindowIMT& w) {
                item.ITMImageSourceFrameDuration = QStringLiteral("Default");
                w.ImageSourceFPS.setText(QStringLiteral("10"));
            },
            " -framerate 10 -start_number 0001 -start_number_range 119", "  -vf fps=10 -pix_fmt yuv420p -flags +loop" },
        { "one second at the probed 29.97",
            [](batchObject& item, WindowIMT&) {
                item.ITMImageSourceFrameDuration = QStringLiteral("1 second");
                item.VideoFPS = QStringLiteral("29.97");
            },
            " -framerate 29/29 -start_number 0001 -start_number_range 119",
            "  -vf fps=25 -pix_fmt yuv420p -flags +loop" },
        { "half a second at 24",
            [](batchObject& item, WindowIMT&) {
                item.ITMImageSourceFrameDuration = QStringLiteral("0.5 seconds");
                item.EncodeVideoStreamsObjects.front()->fps = QStringLiteral("24");
            },
            " -framerate 48/24 -start_number 0001 -start_number_range 119",
            "  -vf fps=25 -pix_fmt yuv420p -flags +loop" },
        { "no numbers", [](batchObject& item, WindowIMT&) { item.ITMImageSourceStart = QStringLiteral("NA"); },
            " -framerate 12.5/25", "  -vf fps=25 -pix_fmt yuv420p -flags +loop" },
        { "a first number that is no number",
            [](batchObject& item, WindowIMT&) { item.ITMImageSourceStart = QStringLiteral("1 -i /etc/passwd"); },
            " -framerate 12.5/25", "  -vf fps=25 -pix_fmt yuv420p -flags +loop" },
        { "a last number that is no number",
            [](batchObject& item, WindowIMT&) { item.ITMImageSourceEnd = QStringLiteral("0120 -f"); },
            " -framerate 12.5/25", "  -vf fps=25 -pix_fmt yuv420p -flags +loop" },
        { "a rate as a ratio",
            [](batchObject& item, WindowIMT& w) {
                item.ITMImageSourceFrameDuration = QStringLiteral("Default");
                w.ImageSourceFPS.setText(QStringLiteral("30000/1001"));
            },
            " -framerate 30000/1001 -start_number 0001 -start_number_range 119",
            "  -vf fps=30000/1001 -pix_fmt yuv420p -flags +loop" },
        { "loop, default length", [](batchObject& item, WindowIMT&) { item.ITMImageSourceLoop = true; },
            " -framerate 12.5/25 -start_number 0001 -start_number_range 119 -loop 1 ",
            "  -vf fps=25 -pix_fmt yuv420p -flags +loop -shortest" },
        { "loop for thirty seconds",
            [](batchObject& item, WindowIMT& w) {
                item.ITMImageSourceLoop = true;
                w.ImageSourceLength.setText(QStringLiteral("30 seconds"));
            },
            " -framerate 12.5/25 -start_number 0001 -start_number_range 119 -loop 1 ",
            "  -vf fps=25 -pix_fmt yuv420p -flags +loop -t 30" },
        { "length without loop",
            [](batchObject&, WindowIMT& w) { w.ImageSourceLength.setText(QStringLiteral("30 seconds")); },
            " -framerate 12.5/25 -start_number 0001 -start_number_range 119",
            "  -vf fps=25 -pix_fmt yuv420p -flags +loop" },
        { "transparency", [](batchObject& item, WindowIMT&) { item.ITMImageSourceTransparancy = true; },
            " -framerate 12.5/25 -start_number 0001 -start_number_range 119",
            "  -vf fps=25 -pix_fmt yuva420p -flags +loop -metadata:s:v:0 alpha_mode='1'" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        FormWindow::destroyAllInstances();
        const BatchItem item = addSequence();
        // The item's own decode options never reach this line; its encode
        // options come before the frame-rate filter.
        general(item).EncodeOption_Customdecodeoptions = QStringLiteral(" -hwaccel auto");
        general(item).EncodeOption_CustomEncodeoptions = QStringLiteral(" -crf 20");
        c.setUp(*item, FormWindow::instance<WindowIMT>());
        EXPECT_EQ(build(QStringLiteral("ITM")),
            QString::fromUtf8(c.decode) + f(" -i F/src/img%04d.png -sn  -crf 20") + QString::fromUtf8(c.encode).mid(1)
                + f(" -y F/out/img0001.mp4"));
    }
}

// A real movie from ten numbered images in a folder whose name carries a
// blank and a dollar sign.
TEST_F(ImagesToMovie, LineMakesAMovieOfTheRightLength)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString images = folder + "/src/my $images";
    QDir().mkpath(images);
    int exitCode = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-frames:v", "10", "-start_number",
            "1", images + "/img%04d.png" },
        &exitCode);
    ASSERT_EQ(exitCode, 0);
    const BatchItem item = addSequence();
    item->sourcePath = FileRef(images + "/img0001.png");
    item->ITMInputFileForITM = "\"" + images + "/img%04d.png\"";
    item->ITMImageSourceFrameDuration = QStringLiteral("Default");
    item->ITMImageSourceEnd = QStringLiteral("0010");
    FormWindow::instance<WindowIMT>().ImageSourceFPS.setText(QStringLiteral("10"));
    compilers.pieces = { { "video", " -c:v mpeg4" } };

    const QStringList arguments = words(build(QStringLiteral("ITM")));
    const QString output
        = TestSupport::runProgram(QStringLiteral("ffmpeg"), QStringList { "-v", "error" } + arguments, &exitCode);
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    const QString frames = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries", "stream=nb_read_frames", "-of",
            "csv=p=0", f("F/out/img0001.mp4") });
    EXPECT_EQ(frames.trimmed(), "10");
}

TEST_F(ImagesToMovie, RefusesRatesItCannotUse)
{
    struct Case {
        const char* name;
        std::function<void(batchObject&, WindowIMT&)> setUp;
        const char* message;
    };
    const Case cases[] = {
        { "no probed rate", [](batchObject& item, WindowIMT&) { item.VideoFPS.clear(); },
            "The frame rate of \"img0001.png\" is not known" },
        { "image time without a number",
            [](batchObject& item, WindowIMT&) { item.ITMImageSourceFrameDuration = QStringLiteral("long"); },
            "The image time \"long\" holds no number of seconds." },
        { "movie rate 0", [](batchObject&, WindowIMT& w) { w.ImageSourceFPS.setText(QStringLiteral("0")); },
            "The movie cannot be made at 0 frames per second." },
        // Typed rates carry nothing but a rate into the line.
        { "a rate with an option",
            [](batchObject&, WindowIMT& w) { w.ImageSourceFPS.setText(QStringLiteral("25 -i /etc/passwd")); },
            "The movie cannot be made at 25 -i /etc/passwd frames per second." },
        { "a negative rate", [](batchObject&, WindowIMT& w) { w.ImageSourceFPS.setText(QStringLiteral("-25")); },
            "The movie cannot be made at -25 frames per second." },
        { "a ratio over 0", [](batchObject&, WindowIMT& w) { w.ImageSourceFPS.setText(QStringLiteral("25/0")); },
            "The movie cannot be made at 25/0 frames per second." },
        { "letters", [](batchObject&, WindowIMT& w) { w.ImageSourceFPS.setText(QStringLiteral("fast")); },
            "The movie cannot be made at fast frames per second." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        const BatchItem item = addSequence();
        c.setUp(*item, FormWindow::instance<WindowIMT>());
        ScriptedDialogService dialogs;
        EXPECT_FALSE(createCommandLine(0, QStringLiteral("ITM")));
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().at(0).startsWith(QString::fromUtf8(c.message)))
            << dialogs.messages().at(0).toStdString();
        EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());
    }
}

// ---- Disc image ----

TEST_F(ModeLines, DiscImageTemplateHasAPlaceholderInputAndNoOutput)
{
    compilers.pieces = { { "video", " -target pal-dvd" }, { "audio", " -c:a ac3" }, { "advanced", " -threads 0" } };
    compilers.effects["advanced"] = [] { preOptionSection += QStringLiteral(" -probesize 50M"); };
    const BatchItem item = addItem();
    general(item).EncodeOption_XPassEncoding = 1;
    item->encode_FFmpegCommandLinePass1 = QStringLiteral("old pass");
    EXPECT_EQ(build(QStringLiteral("MakeISO")),
        " -probesize 50M***inputfileString*** -c:a ac3 -target pal-dvd -threads 0 -sn -y ");
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.isEmpty());
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
}

// ---- DASH ----

class Dash : public ModeLines {
protected:
    // The item's own renditions, as its DASH page stores them.
    static void setRenditions(const BatchItem& item, const QString& stored)
    {
        item->EncodeAdvancedObject.front()->EncodeOption_DashRenditions = stored;
    }
    QString outputList(const BatchItem& item) const
    {
        return item->EncodeAdvancedObject.front()->EncodeOption_DashOutputFiles;
    }
};

TEST_F(Dash, OneRenditionAndTheAudio)
{
    const BatchItem item = addItem();
    setRenditions(item, "1280x720@1500k");
    const QString line = build(QStringLiteral("DASH"));
    EXPECT_EQ(line,
        f(" -i F/src/clip.mov -map_metadata -1 -an -s 1280x720 -b:v 1500k -dash 1 -sn -y F/out/clip1280x720.mp4"
          " -i F/src/clip.mov -map_metadata -1 -vn  -dash 1 -y F/out/clipaudio.mp4"));
    EXPECT_EQ(outputList(item), f("F/out/clip1280x720.mp4***F/out/clipaudio.mp4"));
    EXPECT_EQ(item->StatusOutputText, f("F/out/clipaudio.mp4"));
    EXPECT_EQ(item->outputFile.path(), f("F/out/clip.mp4"));
}

TEST_F(Dash, EveryOutputReadsTheSourceWithItsOwnPieces)
{
    compilers.pieces = { { "video", " -c:v libx264" }, { "audio", " -c:a aac" }, { "mapping", " -map 0:0" },
        { "general", " -g 150" }, { "audioFilter", " -af volume=2" } };
    compilers.effects["trimming"] = [] {
        TrimSSValue = QStringLiteral(" -ss 00:00:01.00");
        TrimTValue = QStringLiteral(" -t 00:00:05.00");
    };
    compilers.effects["advanced"] = [] { preOptionSection += QStringLiteral(" -probesize 50M"); };
    const BatchItem item = addItem();
    setRenditions(item, "640x360@750k;320x180@500k");
    EXPECT_EQ(build(QStringLiteral("DASH")),
        f(" -probesize 50M"
          " -ss 00:00:01.00 -i F/src/clip.mov -map 0:0 -map_metadata -1 -an -c:v libx264 -s 640x360 -b:v 750k"
          " -dash 1 -g 150 -sn -t 00:00:05.00 -y F/out/clip640x360.mp4"
          " -ss 00:00:01.00 -i F/src/clip.mov -map 0:0 -map_metadata -1 -an -c:v libx264 -s 320x180 -b:v 500k"
          " -dash 1 -g 150 -sn -t 00:00:05.00 -y F/out/clip320x180.mp4"
          " -ss 00:00:01.00 -i F/src/clip.mov -map 0:0 -c:a aac -map_metadata -1 -vn  -dash 1 -af volume=2"
          " -t 00:00:05.00 -y F/out/clipaudio.mp4"));
    EXPECT_EQ(outputList(item).split("***").size(), 3);
}

TEST_F(Dash, NamesOfTheSet)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
        QStringList rows; // frame sizes
        const char* outputs;
    };
    const Case cases[] = {
        { "taken names get free ones", [this] { touch(f("F/out/clip1280x720.mp4")); }, { "1280x720" },
            "F/out/clip1280x720_0.mp4***F/out/clipaudio.mp4" },
        { "one frame size twice", [] {}, { "640x360", "640x360" },
            "F/out/clip640x360.mp4***F/out/clip640x360_0.mp4***F/out/clipaudio.mp4" },
        { "beside the source", [] { Preferences::shared().PrefOutputFolderSameAsSource = true; }, { "640x360" },
            "F/src/clip640x360.mp4***F/src/clipaudio.mp4" },
        { "a stored size that is no frame size is left out", [] {}, { "a/b", "1024x700 ", "640x360" },
            "F/out/clip640x360.mp4***F/out/clipaudio.mp4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        FormWindow::destroyAllInstances();
        Preferences::shared() = Preferences();
        QDir(folder + "/out").removeRecursively();
        QDir().mkpath(folder + "/out");
        const BatchItem item = addItem();
        c.setUp();
        QStringList stored;
        for (const QString& size : c.rows)
            stored << size + QStringLiteral("@500k");
        setRenditions(item, stored.join(u';'));
        build(QStringLiteral("DASH"));
        EXPECT_EQ(outputList(item), f(c.outputs));
    }
}

TEST_F(Dash, AnItemWithoutAListOfItsOwnBuildsTheFourDefaults)
{
    const BatchItem item = addItem();
    EXPECT_TRUE(createCommandLine(0, QStringLiteral("DASH")));
    EXPECT_EQ(outputList(item),
        f("F/out/clip1280x720.mp4***F/out/clip640x360.mp4***F/out/clip320x180.mp4***F/out/clip160x90.mp4"
          "***F/out/clipaudio.mp4"));
}

TEST_F(Dash, SetFileNamesFollowTheOutputOrTheSource)
{
    const BatchItem item = addItem(QStringLiteral("my.clip.mov"));
    item->outputFile = FileRef(f("F/elsewhere/pre_my.clip_0.mp4"));
    EXPECT_EQ(createDashOutputFile(item->sourcePath, 0, "640x360").path(), f("F/elsewhere/pre_my.clip_0640x360.mp4"));
    item->outputFile = FileRef();
    EXPECT_EQ(createDashOutputFile(item->sourcePath, 0, "audio").path(), f("F/out/my.clipaudio.mp4"));
    item->sourcePath = FileRef(f("F/src/noext"));
    item->outputFile = FileRef(f("F/out/my.clip.mp4"));
    EXPECT_EQ(createDashOutputFile(item->sourcePath, 0, "1280x720").path(), f("F/out/myclip1280x720.mp4"));
}

} // namespace
