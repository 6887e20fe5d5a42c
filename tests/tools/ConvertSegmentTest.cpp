// The toolbar's Convert segment with the real engine on lavfi clips: start
// all and stop all by status, image items left alone, the pause that freezes
// a running encode and the resume that lets it finish, a stop while paused,
// and the pause flag after the last encode.

#include "encode/commandline/FakeCompilers.h"
#include "encode/support/EncodeTestFixture.h"

#include "encode/batch/MainEngine.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/AudioObject.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "tools/MainToolbar.h"
#include "tools/TerminationQuit.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>

using namespace MainToolbar;

namespace {

class ConvertSegment : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is not installed";
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        compilers.pieces = { { "video", " -c:v mpeg4" }, { "audio", " -c:a aac" } };
        compilers.install();
        MainEngine::installBatchScheduler();
        mainWindow().show();
        Preferences::shared().PrefMaxBatchThreads = 1; // two at a time
    }

    void TearDown() override
    {
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (auto* engine = item->Engine.as<MainEngine>(); engine && engine->runner()) {
                engine->runner()->Resume();
                engine->runner()->Kill();
                engine->runner()->wait();
            }
        }
        EncodeTest::TearDown();
    }

    static MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    static QString longClip()
    {
        return TestSupport::makeMedia(QStringLiteral("convert-long-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=30", "-c:v", "mpeg4" });
    }
    static QString shortClip()
    {
        return TestSupport::makeMedia(QStringLiteral("convert-short-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-c:v", "mpeg4" });
    }

    // An idle item; `seconds` long when run at real-time pace.
    BatchItem addClip(const QString& name, bool longJob)
    {
        BatchItem item = addItem(name + QStringLiteral(".mp4"));
        item->sourcePath = FileRef(longJob ? longClip() : shortClip());
        item->outputFile = FileRef(folder + QStringLiteral("/out/") + name + QStringLiteral(".mp4"));
        item->PlayTime = longJob ? QStringLiteral("00:00:30.00") : QStringLiteral("00:00:01.00");
        item->EncodePreset = QStringLiteral("MOV Container [.mov]");
        mainWindow().populateBatchListbox();
        return item;
    }

    // Queues every item through the segment and runs the scheduler until
    // `item` encodes.
    void startAllAndWaitFor(const BatchItem& item)
    {
        ConvertSegmentAction(0);
        MainEngine::BatchHandlerTimerAction();
        ASSERT_TRUE(TestSupport::waitFor([&] { return item->runSnapshot().Encoding_Progress > 0; }, 30000));
    }

    static bool waitForEnd(const BatchItem& item, int ms = 60000)
    {
        return TestSupport::waitFor([&] { return item->Engine.isAbsent() && !item->isConverting(); }, ms);
    }

    // Lets the event loop run for `ms` milliseconds.
    static void runFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        TestSupport::waitFor([&] { return clock.elapsed() >= ms; }, ms + 5000);
    }

    static qint64 processGroupOf(const BatchItem& item)
    {
        auto* engine = item->Engine.as<MainEngine>();
        return engine && engine->runner() ? engine->runner()->FFmpegPID().toLongLong() : 0;
    }

    static QList<Integer> statuses()
    {
        QList<Integer> list;
        for (const BatchItem& item : std::as_const(Properties::batchList))
            list << item->currentStatus();
        return list;
    }

    QString picture(int segment) { return mainWindow().ToolbarItemPictures.value("Convert").value(segment); }

    FakeCompilers compilers;
    ScriptedDialogService dialogs;
    SystemActionsRecorder system;
};

} // namespace

TEST_F(ConvertSegment, PauseFreezesTheEncodeAndResumeLetsItFinish)
{
    compilers.pieces["video"] = QStringLiteral(" -filter:v realtime=speed=6 -c:v mpeg4");
    const BatchItem item = addClip(QStringLiteral("paused"), true);
    startAllAndWaitFor(item);

    ConvertSegmentAction(1);
    EXPECT_TRUE(Properties::isPaused);
    EXPECT_EQ(picture(1), "TBplay16");
    // Give ffmpeg a moment to stop inside its current write, then watch.
    runFor(300);
    const Double frozenAt = item->runSnapshot().Encoding_Progress;
    const qint64 frozenSize = QFileInfo(item->outputFile.path()).size();
    runFor(2000);
    EXPECT_EQ(item->runSnapshot().Encoding_Progress, frozenAt);
    EXPECT_EQ(QFileInfo(item->outputFile.path()).size(), frozenSize);
    EXPECT_TRUE(item->isConverting());

    ConvertSegmentAction(1);
    EXPECT_FALSE(Properties::isPaused);
    EXPECT_EQ(picture(1), "TBpause16");
    ASSERT_TRUE(waitForEnd(item));
    EXPECT_TRUE(item->runSnapshot().IsConverted);
    EXPECT_TRUE(Properties::KivosetLog.contains(" --- Ready processing "));
}

TEST_F(ConvertSegment, StopWhilePausedEndsTheEncodeAsCancelledAndLeavesNoProcess)
{
    compilers.pieces["video"] = QStringLiteral(" -filter:v realtime -c:v mpeg4");
    const BatchItem item = addClip(QStringLiteral("stopped"), true);
    startAllAndWaitFor(item);
    const qint64 group = processGroupOf(item);
    ASSERT_GT(group, 0);

    ConvertSegmentAction(1);
    ASSERT_TRUE(Properties::isPaused);
    runFor(200);

    ConvertSegmentAction(0); // something converts: stop everything
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusStopRequested);
    ASSERT_TRUE(waitForEnd(item, 20000));
    EXPECT_FALSE(item->runSnapshot().IsConverted);
    EXPECT_TRUE(Properties::KivosetLog.contains(" --- Cancelled processing " + longClip() + "\n"));
    // Nothing of the paused ffmpeg's process group is left.
    EXPECT_TRUE(TestSupport::waitFor([&] { return ::kill(pid_t(-group), 0) != 0 && errno == ESRCH; }, 10000));
    // With the last encode gone the next click pauses again, and the segment
    // shows the pause picture.
    EXPECT_FALSE(Properties::isPaused);
    EXPECT_EQ(picture(0), "TBplay16");
    EXPECT_EQ(picture(1), "TBpause16");
}

// A termination signal with one encode paused and one queued: no question,
// the paused encode is resumed and stopped as Cancel stops it (its output
// removed, the preference being on), the queued one never starts, and the
// program is told to exit once the closing steps have run.
TEST_F(ConvertSegment, TerminationStopsEveryJobCleansUpAndExits)
{
    Preferences::shared().PrefMaxBatchThreads = 0; // one at a time
    ASSERT_TRUE(Preferences::shared().PrefDeleteTargetFile);
    compilers.pieces["video"] = QStringLiteral(" -filter:v realtime -c:v mpeg4");
    const BatchItem running = addClip(QStringLiteral("running"), true);
    const BatchItem queued = addClip(QStringLiteral("queued"), false);
    startAllAndWaitFor(running);
    ASSERT_EQ(queued->currentStatus(), batchObject::kStatusQueued);
    const qint64 group = processGroupOf(running);
    ASSERT_GT(group, 0);
    ConvertSegmentAction(1);
    ASSERT_TRUE(Properties::isPaused);

    int exits = 0;
    TerminationQuit::begin([&exits] { ++exits; });
    EXPECT_TRUE(TerminationQuit::inProgress());
    ASSERT_TRUE(TestSupport::waitFor([&] { return exits > 0; }, 60000));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(statuses(), (QList<Integer> { batchObject::kStatusIdle, batchObject::kStatusIdle }));
    EXPECT_TRUE(running->Engine.isAbsent());
    EXPECT_TRUE(queued->Engine.isAbsent());
    EXPECT_FALSE(running->runSnapshot().IsConverted);
    EXPECT_FALSE(QFileInfo::exists(running->outputFile.path()));
    EXPECT_FALSE(QFileInfo::exists(queued->outputFile.path()));
    EXPECT_TRUE(Properties::KivosetLog.contains(" --- Cancelled processing " + longClip() + "\n"));
    EXPECT_TRUE(::kill(pid_t(-group), 0) != 0 && errno == ESRCH);
    EXPECT_FALSE(Properties::isPaused);
    EXPECT_FALSE(mainWindow().shown());
    EXPECT_TRUE(dialogs.records().empty());
    EXPECT_FALSE(TerminationQuit::inProgress());
}

TEST_F(ConvertSegment, StartModeAndStopModeWalkTheListByStatus)
{
    compilers.pieces["video"] = QStringLiteral(" -filter:v realtime -c:v mpeg4");
    const BatchItem running = addClip(QStringLiteral("running"), true);
    const BatchItem queued = addClip(QStringLiteral("queued"), false);
    const BatchItem idle = addClip(QStringLiteral("idle"), false);
    // A still image without an output audio stream is never started or
    // stopped here; with one it is handled like any other item.
    const BatchItem still = addClip(QStringLiteral("still"), false);
    still->sourcePath = FileRef(folder + QStringLiteral("/src/still.PNG"));
    Preferences::shared().PrefMaxBatchThreads = 0; // one at a time

    ConvertSegmentAction(0); // start mode: every idle item but the still image queued
    EXPECT_EQ(statuses(), QList<Integer>({ 1, 1, 1, 0 }));
    MainEngine::BatchHandlerTimerAction();
    ASSERT_TRUE(TestSupport::waitFor([&] { return running->runSnapshot().Encoding_Progress > 0; }, 30000));
    ASSERT_EQ(statuses(), QList<Integer>({ 2, 1, 1, 0 }));
    still->setStatus(batchObject::kStatusQueued);

    ConvertSegmentAction(0); // stop mode: queued back to idle, encoding asked to stop, nothing started
    EXPECT_EQ(statuses(), QList<Integer>({ 3, 0, 0, 1 }));
    still->setStatus(batchObject::kStatusIdle);
    ASSERT_TRUE(waitForEnd(running));
    EXPECT_TRUE(queued->Engine.isAbsent());
    EXPECT_TRUE(idle->Engine.isAbsent());

    // With an output audio stream the still image is started like the rest.
    still->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    ConvertSegmentAction(0);
    EXPECT_EQ(statuses(), QList<Integer>({ 1, 1, 1, 1 }));
}

TEST_F(ConvertSegment, PauseWithNothingConvertingOrWithoutFFmpegChangesNothing)
{
    const BatchItem item = addClip(QStringLiteral("idle"), false);
    ConvertSegmentAction(1);
    EXPECT_FALSE(Properties::isPaused);
    EXPECT_EQ(picture(1), "TBpause16");

    Properties::FFmpegPath = FileRef();
    Properties::showCommandlineEditing = true;
    for (int segment : { 0, 1 }) {
        ConvertSegmentAction(segment, false);
        EXPECT_EQ(item->currentStatus(), batchObject::kStatusIdle);
    }
    EXPECT_TRUE(Properties::showCommandlineEditing); // kept: the click ended at the guard
    EXPECT_EQ(FormWindow::instance<WindowIntroduction>().PagePanelIntroduction.panelIndex(),
        WindowIntroduction::kInstallFFmpegPage);
    EXPECT_TRUE(FormWindow::instance<WindowIntroduction>().shown());
}
