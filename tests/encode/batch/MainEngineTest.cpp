// The batch engine with the real ffmpeg on small lavfi clips: a job's three
// ends (success, error, cancel) with what each leaves in the item, the logs,
// the notifications and the system actions; the running-job count of two
// jobs; the clock texts; and the clean-up of a run's pass logs.

#include "encode/support/EncodeTestFixture.h"

#include "encode/runner/FFmpegEngine.h"
#include "encode/batch/MainEngine.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowFFmpegLog.h"
#include "forms/tools/WindowwatchFolder.h"
#include "support/NotificationsRecorder.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

class Engine : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is not installed";
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        Preferences::shared().PrefEnableWatchFolder = true;
    }

    void TearDown() override
    {
        // Jobs still running are stopped and waited for.
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (auto* engine = item->Engine.as<MainEngine>(); engine && engine->runner()) {
                engine->runner()->Kill();
                engine->runner()->wait();
            }
        }
        EncodeTest::TearDown();
    }

    static QString clip()
    {
        return TestSupport::makeMedia(QStringLiteral("engine-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" });
    }

    // An item whose command line is `line`, with "SRC" and "OUT" standing for
    // the escaped source and output paths.
    BatchItem addJob(const QString& source, const QString& outputName, QString line)
    {
        BatchItem item = addItem();
        item->sourcePath = FileRef(source);
        item->outputFile = FileRef(folder + QStringLiteral("/out/") + outputName);
        item->PlayTime = QStringLiteral("00:00:01.00");
        item->newTerminalWindows = ObjectRef::adopt(new TerminalWindow);
        item->encode_FFmpegCommandLine
            = line.replace(QStringLiteral("SRC"), ShellWords::escape(source))
                  .replace(QStringLiteral("OUT"), ShellWords::escape(item->outputFile.path()));
        item->status = batchObject::kStatusQueued;
        return item;
    }

    // A job of 30 seconds at real-time pace, so that it still runs when a
    // test stops it.
    BatchItem addLongJob(const QString& outputName)
    {
        return addJob(clip(), outputName,
            QStringLiteral("-y -re -f lavfi -i testsrc2=size=160x120:rate=25:duration=30 -c:v mpeg4 -f matroska OUT"));
    }

    // Starts the item's job the way the batch scheduler does.
    static MainEngine& start(const BatchItem& item)
    {
        auto* engine = new MainEngine;
        engine->batchNumber = Properties::batchList.indexOf(item);
        item->Engine = ObjectRef::adopt(engine);
        engine->Initialize();
        return *engine;
    }

    // Lets the event loop run until the item's engine has ended its job.
    static bool waitForEnd(const BatchItem& item)
    {
        return TestSupport::waitFor([&] { return item->Engine.isAbsent(); }, 60000);
    }

    static bool waitForOutput(const BatchItem& item)
    {
        return TestSupport::waitFor(
            [&] { return QFileInfo(item->outputFile.path()).size() > 0 && item->runSnapshot().Encoding_Progress > 0; },
            30000);
    }

    static QString terminalScreen(const BatchItem& item)
    {
        return item->newTerminalWindows.as<TerminalWindow>()->TerminalScreen.text();
    }

    static QString watchFolderLog() { return FormWindow::instance<WindowwatchFolder>().WatchFolderLogArea.text(); }

    SystemActionsRecorder system;
    NotificationsRecorder notifications;
    ScriptedDialogService dialogs;
};

TEST_F(Engine, ASuccessFinishesTheItemAndRunsTheSuccessStepsInOrder)
{
    Preferences& prefs = Preferences::shared();
    prefs.PrefSendtoTrash = true;
    prefs.PrefAddToiTunes = true;
    prefs.PrefPlayNotification = true;
    prefs.PrefAfterFinished = 1; // "Show Converted File"
    const BatchItem item
        = addJob(clip(), QStringLiteral("done.mp4"), QStringLiteral("-y -i SRC -c:v mpeg4 -c:a aac OUT"));
    const QString output = item->outputFile.path();
    const QString transforms = EncodeFunctions::stabilisationFile(*item);
    QFile(transforms).open(QIODevice::WriteOnly);

    start(item);
    EXPECT_EQ(Properties::BatchThreadCounter, 1);
    EXPECT_TRUE(item->isConverting());
    ASSERT_TRUE(waitForEnd(item));

    const batchObject::RunSnapshot run = item->runSnapshot();
    EXPECT_EQ(run.status, batchObject::kStatusIdle);
    EXPECT_FALSE(run.IsConverting);
    EXPECT_TRUE(run.IsConverted);
    EXPECT_EQ(run.Encoding_Progress, 100);
    // The row keeps the outcome.
    EXPECT_EQ(run.StatusText, "Ready");
    EXPECT_EQ(Properties::BatchThreadCounter, 0);
    EXPECT_GT(QFileInfo(output).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(transforms));
    EXPECT_EQ(terminalScreen(item), item->terminalOutput());
    // Music library, sound, Trash, then the after-finish action.
    EXPECT_EQ(system.calls, QStringList({ "music " + output, "sound", "trash " + clip(), "reveal " + output }));
    // "Ready" is posted whatever the notification preference says.
    EXPECT_EQ(notifications.posts, QStringList({ "Ready | done.mp4 | " + output }));
    EXPECT_TRUE(Properties::KivosetLog.contains(" --- Ready processing " + clip() + "\n"));
    EXPECT_TRUE(watchFolderLog().endsWith("  -  " + clip() + "\nFinished Encoding to " + output + "\n\n"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Engine, AFailedRunShowsItsAdviceAndLogButNeverTrashesTheSource)
{
    // ffmpeg cannot read an empty subtitle file: "<path>.srt: Invalid data
    // found when processing input", one of the texts with advice.
    const QString subtitles = folder + QStringLiteral("/src/empty.srt");
    QFile(subtitles).open(QIODevice::WriteOnly);
    Preferences& prefs = Preferences::shared();
    prefs.PrefSendtoTrash = true;
    prefs.PrefAfterFinished = 1;
    prefs.PrefNotifications = 2; // "When finished, canceled and errors"
    const BatchItem item = addJob(subtitles, QStringLiteral("failed.mkv"), QStringLiteral("-y -i SRC OUT"));

    start(item);
    ASSERT_TRUE(waitForEnd(item));

    const batchObject::RunSnapshot run = item->runSnapshot();
    EXPECT_EQ(run.status, batchObject::kStatusIdle);
    EXPECT_FALSE(run.IsConverting);
    EXPECT_FALSE(run.IsConverted);
    EXPECT_EQ(Properties::BatchThreadCounter, 0);
    EXPECT_EQ(dialogs.messages(),
        QStringList({ "'FFmpeg found invalid data in SRT file.\n\nMake sure the first line starts with '1'.\n\n"
                      "Example:\n1\n00:00:14,000 --> 00:00:16,000\nThe first Subtitle." }));
    const std::vector<WindowFFmpegLog*> logWindows = WindowFFmpegLog::openWindows();
    ASSERT_EQ(logWindows.size(), 1u);
    EXPECT_EQ(logWindows.front()->ffmpegErrorTxt.text(), item->terminalOutput());
    EXPECT_TRUE(logWindows.front()->ffmpegErrorTxt.text().contains("Invalid data found when processing input"));
    // The row shows the error's line, and the log opens at that line.
    const QString errorLine = item->terminalOutput()
                                  .mid(logWindows.front()->errorPosition)
                                  .section(QLatin1Char('\n'), 0, 0)
                                  .trimmed();
    EXPECT_TRUE(errorLine.endsWith("empty.srt: Invalid data found when processing input")) << errorLine.toStdString();
    EXPECT_EQ(run.StatusText, "Error: " + errorLine);
    // No Trash, no after-finish action after a failure.
    EXPECT_TRUE(system.calls.isEmpty()) << system.calls.join(", ").toStdString();
    EXPECT_EQ(notifications.posts, QStringList({ "Error | failed.mkv | " + item->outputFile.path() }));
    EXPECT_TRUE(Properties::KivosetLog.contains(" --- Error processing " + subtitles + "\n"));
    EXPECT_TRUE(watchFolderLog().endsWith("Error encoding.\n\n"));
}

TEST_F(Engine, AFailureNeverDeletesAFileTheRunDidNotWrite)
{
    // ffmpeg refuses to overwrite (-n) and fails; the file is the user's.
    Preferences::shared().PrefDeleteTargetFileafterError = true;
    const BatchItem item = addJob(clip(), QStringLiteral("users.mp4"), QStringLiteral("-n -i SRC -c:v mpeg4 OUT"));
    QFile users(item->outputFile.path());
    ASSERT_TRUE(users.open(QIODevice::WriteOnly));
    users.write("the user's own file");
    users.close();

    start(item);
    ASSERT_TRUE(waitForEnd(item));

    EXPECT_FALSE(item->runSnapshot().IsConverted);
    ASSERT_TRUE(users.open(QIODevice::ReadOnly));
    EXPECT_EQ(users.readAll(), QByteArray("the user's own file"));
}

TEST_F(Engine, ACancelWaitsForTheRunnerAndRemovesThePartialOutputAsAsked)
{
    struct Case {
        const char* name;
        bool deleteTarget;
        Integer notificationRow;
        bool notified;
    };
    const Case cases[] = {
        { "delete, notify on cancel", true, 1, true },
        { "keep, notify only when finished", false, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::shared().PrefDeleteTargetFile = c.deleteTarget;
        Preferences::shared().PrefNotifications = c.notificationRow;
        Preferences::shared().PrefSendtoTrash = true;
        notifications.posts.clear();
        const BatchItem item = addLongJob(QStringLiteral("stopped %1.mkv").arg(c.deleteTarget));
        MainEngine& engine = start(item);
        ASSERT_TRUE(waitForOutput(item));

        item->requestStop();
        ASSERT_TRUE(waitForEnd(item));

        // The runner had ended before the item was let go.
        EXPECT_EQ(engine.runner(), nullptr);
        const batchObject::RunSnapshot run = item->runSnapshot();
        EXPECT_EQ(run.status, batchObject::kStatusIdle);
        EXPECT_FALSE(run.IsConverting);
        EXPECT_FALSE(run.IsConverted);
        EXPECT_EQ(run.StatusText, "Encoding cancelled by user.");
        EXPECT_EQ(Properties::BatchThreadCounter, 0);
        EXPECT_EQ(QFileInfo::exists(item->outputFile.path()), !c.deleteTarget);
        EXPECT_EQ(notifications.posts.size(), c.notified ? 1 : 0);
        if (c.notified)
            EXPECT_TRUE(notifications.posts.front().startsWith("Canceled | "));
        EXPECT_TRUE(Properties::KivosetLog.contains(" --- Cancelled processing " + clip() + "\n"));
        EXPECT_TRUE(watchFolderLog().endsWith("Encoding cancelled by user.\n\n"));
        EXPECT_TRUE(system.calls.isEmpty());
    }
}

TEST_F(Engine, TheRunningCountAndTheMainWindowFollowEachJob)
{
    // The drop-zone page is shown: the right-hand panel shows the progress
    // while a job runs, and the welcome page once none does.
    MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
    mainWindow.PagePanelMainWindow.setPanelIndex(4);
    const auto convertPicture = [&] { return mainWindow.ToolbarItemPictures.value("Convert").value(0); };
    const BatchItem first = addLongJob(QStringLiteral("first.mkv"));
    const BatchItem second = addLongJob(QStringLiteral("second.mkv"));
    MainEngine& firstEngine = start(first);
    start(second);
    EXPECT_EQ(Properties::BatchThreadCounter, 2);
    // The item's run state tells the starters and the compilers that its
    // engine runs, until the job has ended.
    EXPECT_TRUE(first->runSnapshot().engineRunning);
    EXPECT_TRUE(second->runSnapshot().engineRunning);
    EXPECT_EQ(convertPicture(), "TBstop16");
    ASSERT_TRUE(waitForOutput(first));

    first->requestStop();
    ASSERT_TRUE(waitForEnd(first));
    EXPECT_EQ(Properties::BatchThreadCounter, 1);
    EXPECT_FALSE(first->runSnapshot().engineRunning);
    EXPECT_TRUE(second->runSnapshot().engineRunning);
    EXPECT_TRUE(second->isConverting());
    EXPECT_EQ(convertPicture(), "TBstop16");
    EXPECT_EQ(mainWindow.PagePanelRight.panelIndex(), 2);
    // A closing step run again does not count the job twice.
    firstEngine.closingStep(4, MainEngine::JobEnd::Cancel);
    EXPECT_EQ(Properties::BatchThreadCounter, 1);

    second->requestStop();
    ASSERT_TRUE(waitForEnd(second));
    EXPECT_EQ(Properties::BatchThreadCounter, 0);
    EXPECT_EQ(convertPicture(), "TBplay16");
    EXPECT_EQ(mainWindow.PagePanelRight.panelIndex(), 0);
}

TEST_F(Engine, TheSchedulerStartsNoMoreJobsThanThePreferenceAllows)
{
    Preferences::shared().PrefMaxBatchThreads = 0; // row "1"
    const QString line = QStringLiteral("-y -i SRC -c:v mpeg4 -c:a aac OUT");
    const BatchItem first = addJob(clip(), QStringLiteral("first.mp4"), line);
    const BatchItem second = addJob(clip(), QStringLiteral("second.mp4"), line);
    MainEngine::installBatchScheduler();

    Integer mostRunning = 0;
    int mostConverting = 0;
    const bool bothDone = TestSupport::waitFor(
        [&] {
            mostRunning = std::max(mostRunning, Properties::BatchThreadCounter);
            mostConverting = std::max(mostConverting, int(first->isConverting()) + int(second->isConverting()));
            return first->runSnapshot().IsConverted && second->runSnapshot().IsConverted;
        },
        60000);

    ASSERT_TRUE(bothDone);
    EXPECT_EQ(mostRunning, 1);
    EXPECT_EQ(mostConverting, 1);
    EXPECT_EQ(Properties::BatchThreadCounter, 0);
    EXPECT_TRUE(first->Engine.isAbsent());
    EXPECT_TRUE(second->Engine.isAbsent());
}

TEST(EngineClock, ElapsedAndRemainingTimeTexts)
{
    struct Case {
        Integer elapsedSeconds;
        Double progressPercent;
        Double durationSeconds;
        const char* elapsed;
        const char* remaining;
    };
    const Case cases[] = {
        { 1, 0, 120, "00:01", "" }, // no progress yet
        { 3599, 50, 120, "59:59", " (-59:59)" }, { 3600, 50, 120, "01:00:00", " (-01:00:00)" },
        { 360000, 50, 120, "100:00:00", " (-100:00:00)" }, { 30, 10, 120, "00:30", " (-04:30)" },
        { 600, 1, 120, "10:00", " (-16:30:00)" }, { 600, 0.99, 120, "10:00", "" },
        { 600, 100, 120, "10:00", " (-00:00)" }, { 600, 100.5, 120, "10:00", "" },
        { 30, 10, 0, "00:30", "" }, // no duration
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsedSeconds);
        SCOPED_TRACE(c.progressPercent);
        EXPECT_EQ(MainEngine::elapsedTimeText(c.elapsedSeconds), QString::fromLatin1(c.elapsed));
        EXPECT_EQ(MainEngine::remainingTimeText(c.elapsedSeconds, c.progressPercent, c.durationSeconds),
            QString::fromLatin1(c.remaining));
    }
    EXPECT_EQ(MainEngine::SecondsToTime(3723.9, false), "01:02:03");
    EXPECT_EQ(MainEngine::SecondsToTime(3723.9, true), "01\\:02\\:03");
    EXPECT_EQ(MainEngine::SecondsToTime(5, false), "00:00:05");
    EXPECT_DOUBLE_EQ(MainEngine::TimeToMinutes("01:02:03.50"), 3723.5);
    EXPECT_DOUBLE_EQ(MainEngine::TimeToMinutes("90"), 90);
    EXPECT_DOUBLE_EQ(MainEngine::TimeToMinutes(""), 0);
}

TEST_F(EncodeTest, PassLogCleanUpRemovesOnlyThisOutputsOwnFiles)
{
    const FileRef output(folder + QStringLiteral("/out/movie \"1\" $x.mp4"));
    const FileRef longerName(folder + QStringLiteral("/out/movie \"1\" $x.mp4.mp4"));
    const QString own = EncodeFunctions::passLogFileNamePrefix(output);
    const QString other = EncodeFunctions::passLogFileNamePrefix(longerName);
    const QStringList ownFiles = { own + "-0.log", own + "-0.log.mbtree", own + "-0.log.temp" };
    const QStringList keptFiles
        = { other + "-0.log", other + "-0.log.mbtree", "notes.log", "x264.mbtree", own + "-0.log.keep" };
    for (const QString& name : ownFiles + keptFiles) {
        QFile file(folder + "/out/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    MainEngine engine;
    engine.removeTempFiles(output);

    for (const QString& name : ownFiles)
        EXPECT_FALSE(QFileInfo::exists(folder + "/out/" + name)) << name.toStdString();
    for (const QString& name : keptFiles)
        EXPECT_TRUE(QFileInfo::exists(folder + "/out/" + name)) << name.toStdString();
}

} // namespace
