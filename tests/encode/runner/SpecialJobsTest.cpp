// The runner's special jobs with the real ffmpeg, dvdauthor and genisoimage
// on clips of one or two seconds: a DASH encode and its manifest, a movie
// from an image sequence, DVD-video disc images, failing disc tools, and
// previews handed to an outside player (a recording stand-in, so that no
// real player opens a window).

#include "encode/commandline/EncodeFunctions.h"
#include "encode/runner/FFmpegEngine.h"
#include "model/AdvancedObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Outcome = FFmpegEngine::Outcome;

class SpecialJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is not installed";
        Properties::resetToProgramStart();
        folder = TestSupport::testFolder(QStringLiteral("SpecialJobs-"));
        Paths::setTemporaryRootOverride(folder + QStringLiteral("/tmp"));
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        savedPath = qgetenv("PATH");
    }

    void TearDown() override
    {
        qputenv("PATH", savedPath);
        Paths::setTemporaryRootOverride(QString());
        Properties::resetToProgramStart();
    }

    static QString clip()
    {
        return TestSupport::makeMedia(QStringLiteral("special-jobs-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=1", "-c:v", "libx264", "-g", "25", "-c:a", "aac", "-shortest" });
    }

    // An item of the batch list with its line; "CLIP" and "DIR" in the line
    // stand for the clip and the test's folder.
    BatchItem makeItem(QString line, Integer passes = 0)
    {
        auto item = std::make_shared<batchObject>();
        auto general = std::make_shared<GeneralObject>();
        general->EncodeOption_XPassEncoding = passes;
        item->EncodeGeneralObject.push_back(general);
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        item->EncodePresetName = QStringLiteral("Test Preset");
        item->PlayTime = QStringLiteral("00:00:01.00");
        item->sourcePath = FileRef(clip());
        item->destinationPath = FileRef(folder);
        item->encode_FFmpegCommandLine = expand(line);
        item->status = batchObject::kStatusQueued;
        Properties::batchList.append(item);
        return item;
    }

    QString expand(QString line) const
    {
        return line.replace(QStringLiteral("CLIP"), ShellWords::escape(clip()))
            .replace(QStringLiteral("DIR"), ShellWords::escape(folder));
    }

    // Runs the runner to its outcome, polling as the batch engine would;
    // `tick` runs on every poll.
    static Outcome runJob(FFmpegEngine& engine, const BatchItem& item, const std::function<void()>& tick = {})
    {
        engine.batchNumber = Properties::batchList.indexOf(item);
        EXPECT_TRUE(engine.Run());
        QDeadlineTimer deadline(90000);
        while (engine.outcome() == Outcome::Running && !deadline.hasExpired()) {
            if (tick)
                tick();
            QThread::msleep(20);
        }
        EXPECT_TRUE(engine.wait(10000));
        return engine.outcome();
    }

    // An item whose line encodes its preview file in the private temporary
    // folder, as the preview build writes it.
    BatchItem makePreviewItem()
    {
        const QString previewFile = Paths::temporaryFolder() + QStringLiteral("/previewtemp0_out.mp4");
        const BatchItem item
            = makeItem(QStringLiteral(" -i CLIP -c:v mpeg4 -c:a aac -y ") + ShellWords::escape(previewFile));
        item->outputPreviewFile = FileRef(previewFile);
        return item;
    }

    static Outcome runPreview(FFmpegEngine& engine, const BatchItem& item, const QString& player)
    {
        engine.preview = true;
        engine.previewPlayer = player;
        return runJob(engine, item);
    }

    static QString probe(const QString& path, const QString& entries)
    {
        return TestSupport::runProgram(
            QStringLiteral("ffprobe"), { "-v", "error", "-show_entries", entries, "-of", "csv=p=0", path })
            .trimmed();
    }

    // A program at the front of PATH that prints `output` and fails.
    void failingTool(const QString& name, const QString& output)
    {
        const QString bin = folder + QStringLiteral("/bin-") + name;
        QDir().mkpath(bin);
        TestSupport::writeScript(bin + QLatin1Char('/') + name, QStringLiteral("echo '%1'\nexit 3\n").arg(output));
        qputenv("PATH", (bin + QLatin1Char(':')).toUtf8() + savedPath);
    }

    QStringList jobFoldersLeft() const
    {
        return QDir(Paths::temporaryFolder())
            .entryList({ QStringLiteral("dvdjob-*") }, QDir::AllEntries | QDir::Hidden);
    }

    QString folder;
    QByteArray savedPath;
};

TEST_F(SpecialJobs, DashEncodeRunsOnceAndItsManifestListsTheRenditions)
{
    ASSERT_FALSE(clip().isEmpty());
    // Set to two passes: a DASH line has no pass lines and runs as one.
    const BatchItem item
        = makeItem(QStringLiteral(" -i CLIP -map 0:v -an -c:v libx264 -g 25 -s 320x240 -b:v 300k -y DIR/clip320x240.mp4"
                                  " -i CLIP -map 0:v -an -c:v libx264 -g 25 -s 160x120 -b:v 150k -y DIR/clip160x120.mp4"
                                  " -i CLIP -map 0:a -vn -c:a aac -y DIR/clipaudio.mp4"),
            1);
    item->EncodeContainer = QStringLiteral("MP4");
    item->outputFile = FileRef(folder + QStringLiteral("/clipaudio.mp4"));
    AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
    advanced.EncodeOption_CreateDash = true;
    advanced.EncodeOption_DashMinTime = QStringLiteral("1000");
    const QStringList files { QStringLiteral("clip320x240.mp4"), QStringLiteral("clip160x120.mp4"),
        QStringLiteral("clipaudio.mp4") };
    QStringList escaped;
    for (const QString& file : files)
        escaped << ShellWords::escape(folder + QLatin1Char('/') + file);
    advanced.EncodeOption_DashOutputFiles = escaped.join(QStringLiteral("***"));

    FFmpegEngine engine;
    ASSERT_EQ(runJob(engine, item), Outcome::Succeeded) << item->terminalOutput().toStdString();

    QFile manifest(folder + QStringLiteral("/special-jobs-clip_manifest.mpd"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly)) << "named after the source, in the destination folder";
    const QString mpd = QString::fromUtf8(manifest.readAll());
    EXPECT_EQ(mpd.count(QStringLiteral("<AdaptationSet")), 2);
    EXPECT_EQ(mpd.count(QStringLiteral("<Representation")), 3);
    EXPECT_TRUE(mpd.contains(QStringLiteral("width=\"320\"")) && mpd.contains(QStringLiteral("width=\"160\"")));
    EXPECT_TRUE(mpd.contains(QStringLiteral("mimeType=\"audio/mp4\"")));
    EXPECT_EQ(item->runSnapshot().StatusText, QStringLiteral("Creating DASH Manifest file.."));
    for (const QString& file : files)
        EXPECT_FALSE(QFileInfo::exists(folder + QLatin1Char('/') + file)) << "the encode's files are removed";
    for (int stream = 0; stream < 3; ++stream)
        EXPECT_GT(QFileInfo(folder + QStringLiteral("/special-jobs-clip_manifest-stream%1.mp4").arg(stream)).size(), 0);
}

TEST_F(SpecialJobs, ADashManifestThatCannotBeWrittenFailsAndKeepsTheEncode)
{
    const BatchItem item = makeItem(QStringLiteral(
        " -i CLIP -map 0:v -an -c:v libx264 -g 25 -y DIR/v.mp4 -i CLIP -map 0:a -vn -c:a aac -y DIR/a.mp4"));
    item->destinationPath = FileRef(folder + QStringLiteral("/missing"));
    AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
    advanced.EncodeOption_CreateDash = true;
    advanced.EncodeOption_DashOutputFiles = expand(QStringLiteral("DIR/v.mp4***DIR/a.mp4"));

    FFmpegEngine engine;
    EXPECT_EQ(runJob(engine, item), Outcome::Failed);
    EXPECT_TRUE(engine.hasError());
    EXPECT_TRUE(item->terminalOutput().contains(QStringLiteral("-f dash")));
    EXPECT_GT(QFileInfo(folder + QStringLiteral("/v.mp4")).size(), 0);
    EXPECT_GT(QFileInfo(folder + QStringLiteral("/a.mp4")).size(), 0);
}

TEST_F(SpecialJobs, ImagesBecomeAMovieOfTheirLength)
{
    const QString images = folder + QStringLiteral("/images");
    QDir().mkpath(images);
    int rc = 1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=3", images + "/img%03d.png" },
        &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(QDir(images).entryList({ QStringLiteral("*.png") }).size(), 30);

    // 30 images at 15 per second: two seconds.
    const BatchItem item = makeItem(QStringLiteral(" -framerate 15 -i DIR/images/img%03d.png -c:v mpeg4 -vf fps=25"
                                                   " -pix_fmt yuv420p -y DIR/movie.mp4"));
    item->PlayTime = QStringLiteral("00:00:02.00");
    item->outputFile = FileRef(folder + QStringLiteral("/movie.mp4"));
    item->StatusText = QStringLiteral("Cropping..");
    FFmpegEngine engine;
    engine.ITM = true;
    ASSERT_EQ(runJob(engine, item), Outcome::Succeeded) << item->terminalOutput().toStdString();

    EXPECT_NEAR(probe(folder + QStringLiteral("/movie.mp4"), QStringLiteral("format=duration")).toDouble(), 2.0, 0.1);
    const batchObject::RunSnapshot s = item->runSnapshot();
    EXPECT_EQ(s.StatusText, QStringLiteral("Creating movie from Images.."));
    EXPECT_EQ(s.Encoding_Progress, 100.0);
    EXPECT_TRUE(item->terminalOutput().startsWith(
        ShellWords::escape(Properties::FFmpegPath.path()) + QLatin1Char(' ') + item->encode_FFmpegCommandLine));
}

TEST_F(SpecialJobs, DiscImageOfTwoItems)
{
    if (!TestSupport::haveProgram(QStringLiteral("dvdauthor")) || !TestSupport::haveProgram(QStringLiteral("isoinfo")))
        GTEST_SKIP() << "dvdauthor or genisoimage is not installed";
    struct Case {
        const char* name;
        const char* aspect;
        const char* aspectText; // what the video options left for the disc job
        bool removeVOBFiles;
    };
    const Case cases[] = {
        { "16:9, VOB files removed", "16:9", "", true },
        { "full resolution with the aspect of the line, VOB files kept", "Full Resolution", "16:9", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        const QString sources = folder + QStringLiteral("/sources");
        QDir(sources).removeRecursively();
        QDir().mkpath(sources);
        // The second item's source lies in a folder of its own.
        QDir().mkpath(sources + QStringLiteral("/other"));
        QFile::copy(clip(), sources + QStringLiteral("/first clip.mp4"));
        QFile::copy(clip(), sources + QStringLiteral("/other/second.mp4"));
        // A file of the VOB name that the user owns.
        QFile own(sources + QStringLiteral("/makeisotemp0.vob"));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("mine");
        own.close();

        const QString line = QStringLiteral("***inputfileString*** -target pal-dvd -aspect 16:9 -y ");
        const BatchItem first = makeItem(line);
        first->sourcePath = FileRef(sources + QStringLiteral("/first clip.mp4"));
        makeItem(QString())->sourcePath = FileRef(sources + QStringLiteral("/other/second.mp4"));
        Properties::removeVOBFiles = c.removeVOBFiles;
        Properties::VOBAspectratio = QString::fromLatin1(c.aspectText);

        const QString iso = folder + QStringLiteral("/disc.iso");
        QFile::remove(iso);
        FFmpegEngine engine;
        engine.makeISO = true;
        engine.DVDPALNTSC = QStringLiteral("pal");
        engine.DVDSARForce = QString::fromLatin1(c.aspect);
        engine.DVDCHAPTERS = QStringLiteral("3");
        engine.dvdisoFileName = FileRef(iso);
        ASSERT_EQ(runJob(engine, first), Outcome::Succeeded) << first->terminalOutput().toStdString();

        const QString listing
            = TestSupport::runProgram(QStringLiteral("isoinfo"), { QStringLiteral("-l"), QStringLiteral("-i"), iso });
        EXPECT_TRUE(listing.contains(QStringLiteral("/VIDEO_TS/"))) << listing.toStdString();
        for (const char* file : { "VIDEO_TS.IFO", "VTS_01_0.IFO", "VTS_01_1.VOB" })
            EXPECT_TRUE(listing.contains(QString::fromLatin1(file))) << file;
        EXPECT_EQ(first->runSnapshot().Encoding_Progress, 100.0);
        EXPECT_TRUE(jobFoldersLeft().isEmpty()) << "the job removes its working folder";

        // Kept VOB files lie beside the first source, under free names.
        EXPECT_EQ(QFileInfo(sources + QStringLiteral("/makeisotemp0.vob")).size(), 4) << "the user's file stays";
        EXPECT_EQ(QFileInfo::exists(sources + QStringLiteral("/makeisotemp0_0.vob")), !c.removeVOBFiles);
        EXPECT_EQ(QFileInfo::exists(sources + QStringLiteral("/makeisotemp1.vob")), !c.removeVOBFiles);
        EXPECT_FALSE(QFileInfo::exists(sources + QStringLiteral("/other/makeisotemp1.vob")));
    }
}

TEST_F(SpecialJobs, AStoppedDiscImageEncodesNoFurtherItemAndLeavesNothing)
{
    // Read at the clip's own pace, so that the stop comes during the first item.
    const BatchItem first = makeItem(QStringLiteral("-re ***inputfileString*** -target pal-dvd -y "));
    const QString second = folder + QStringLiteral("/second.mp4");
    QFile::copy(clip(), second);
    makeItem(QString())->sourcePath = FileRef(second);
    Properties::removeVOBFiles = true;
    const QString iso = folder + QStringLiteral("/disc.iso");

    FFmpegEngine engine;
    engine.makeISO = true;
    engine.DVDPALNTSC = QStringLiteral("pal");
    engine.DVDSARForce = QStringLiteral("16:9");
    engine.dvdisoFileName = FileRef(iso);
    const Outcome outcome = runJob(engine, first, [&] {
        if (first->terminalOutput().contains(QStringLiteral("time=")))
            first->requestStop();
    });
    EXPECT_EQ(outcome, Outcome::Stopped);
    EXPECT_FALSE(engine.isReady());
    EXPECT_FALSE(first->terminalOutput().contains(second)) << "the second item is not encoded";
    EXPECT_FALSE(QFileInfo::exists(iso));
    EXPECT_TRUE(jobFoldersLeft().isEmpty());
}

TEST_F(SpecialJobs, AFailingDiscToolFailsTheJobWithItsOutput)
{
    if (!TestSupport::haveProgram(QStringLiteral("dvdauthor"))
        || !TestSupport::haveProgram(QStringLiteral("genisoimage")))
        GTEST_SKIP() << "dvdauthor or genisoimage is not installed";
    const char* const tools[] = { "dvdauthor", "genisoimage" };
    for (const char* tool : tools) {
        SCOPED_TRACE(tool);
        Properties::batchList.clear();
        qputenv("PATH", savedPath);
        failingTool(QString::fromLatin1(tool), QStringLiteral("%1 says: broken on purpose").arg(tool));
        const BatchItem first = makeItem(QStringLiteral("***inputfileString*** -target pal-dvd -y "));
        Properties::removeVOBFiles = true;

        // An image from an earlier job stays as it was.
        const QString iso = folder + QStringLiteral("/disc.iso");
        QFile earlier(iso);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier image");
        earlier.close();

        FFmpegEngine engine;
        engine.makeISO = true;
        engine.DVDPALNTSC = QStringLiteral("pal");
        engine.DVDSARForce = QStringLiteral("4:3");
        engine.dvdisoFileName = FileRef(iso);
        EXPECT_EQ(runJob(engine, first), Outcome::Failed);
        EXPECT_TRUE(engine.hasError());
        EXPECT_FALSE(engine.isReady());
        const QString terminal = first->terminalOutput();
        EXPECT_TRUE(terminal.contains(QStringLiteral("%1 says: broken on purpose").arg(tool)))
            << terminal.toStdString();
        EXPECT_TRUE(terminal.contains(QStringLiteral("%1 ended with exit status 3.").arg(tool)));
        EXPECT_EQ(QFileInfo(iso).size(), 13);
        EXPECT_TRUE(jobFoldersLeft().isEmpty());
        EXPECT_TRUE(QDir(folder).entryList({ QStringLiteral(".disc.iso*") }, QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(SpecialJobs, PreviewIsEncodedInTheTemporaryFolderAndHandedToThePlayer)
{
    // A stand-in player that notes its arguments and the size of the file.
    const QString record = folder + QStringLiteral("/played.txt");
    const QString player = TestSupport::writeScript(folder + QStringLiteral("/player"),
        QStringLiteral("for a in \"$@\"; do echo \"$a\"; done > %1\nfor a in \"$@\"; do f=\"$a\"; done\n"
                       "wc -c < \"$f\" >> %1\n")
            .arg(ShellWords::escape(record)));
    struct Case {
        const char* player;
        const char* options; // the player's options, one a line; null: nothing plays
    };
    const Case cases[] = {
        { "MPV", "--loop\n" },
        { "VLC", "--repeat\n--video-on-top\n" },
        { "QT", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        Properties::batchList.clear();
        QFile::remove(record);
        Properties::MPVFolder = FileRef(player);
        Properties::vlcFolder = FileRef(player);
        const BatchItem item = makePreviewItem();
        const QString previewFile = item->outputPreviewFile.path();
        FFmpegEngine engine;
        EXPECT_EQ(runPreview(engine, item, QString::fromLatin1(c.player)), Outcome::Succeeded);
        EXPECT_TRUE(engine.PreviewIsEncoded());
        EXPECT_TRUE(engine.PreviewIsStopped());
        EXPECT_FALSE(QFileInfo::exists(previewFile)) << "the preview file is removed after playing";
        const batchObject::RunSnapshot s = item->runSnapshot();
        EXPECT_EQ(s.status, batchObject::kStatusIdle);
        EXPECT_FALSE(s.IsConverting);

        QFile played(record);
        if (!c.options) {
            EXPECT_FALSE(played.exists());
            EXPECT_EQ(
                s.StatusText, QStringLiteral("QuickTime Player is not installed, so the preview cannot be shown."));
            continue;
        }
        ASSERT_TRUE(played.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(played.readAll());
        const QString expected = QString::fromLatin1(c.options) + previewFile + QLatin1Char('\n');
        EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
        EXPECT_GT(text.mid(expected.size()).trimmed().toLongLong(), 1000) << "the player got the encoded preview";
    }
}

TEST_F(SpecialJobs, APreviewWithoutItsPlayerEndsAtOnce)
{
    Properties::MPVFolder = FileRef(folder + QStringLiteral("/no-such-player"));
    const BatchItem item = makePreviewItem();
    FFmpegEngine engine;
    EXPECT_EQ(runPreview(engine, item, QStringLiteral("mpv")), Outcome::Succeeded);
    EXPECT_TRUE(engine.PreviewIsStopped()) << "the preview does not stay running";
    EXPECT_EQ(item->runSnapshot().StatusText, QStringLiteral("mpv is not installed, so the preview cannot be shown."));
    EXPECT_FALSE(QFileInfo::exists(item->outputPreviewFile.path()));
}

TEST_F(SpecialJobs, APreviewThatWasNotMadeEndsWithoutAPlayer)
{
    const QString record = folder + QStringLiteral("/played.txt");
    Properties::MPVFolder = FileRef(TestSupport::writeScript(
        folder + QStringLiteral("/player"), QStringLiteral("echo played > %1\n").arg(ShellWords::escape(record))));
    struct Case {
        const char* name;
        bool stopped; // a stop came before the encode
        bool failingMeasurement; // a stabilised item without video
        Outcome outcome;
    };
    const Case cases[] = {
        { "stopped before the encode", true, false, Outcome::Stopped },
        { "a measurement failed", false, true, Outcome::Failed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        const BatchItem item = makePreviewItem();
        if (c.stopped)
            item->status = batchObject::kStatusStopRequested;
        if (c.failingMeasurement) {
            item->sourcePath = FileRef(MediaClips::audioOnly());
            auto stabilisation = std::make_shared<FilterObject>();
            stabilisation->filterType = QStringLiteral("Video Stabilization");
            item->EncodeFilterObjects.push_back(stabilisation);
            item->encode_FFmpegCommandLine = QStringLiteral(" -i %1 -vf vidstabtransform=input=%2 -y %3")
                                                 .arg(ShellWords::escape(item->sourcePath.path()),
                                                     ShellWords::escape(EncodeFunctions::stabilisationFile(*item)),
                                                     ShellWords::escape(item->outputPreviewFile.path()));
        }
        FFmpegEngine engine;
        EXPECT_EQ(runPreview(engine, item, QStringLiteral("MPV")), c.outcome);
        EXPECT_TRUE(engine.PreviewIsEncoded());
        EXPECT_TRUE(engine.PreviewIsStopped()) << "the preview window does not wait for it";
        EXPECT_FALSE(QFileInfo::exists(record));
        const batchObject::RunSnapshot s = item->runSnapshot();
        EXPECT_EQ(s.StatusText, QStringLiteral("The preview was not made, so there is nothing to show."));
        EXPECT_EQ(s.status, batchObject::kStatusIdle);
    }
}

TEST(DashManifestArguments, MuxerSegmentsAndChunks)
{
    struct Case {
        const char* name;
        const char* files;
        bool webm;
        const char* minTimeMs;
        bool separateChunks;
        const char* expected;
    };
    const Case cases[] = {
        { "renditions and audio in one file each", "/o/a\\ 1.mp4***/o/b.mp4***/o/c.mp4", false, "Default", false,
            " -i /o/a\\ 1.mp4 -i /o/b.mp4 -i /o/c.mp4 -c copy -map 0 -map 1 -map 2 -f dash"
            " -adaptation_sets \"id=0,streams=0,1 id=1,streams=2\" -single_file 1 /d/s_manifest.mpd" },
        { "segment length in seconds, chunks named after the manifest", "/o/a.mp4***/o/b.mp4", false, "1500", true,
            " -i /o/a.mp4 -i /o/b.mp4 -c copy -map 0 -map 1 -f dash -adaptation_sets \"id=0,streams=0 id=1,streams=1\""
            " -seg_duration 1.5 -init_seg_name s_manifest-init-stream\\$RepresentationID\\$.\\$ext\\$"
            " -media_seg_name s_manifest-chunk-stream\\$RepresentationID\\$-\\$Number%05d\\$.\\$ext\\$"
            " /d/s_manifest.mpd" },
        { "WebM reads every file as a manifest input and keeps its own segments", "/o/a.webm***/o/b.webm", true, "2000",
            false,
            " -f webm_dash_manifest -i /o/a.webm -f webm_dash_manifest -i /o/b.webm -c copy -map 0 -map 1"
            " -f webm_dash_manifest -adaptation_sets \"id=0,streams=0 id=1,streams=1\" -single_file 1"
            " /d/s_manifest.mpd" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FFmpegEngine::dashManifestArguments(QString::fromUtf8(c.files), c.webm,
                      QString::fromUtf8(c.minTimeMs), c.separateChunks, QStringLiteral("/d/s_manifest.mpd")),
            QString::fromUtf8(c.expected));
    }
}

TEST(DiscToolOptions, ChaptersAndVideoFormat)
{
    const QString fiveMinutes = FFmpegEngine::dvdChapterOption(QStringLiteral("1"));
    EXPECT_TRUE(fiveMinutes.startsWith(QStringLiteral(" -c 0,0:05:00,0:10:00,0:15:00,")));
    EXPECT_TRUE(fiveMinutes.endsWith(QStringLiteral(",17:55:00,18:00:00")));
    EXPECT_EQ(fiveMinutes.count(QLatin1Char(',')) + 1, 217);
    const QString tenMinutes = FFmpegEngine::dvdChapterOption(QStringLiteral("2"));
    EXPECT_TRUE(tenMinutes.startsWith(QStringLiteral(" -c 0,0:10:00,0:20:00,0:30:00,")));
    EXPECT_EQ(tenMinutes.count(QLatin1Char(',')) + 1, 109);
    EXPECT_EQ(FFmpegEngine::dvdChapterOption(QStringLiteral("3")), QStringLiteral(" -c 0"));
    EXPECT_EQ(FFmpegEngine::dvdChapterOption(QString()), QString());

    struct Case {
        const char* palNtsc;
        const char* sar;
        const char* aspectText;
        const char* expected;
    };
    const Case cases[] = {
        { "pal", "16:9", "", "-v pal+16:9+nopanscan" },
        { "ntsc", "4:3", "16:9", "-v ntsc+4:3" },
        { "pal", "2.35:1", "", "-v pal+16:9" },
        { "ntsc", "Full Resolution", "16:9", "-v 16:9 -v ntsc" },
        { "pal", "Full Resolution", "", "-v pal" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.palNtsc) + " " + c.sar);
        EXPECT_EQ(FFmpegEngine::dvdFormatOption(
                      QString::fromLatin1(c.palNtsc), QString::fromLatin1(c.sar), QString::fromLatin1(c.aspectText)),
            QString::fromLatin1(c.expected));
    }
}

} // namespace
