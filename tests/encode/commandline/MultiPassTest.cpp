// Two- and three-pass encodes: the pass lines beside the final line, the
// pass-log prefix and the x265 statistics file in the output's folder, and
// real two-pass runs in folders whose names need escaping.

#include "encode/support/EncodeTestFixture.h"

#include "support/ScriptedDialogService.h"

#include <QDirIterator>
#include <QFileInfo>

using namespace EncodeFunctions;

namespace {

class MultiPass : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        ASSERT_EQ(ShellWords::escape(folder), folder);
        silenceCompilers();
        setPieces(" -c:v libx264 -b:v 1000k", " -c:a aac -b:a 128k", " -threads 0");
    }

    // Section compilers that give a video, audio and advanced piece and a few
    // fixed others.
    static void setPieces(const QString& video, const QString& audio, const QString& advanced)
    {
        SectionCompilers& c = sectionCompilers();
        c.video = [video](qint64) { return video; };
        c.mapping = [](qint64) { return QStringLiteral(" -map 0:0 -map 0:1"); };
        c.audio = [audio](qint64) { return audio; };
        c.advanced = [advanced](qint64) { return advanced; };
        c.audioFilter = [](qint64) { return QStringLiteral(" -af volume=2"); };
    }
};

// "clip.mp4" as the name code of the pass logs.
const char* const kClipCode = "636c69702e6d7034";

TEST_F(MultiPass, TwoPassesGenericForm)
{
    const BatchItem item = addItem();
    general(item).EncodeOption_XPassEncoding = 1;
    item->encode_FFmpegCommandLinePass3 = "from before";
    ASSERT_TRUE(createCommandLine(0, QString()));

    const QString prefix = f("F/out/kivoset_") + kClipCode;
    const QString first = item->encode_FFmpegCommandLinePass1;
    EXPECT_EQ(first,
        f(" -i F/src/clip.mov -pass 1 -passlogfile ") + prefix
            + " -fastfirstpass 1 -an -map 0:0 -map 0:1 -c:v libx264 -b:v 1000k -threads 0 -af volume=2 -sn"
              " -f rawvideo -y /dev/null");
    EXPECT_TRUE(first.contains(" -pass 1 -passlogfile " + prefix + " -fastfirstpass 1 -an"));
    EXPECT_TRUE(first.endsWith(" -f rawvideo -y /dev/null"));
    EXPECT_EQ(words(first),
        QStringList({ "-i", f("F/src/clip.mov"), "-pass", "1", "-passlogfile", prefix, "-fastfirstpass", "1", "-an",
            "-map", "0:0", "-map", "0:1", "-c:v", "libx264", "-b:v", "1000k", "-threads", "0", "-af", "volume=2", "-sn",
            "-f", "rawvideo", "-y", "/dev/null" }));

    EXPECT_EQ(item->encode_FFmpegCommandLine,
        f(" -i F/src/clip.mov -pass 2 -passlogfile ") + prefix
            + " -map 0:0 -map 0:1 -c:a aac -b:a 128k -c:v libx264 -b:v 1000k -threads 0 -af volume=2 -sn"
            + f(" -y F/out/clip.mp4"));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
    EXPECT_EQ(item->StatusOutputText, f("F/out/clip.mp4"));
    EXPECT_EQ(passLogFileNamePrefix(item->outputFile), QStringLiteral("kivoset_") + kClipCode);
}

TEST_F(MultiPass, ThreePassesRunFirstMiddleAndFinal)
{
    const BatchItem item = addItem();
    setPieces(" -c:v libx265 -b:v 1000k", " -c:a aac", " -x265-params log-level=error");
    general(item).EncodeOption_XPassEncoding = 2;
    ASSERT_TRUE(createCommandLine(0, QString()));
    const QString prefix = f("F/out/kivoset_") + kClipCode;
    const QString common = " -map 0:0 -map 0:1 -c:v libx265 -b:v 1000k -x265-params log-level=error -af volume=2 -sn";
    EXPECT_EQ(item->encode_FFmpegCommandLinePass1,
        f(" -i F/src/clip.mov -pass 1 -passlogfile ") + prefix + " -fastfirstpass 1 -an" + common
            + " -f rawvideo -y /dev/null");
    EXPECT_EQ(item->encode_FFmpegCommandLinePass3,
        f(" -i F/src/clip.mov -pass 3 -passlogfile ") + prefix + " -an" + common + " -f rawvideo -y /dev/null");
    EXPECT_EQ(item->encode_FFmpegCommandLine,
        f(" -i F/src/clip.mov -pass 2 -passlogfile ") + prefix
            + " -map 0:0 -map 0:1 -c:a aac -c:v libx265 -b:v 1000k -x265-params log-level=error -af volume=2 -sn"
            + f(" -y F/out/clip.mp4"));

    // A two-pass build afterwards leaves no middle line behind.
    general(item).EncodeOption_XPassEncoding = 1;
    item->outputFile = FileRef();
    ASSERT_TRUE(createCommandLine(0, QString()));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
}

TEST_F(MultiPass, TwoPassesX265Form)
{
    const BatchItem item = addItem();
    // Only the text in the advanced piece decides, and only its first
    // occurrence gets the pass.
    setPieces(
        " -c:v libx264 -b:v 1000k", " -c:a aac", " -x265-params log-level=error -threads 0 -x265-params aq-mode=3");
    general(item).EncodeOption_XPassEncoding = 1;
    ASSERT_TRUE(createCommandLine(0, QString()));
    const QString stats = f("F/out/kivoset") + kClipCode;
    EXPECT_EQ(item->encode_FFmpegCommandLinePass1,
        f(" -i F/src/clip.mov -map 0:0 -map 0:1 -c:v libx264 -b:v 1000k -x265-params pass=1:stats=") + stats
            + ":log-level=error -threads 0 -x265-params aq-mode=3 -af volume=2 -sn -f mp4 -y /dev/null");
    EXPECT_EQ(item->encode_FFmpegCommandLine,
        f(" -i F/src/clip.mov -map 0:0 -map 0:1 -c:a aac -c:v libx264 -b:v 1000k -x265-params pass=2:stats=") + stats
            + f(":log-level=error -threads 0 -x265-params aq-mode=3 -af volume=2 -sn -y F/out/clip.mp4"));
    EXPECT_FALSE(item->encode_FFmpegCommandLine.contains("-pass "));
}

TEST_F(MultiPass, NamesThatNeedEscaping)
{
    const struct {
        const char* name;
        const char* outputFolder;
        const char* source;
        const char* expectedPrefixWord;
        const char* expectedStatsWord;
    } cases[] = {
        { "blanks in the folder", "out dir", "clip.mov", "F/out dir/kivoset_636c69702e6d7034",
            "pass=1:stats=F/out dir/kivoset636c69702e6d7034:log-level=error" },
        // ffmpeg reads a backslash or single quote inside the x265 list as
        // its own quoting, so the encoder's value carries them escaped.
        { "quotes and a backslash in the folder", "it's \"a\\b\"", "clip.mov",
            "F/it's \"a\\b\"/kivoset_636c69702e6d7034",
            "pass=1:stats=F/it\\'s \"a\\\\b\"/kivoset636c69702e6d7034:log-level=error" },
        { "a name outside ASCII: two digits a byte", "out", "Ça.mov", "F/out/kivoset_c387612e6d7034",
            "pass=1:stats=F/out/kivosetc387612e6d7034:log-level=error" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        const BatchItem item = addItem(QString::fromUtf8(c.source));
        item->destinationPath = FileRef(folder + QLatin1Char('/') + QString::fromUtf8(c.outputFolder));
        QDir().mkpath(item->destinationPath.path());
        general(item).EncodeOption_XPassEncoding = 1;

        setPieces(" -c:v libx264", " -c:a aac", " -threads 0");
        ASSERT_TRUE(createCommandLine(0, QString()));
        const QStringList generic = words(item->encode_FFmpegCommandLinePass1);
        ASSERT_GT(generic.indexOf("-passlogfile"), 0);
        EXPECT_EQ(generic.at(generic.indexOf("-passlogfile") + 1), f(c.expectedPrefixWord));

        setPieces(" -c:v libx265", " -c:a aac", " -x265-params log-level=error");
        item->outputFile = FileRef();
        ASSERT_TRUE(createCommandLine(0, QString()));
        const QStringList x265 = words(item->encode_FFmpegCommandLinePass1);
        ASSERT_GT(x265.indexOf("-x265-params"), 0);
        EXPECT_EQ(x265.at(x265.indexOf("-x265-params") + 1), f(c.expectedStatsWord));
    }
}

TEST_F(MultiPass, TheCodeFollowsTheFinalName)
{
    const BatchItem item = addItem();
    touch(folder + "/out/clip.mp4");
    general(item).EncodeOption_XPassEncoding = 1;
    ASSERT_TRUE(createCommandLine(0, QString()));
    EXPECT_EQ(item->outputFile.name(), "clip_0.mp4");
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.contains(
        f("F/out/kivoset_") + outputNameCode("clip_0.mp4") + " -fastfirstpass"));
    EXPECT_EQ(outputNameCode("clip_0.mp4"), "636c69705f302e6d7034");
}

TEST_F(MultiPass, AColonInTheOutputFolderIsRefusedForX265)
{
    ScriptedDialogService dialogs;
    const BatchItem item = addItem();
    item->destinationPath = FileRef(folder + "/out:1");
    QDir().mkpath(item->destinationPath.path());
    general(item).EncodeOption_XPassEncoding = 1;
    item->encode_FFmpegCommandLine = "kept";

    setPieces(" -c:v libx265", " -c:a aac", " -x265-params log-level=error");
    EXPECT_FALSE(createCommandLine(0, QString()));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains("contains a colon"));
    EXPECT_EQ(item->encode_FFmpegCommandLine, "kept");

    // ffmpeg's own pass logs take any folder.
    setPieces(" -c:v libx264", " -c:a aac", " -threads 0");
    EXPECT_TRUE(createCommandLine(0, QString()));
}

TEST_F(MultiPass, APreviewWithPassesGetsPassLinesAndNoPipe)
{
    const BatchItem item = addItem();
    general(item).EncodeOption_XPassEncoding = 1;
    ASSERT_TRUE(createCommandLine(0, "Preview"));
    EXPECT_FALSE(item->encode_FFmpegCommandLine.contains("pipe:1"));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.endsWith(ShellWords::escape(item->outputPreviewFile.path())));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.contains(" -pass 1 -passlogfile " + Paths::temporaryFolder()));
}

// Runs the stored lines of the item one after the other, as the runner
// does, and returns ffmpeg's output of the first failing run.
QString runPasses(const BatchItem& item)
{
    QStringList lines { item->encode_FFmpegCommandLinePass1 };
    if (!item->encode_FFmpegCommandLinePass3.isEmpty())
        lines << item->encode_FFmpegCommandLinePass3;
    lines << item->encode_FFmpegCommandLine;
    for (const QString& line : lines) {
        const ShellWords::SplitResult split = ShellWords::split(line);
        if (!split.ok())
            return split.error;
        int exitCode = -1;
        const QString output = TestSupport::runProgram(
            "ffmpeg", QStringList { "-hide_banner", "-nostdin", "-loglevel", "error" } + split.words, &exitCode);
        if (exitCode != 0)
            return line + "\n" + output;
    }
    return {};
}

TEST_F(MultiPass, RealTwoPassRunsInFoldersThatNeedEscaping)
{
    if (!TestSupport::haveProgram("ffmpeg") || !TestSupport::haveProgram("ffprobe"))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString clip = TestSupport::makeMedia("twopass source.mov",
        { "-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-c:a", "pcm_s16le" });
    ASSERT_FALSE(clip.isEmpty());
    const QString encoders = TestSupport::runProgram("ffmpeg", { "-hide_banner", "-encoders" });

    const struct {
        const char* name;
        const char* encoder;
        const char* codecName;
        const char* video;
        const char* advanced;
        qint64 passes;
    } cases[] = {
        { "libx264, two passes", "libx264", "h264", " -c:v libx264 -b:v 100k", " -threads 1", 1 },
        { "libx264, three passes", "libx264", "h264", " -c:v libx264 -b:v 100k", " -threads 1", 2 },
        { "libx265, two passes", "libx265", "hevc", " -c:v libx265 -b:v 100k", " -x265-params log-level=error", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!encoders.contains(QString::fromLatin1(c.encoder)))
            continue;
        Properties::batchList.clear();
        const BatchItem item = addItem();
        item->sourcePath = FileRef(clip);
        const QString outputFolder
            = folder + QStringLiteral("/it's my (\"%1 %2\") folder").arg(c.encoder).arg(c.passes + 1);
        item->destinationPath = FileRef(outputFolder);
        QDir().mkpath(outputFolder);
        general(item).EncodeOption_XPassEncoding = c.passes;
        setPieces(QString::fromLatin1(c.video), " -c:a aac -b:a 64k", QString::fromLatin1(c.advanced));
        sectionCompilers().audioFilter = [](qint64) { return QString(); };
        sectionCompilers().mapping = [](qint64) { return QString(); };
        ASSERT_TRUE(createCommandLine(0, QString()));

        EXPECT_EQ(runPasses(item), QString());
        const QString streams = TestSupport::runProgram("ffprobe",
            { "-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", item->outputFile.path() });
        EXPECT_EQ(streams.split('\n', Qt::SkipEmptyParts), QStringList({ QString::fromLatin1(c.codecName), "aac" }));
        // The statistics lie in the output's folder under the item's code.
        const QString code = outputNameCode(item->outputFile.name());
        const QStringList statistics = QDir(outputFolder).entryList({ "kivoset*" }, QDir::Files);
        EXPECT_FALSE(statistics.isEmpty());
        for (const QString& name : statistics)
            EXPECT_TRUE(name.startsWith("kivoset_" + code) || name.startsWith("kivoset" + code))
                << name.toStdString() << " " << code.toStdString();
    }
}

TEST_F(MultiPass, LongOutputNamesKeepTheirPassLogsWithinTheNameLimit)
{
    // Up to 111 bytes a name is written out; longer ones are known by a digest.
    const QString longest(111, QLatin1Char('n'));
    EXPECT_EQ(outputNameCode(longest), QString::fromLatin1(longest.toLatin1().toHex()));
    const QString code = outputNameCode(longest + "n");
    EXPECT_EQ(code.size(), 65);
    EXPECT_TRUE(code.startsWith(QLatin1Char('s')));
    EXPECT_NE(outputNameCode(QString(200, QLatin1Char('n')) + "1.mp4"),
        outputNameCode(QString(200, QLatin1Char('n')) + "2.mp4"));

    if (!TestSupport::haveProgram("ffmpeg"))
        GTEST_SKIP() << "ffmpeg is not installed";
    if (!TestSupport::runProgram("ffmpeg", { "-hide_banner", "-encoders" }).contains("libx264"))
        GTEST_SKIP() << "this ffmpeg has no libx264";
    const QString clip = TestSupport::makeMedia("twopass long source.mov",
        { "-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=1", "-c:v", "mpeg4" });
    ASSERT_FALSE(clip.isEmpty());
    // A 124-byte output name, as a long title gives.
    const QString sourceName = QString(120, QLatin1Char('t')) + ".mov";
    ASSERT_TRUE(QFile::copy(clip, folder + "/src/" + sourceName));
    const BatchItem item = addItem(sourceName);
    general(item).EncodeOption_XPassEncoding = 1;
    setPieces(" -c:v libx264 -b:v 100k", " -an", " -threads 1");
    sectionCompilers().audioFilter = [](qint64) { return QString(); };
    sectionCompilers().mapping = [](qint64) { return QString(); };
    ASSERT_TRUE(createCommandLine(0, QString()));
    ASSERT_EQ(item->outputFile.name().toUtf8().size(), 124);
    EXPECT_EQ(runPasses(item), QString());
    EXPECT_GT(QFileInfo(item->outputFile.path()).size(), 0);
    const QStringList logs = QDir(folder + "/out").entryList({ "kivoset_*" }, QDir::Files);
    ASSERT_FALSE(logs.isEmpty());
    for (const QString& name : logs)
        EXPECT_TRUE(name.startsWith(passLogFileNamePrefix(item->outputFile))) << name.toStdString();
}

} // namespace
