// The poll actions of the jobs that do not end like an ordinary encode: a
// movie made of pictures, a DVD-video disc image and a preview in an outside
// player. Each job runs for real (ffmpeg, dvdauthor, genisoimage; a small
// script stands in for the player) and is driven by its engine's timers on
// the event loop, as in the program.

#include "core/Preferences.h"
#include "encode/runner/FFmpegEngine.h"
#include "encode/batch/MainEngine.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowFFmpegLog.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowPreview.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"
#include "support/NotificationsRecorder.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PollActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is not installed";
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        FormWindow::destroyAllInstances();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = TestSupport::scratchDir() + QStringLiteral("/PollActions-") + QString::fromLatin1(info->name());
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        Paths::setTemporaryRootOverride(folder + QStringLiteral("/tmp"));
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        Properties::KivosetLog.clear();
    }

    void TearDown() override
    {
        Paths::setTemporaryRootOverride(QString());
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
    }

    static QString clip()
    {
        return TestSupport::makeMedia(QStringLiteral("poll-actions-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=1", "-c:v", "libx264", "-g", "25", "-c:a", "aac", "-shortest" });
    }

    // Thirty numbered pictures, three seconds at ten a second.
    QString images()
    {
        const QString images = folder + QStringLiteral("/images");
        QDir().mkpath(images);
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=3",
                images + "/img%03d.png" });
        return images;
    }

    // An item of the batch list whose line is `line`; "CLIP" and "DIR" in it
    // stand for the clip and the test's folder.
    BatchItem addItem(QString line, const QString& output)
    {
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        item->EncodePresetName = QStringLiteral("Test Preset");
        item->PlayTime = QStringLiteral("00:00:01.00");
        item->sourcePath = FileRef(clip());
        item->destinationPath = FileRef(folder);
        item->outputFile = FileRef(output);
        item->encode_FFmpegCommandLine = line.replace(QStringLiteral("CLIP"), ShellWords::escape(clip()))
                                             .replace(QStringLiteral("DIR"), ShellWords::escape(folder));
        item->status = batchObject::kStatusQueued;
        Properties::batchList.append(item);
        return item;
    }

    // Starts the item's job as its starter would and returns its engine.
    static MainEngine* start(const BatchItem& item, const std::function<void(MainEngine&)>& describe)
    {
        auto* engine = new MainEngine;
        engine->batchNumber = Properties::batchList.indexOf(item);
        describe(*engine);
        item->Engine = ObjectRef::adopt(engine);
        engine->Initialize();
        return engine;
    }

    // Lets the engine's timers run until the engine has ended its job.
    static bool waitForEnd(const BatchItem& item, const MainEngine* engine)
    {
        return TestSupport::waitFor([&] { return item->Engine.get() != engine || !engine->isRunning(); }, 60000);
    }

    QString folder;
    NotificationsRecorder notifications;
    SystemActionsRecorder system;
    ScriptedDialogService dialogs;
};

// A movie made of pictures ends through its own poll action: on success the
// item is idle but never marked converted, "Ready" is posted and logged, the
// alert sounds and the "When finished" action follows; on failure the ffmpeg log window opens with the output,
// nothing is logged or posted and the partial movie goes when the preference
// asks for it; a stop waits for the runner and removes the partial movie as
// its own preference says. Every end gives back the job's place in the
// running count, and the item lets go of the engine.
TEST_F(PollActions, AnImageSequenceJobEndsThroughItsOwnPollAction)
{
    images();
    const char* const failingLine = " -framerate 15 -i DIR/images/img%03d.png -c:v mpeg4 -frames:v 2 -f mp4 -y "
                                    "DIR/movie.mp4 -map 9 -y DIR/second.mp4";
    // Real time, so that the stop comes while ffmpeg writes.
    const char* const slowLine = " -re -framerate 15 -i DIR/images/img%03d.png -c:v mpeg4 -f mp4 -y DIR/movie.mp4";
    enum class End { Success, Error, Cancel };
    struct Case {
        const char* name;
        const char* line;
        End end;
        bool deleteOutput; // the preference of that end
    };
    const Case cases[] = {
        { "success", " -framerate 15 -i DIR/images/img%03d.png -c:v mpeg4 -pix_fmt yuv420p -y DIR/movie.mp4",
            End::Success, true },
        { "failure, partial movie deleted", failingLine, End::Error, true },
        { "failure, partial movie kept", failingLine, End::Error, false },
        { "stop, partial movie deleted", slowLine, End::Cancel, true },
        { "stop, partial movie kept", slowLine, End::Cancel, false },
    };
    const QString movie = folder + QStringLiteral("/movie.mp4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        Properties::KivosetLog.clear();
        notifications.posts.clear();
        system.calls.clear();
        QFile::remove(movie);
        Preferences::shared().PrefDeleteTargetFileafterError = c.end == End::Error && c.deleteOutput;
        Preferences::shared().PrefDeleteTargetFile = c.end == End::Cancel && c.deleteOutput;
        Preferences::shared().PrefPlayNotification = true;
        const Integer runningBefore = Properties::BatchThreadCounter;
        const std::size_t logWindowsBefore = WindowFFmpegLog::openWindows().size();

        const BatchItem item = addItem(QString::fromLatin1(c.line), movie);
        item->ITM = true;
        item->IsConverted = true;
        MainEngine* engine = start(item, [](MainEngine& e) { e.ITM = true; });
        EXPECT_EQ(engine->mTimer->interval(), 250);
        EXPECT_EQ(Properties::BatchThreadCounter, runningBefore + 1);
        if (c.end == End::Cancel) {
            ASSERT_TRUE(TestSupport::waitFor([&] { return QFileInfo(movie).size() > 0; }, 30000));
            ASSERT_TRUE(item->requestStop());
        }
        ASSERT_TRUE(waitForEnd(item, engine)) << item->terminalOutput().toStdString();

        const batchObject::RunSnapshot run = item->runSnapshot();
        EXPECT_TRUE(item->Engine.isAbsent());
        EXPECT_EQ(run.status, batchObject::kStatusIdle);
        EXPECT_FALSE(run.IsConverting);
        EXPECT_FALSE(run.IsConverted);
        EXPECT_EQ(Properties::BatchThreadCounter, runningBefore);
        switch (c.end) {
        case End::Success:
            EXPECT_GT(QFileInfo(movie).size(), 0);
            EXPECT_TRUE(Properties::KivosetLog.contains(
                QStringLiteral("Ready processing images to move for ") + item->sourcePath.path()));
            EXPECT_EQ(notifications.posts, QStringList { QStringLiteral("Ready | movie.mp4 | ") + movie });
            // The "When finished" row of a fresh start shows the movie.
            EXPECT_EQ(system.calls, (QStringList { QStringLiteral("alert"), QStringLiteral("reveal ") + movie }));
            EXPECT_EQ(WindowFFmpegLog::openWindows().size(), logWindowsBefore);
            break;
        case End::Error:
            EXPECT_EQ(QFileInfo::exists(movie), !c.deleteOutput);
            EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("processing")));
            EXPECT_TRUE(notifications.posts.isEmpty());
            EXPECT_EQ(system.calls, QStringList { QStringLiteral("alert") });
            ASSERT_EQ(WindowFFmpegLog::openWindows().size(), logWindowsBefore + 1);
            EXPECT_EQ(WindowFFmpegLog::openWindows().back()->ffmpegErrorTxt.text(), item->terminalOutput());
            break;
        case End::Cancel:
            EXPECT_EQ(QFileInfo::exists(movie), !c.deleteOutput);
            EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("processing")));
            EXPECT_TRUE(notifications.posts.isEmpty());
            EXPECT_TRUE(system.calls.isEmpty());
            EXPECT_EQ(WindowFFmpegLog::openWindows().size(), logWindowsBefore);
            break;
        }
    }
}

// A disc image ends through its own poll action and leaves its idle engine
// in item 0, so that the item can be started again. Success logs and posts
// "Ready" and, as this system cannot burn discs, says where the image is when
// burning was asked for; a failing disc tool opens the ffmpeg log window; a
// stop waits for the runner and reports nothing. Every end closes the
// disc-image window and gives back the job's place in the running count.
TEST_F(PollActions, ADiscImageJobEndsThroughItsOwnPollAction)
{
    if (!TestSupport::haveProgram(QStringLiteral("dvdauthor"))
        || !TestSupport::haveProgram(QStringLiteral("genisoimage")))
        GTEST_SKIP() << "dvdauthor or genisoimage is not installed";
    const QByteArray savedPath = qgetenv("PATH");
    enum class End { Success, Error, Cancel };
    struct Case {
        const char* name;
        End end;
        bool burn;
    };
    const Case cases[] = {
        { "success, burning asked for", End::Success, true },
        { "success", End::Success, false },
        { "failing dvdauthor", End::Error, false },
        { "stop, burning asked for", End::Cancel, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        Properties::KivosetLog.clear();
        notifications.posts.clear();
        dialogs.clear();
        qputenv("PATH", savedPath);
        if (c.end == End::Error) {
            const QString bin = folder + QStringLiteral("/bin");
            QDir().mkpath(bin);
            TestSupport::writeScript(
                bin + QStringLiteral("/dvdauthor"), QStringLiteral("echo 'no disc today'\nexit 3\n"));
            qputenv("PATH", (bin + QLatin1Char(':')).toUtf8() + savedPath);
        }
        const QString iso = folder + QStringLiteral("/disc.iso");
        QFile::remove(iso);
        const QString line = QStringLiteral("***inputfileString*** -target pal-dvd -aspect 16:9 -y ");
        const BatchItem first = addItem(line, folder + QStringLiteral("/first.vob"));
        addItem(QString(), folder + QStringLiteral("/second.vob"));
        Properties::removeVOBFiles = true;
        Properties::isMakeISOorMerging = true;
        WindowMakeISO& tool = FormWindow::instance<WindowMakeISO>();
        tool.VideoDVDWriting.setValue(c.burn);
        tool.show();
        MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
        mainWindow.TimerBlockAnimation.setRunMode(TimerMode::Multiple);
        const Integer runningBefore = Properties::BatchThreadCounter;
        const std::size_t logWindowsBefore = WindowFFmpegLog::openWindows().size();

        MainEngine* engine = start(first, [&](MainEngine& e) {
            e.makeISO = true;
            e.DVDPALNTSC = QStringLiteral("pal");
            e.DVDSARForce = QStringLiteral("16:9");
            e.dvdisoFileName = FileRef(iso);
            for (const BatchItem& each : Properties::batchList)
                e.AllSourceFiles.append(each->sourcePath);
        });
        EXPECT_EQ(engine->mTimer->interval(), 500);
        EXPECT_EQ(Properties::BatchThreadCounter, runningBefore + 1);
        if (c.end == End::Cancel) {
            ASSERT_TRUE(
                TestSupport::waitFor([&] { return first->currentStatus() == batchObject::kStatusEncoding; }, 30000));
            ASSERT_TRUE(first->requestStop());
        }
        ASSERT_TRUE(waitForEnd(first, engine)) << first->terminalOutput().toStdString();

        // The idle engine stays; its timers are off.
        EXPECT_EQ(first->Engine.get(), engine);
        EXPECT_FALSE(engine->isRunning());
        EXPECT_FALSE(MainEngine::hasRunningEngine(*first));
        EXPECT_FALSE(engine->mTimer->isActive());
        EXPECT_FALSE(engine->mClockTimer->isActive());
        const batchObject::RunSnapshot run = first->runSnapshot();
        EXPECT_EQ(run.status, batchObject::kStatusIdle);
        EXPECT_FALSE(run.IsConverting);
        EXPECT_EQ(Properties::BatchThreadCounter, runningBefore);
        EXPECT_FALSE(Properties::isMakeISOorMerging);
        EXPECT_FALSE(tool.shown());
        EXPECT_EQ(mainWindow.TimerBlockAnimation.RunMode(), TimerMode::Off);
        EXPECT_TRUE(mainWindow.ToolbarItemEnabled.value(QStringLiteral("Convert"), false));

        if (c.end == End::Cancel) {
            EXPECT_FALSE(QFileInfo::exists(iso));
            EXPECT_FALSE(run.IsConverted);
            EXPECT_EQ(WindowFFmpegLog::openWindows().size(), logWindowsBefore);
            EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("processing")));
            EXPECT_TRUE(notifications.posts.isEmpty());
            EXPECT_TRUE(dialogs.messages().isEmpty());
            continue;
        }
        if (c.end == End::Error) {
            EXPECT_FALSE(QFileInfo::exists(iso));
            EXPECT_FALSE(run.IsConverted);
            ASSERT_EQ(WindowFFmpegLog::openWindows().size(), logWindowsBefore + 1);
            EXPECT_TRUE(
                WindowFFmpegLog::openWindows().back()->ffmpegErrorTxt.text().contains(QStringLiteral("no disc today")));
            EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("processing")));
            EXPECT_TRUE(notifications.posts.isEmpty());
            continue;
        }
        EXPECT_GT(QFileInfo(iso).size(), 0);
        EXPECT_EQ(tool.MakeIsoProgressBar.Value(), 100);
        EXPECT_TRUE(Properties::KivosetLog.contains(
            QStringLiteral("Ready processing to DVD ISO for ") + first->sourcePath.path()));
        EXPECT_EQ(notifications.posts.size(), 1);
        EXPECT_TRUE(notifications.posts.value(0).startsWith(QStringLiteral("Ready | ")));
        EXPECT_EQ(WindowFFmpegLog::openWindows().size(), logWindowsBefore);
        // No disc burning on this system, asked for or not: the finished
        // image is revealed, without a message.
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_TRUE(system.calls.contains(QStringLiteral("reveal ") + iso));
    }
    qputenv("PATH", savedPath);
}

// The preview in an outside player lasts as long as the player runs: the
// engine holds the item while the stand-in player plays, and the end puts
// the item back to idle, every preview button back to "Preview", hides the
// preview progress and drops the engine. A preview whose encode fails ends
// as well. Previews do not count as running jobs.
TEST_F(PollActions, APreviewEndsWhenItsPlayerHasEnded)
{
    const QString endFile = folder + QStringLiteral("/end-player");
    // Plays until the test lets it end.
    const QString player = TestSupport::writeScript(folder + QStringLiteral("/player"),
        QStringLiteral("while [ ! -e %1 ]; do sleep 0.05; done\n").arg(ShellWords::escape(endFile)));
    Properties::MPVFolder = FileRef(player);
    struct Case {
        const char* name;
        const char* line;
        bool plays;
    };
    const Case cases[] = {
        { "player ends", " -i CLIP -c:v mpeg4 -c:a aac -y PREVIEW", true },
        { "encode fails", " -i CLIP -map 9 -y PREVIEW", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        QFile::remove(endFile);
        const QString previewFile = Paths::temporaryFolder() + QStringLiteral("/previewtemp0_out.mp4");
        const BatchItem item
            = addItem(QString::fromLatin1(c.line).replace(QStringLiteral("PREVIEW"), ShellWords::escape(previewFile)),
                folder + QStringLiteral("/out.mp4"));
        item->outputPreviewFile = FileRef(previewFile);
        item->isPreview = true;
        auto* colour = new WindowColorAdjustments;
        item->ColorAdjustmentWindow = ObjectRef::adopt(colour);
        WindowPreview& previewWindow = FormWindow::instance<WindowPreview>();
        for (PushButton* button : { &colour->ButtonPreview, &previewWindow.PushButtonPreview,
                 &FormWindow::instance<WindowCropping>().ButtonPreview })
            button->setCaption(QStringLiteral("Stop"));
        previewWindow.ProgressBar1.setVisible(true);
        previewWindow.ProgressBar1.setEnabled(true);

        MainEngine* engine = start(item, [](MainEngine& e) {
            e.preview = true;
            e.previewPlayer = QStringLiteral("MPV");
        });
        EXPECT_EQ(engine->mTimer->interval(), 500);
        EXPECT_EQ(engine->mClockTimer, nullptr);
        EXPECT_EQ(Properties::BatchThreadCounter, 0);
        if (c.plays) {
            ASSERT_TRUE(TestSupport::waitFor([&] { return !previewWindow.ProgressBar1.visible(); }, 30000));
            // Playing: a few more ticks change nothing.
            TestSupport::waitFor([] { return false; }, 1200);
            EXPECT_EQ(item->Engine.get(), engine);
            EXPECT_EQ(previewWindow.PushButtonPreview.caption(), QStringLiteral("Stop"));
            QFile end(endFile);
            ASSERT_TRUE(end.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(TestSupport::waitFor([&] { return item->Engine.isAbsent(); }, 30000));

        const batchObject::RunSnapshot run = item->runSnapshot();
        EXPECT_EQ(run.status, batchObject::kStatusIdle);
        EXPECT_FALSE(run.IsConverting);
        EXPECT_FALSE(item->withRunLock([](const batchObject& it) { return it.isPreview; }));
        for (const PushButton* button : { &colour->ButtonPreview, &previewWindow.PushButtonPreview,
                 &FormWindow::instance<WindowCropping>().ButtonPreview })
            EXPECT_EQ(button->caption(), QStringLiteral("Preview")) << button->name().toStdString();
        EXPECT_FALSE(previewWindow.ProgressBar1.visible());
        EXPECT_FALSE(previewWindow.ProgressBar1.enabled());
        EXPECT_EQ(Properties::BatchThreadCounter, 0);
    }
}

// QuickTime Player counts as open while a process of that name runs; this
// system has none of its own, so a stand-in program carries the name. A
// QuickTime preview, which cannot be shown here, ends at once and leaves a
// file of the player's copy name in the output folder alone.
TEST_F(PollActions, QuickTimePlayerIsLookedForInTheProcessList)
{
    MainEngine engine;
    EXPECT_FALSE(engine.CheckIfQTPLRunning());
    const QString standIn
        = TestSupport::writeScript(folder + QStringLiteral("/QuickTime Player"), QStringLiteral("sleep 30\n"));
    Process running;
    Command command;
    command.program = standIn;
    ASSERT_TRUE(running.start(command, Process::Output::Merged, Process::Input::None));
    EXPECT_TRUE(TestSupport::waitFor([&] { return engine.CheckIfQTPLRunning(); }, 5000));
    running.stop();
    EXPECT_FALSE(engine.CheckIfQTPLRunning());

    const QString usersFile = folder + QStringLiteral("/qtfile.mp4");
    QFile own(usersFile);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    const QString previewFile = Paths::temporaryFolder() + QStringLiteral("/previewtemp0_out.mp4");
    const BatchItem item
        = addItem(QStringLiteral(" -i CLIP -c:v mpeg4 -c:a aac -y ") + ShellWords::escape(previewFile), usersFile);
    item->outputPreviewFile = FileRef(previewFile);
    item->isPreview = true;
    start(item, [](MainEngine& e) {
        e.preview = true;
        e.previewPlayer = QStringLiteral("QT");
    });
    ASSERT_TRUE(TestSupport::waitFor([&] { return item->Engine.isAbsent(); }, 30000));
    EXPECT_FALSE(item->withRunLock([](const batchObject& it) { return it.isPreview; }));
    EXPECT_EQ(QFileInfo(usersFile).size(), 4);
}

} // namespace
