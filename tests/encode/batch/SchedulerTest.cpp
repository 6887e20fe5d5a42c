// The batch scheduler and the progress tick on a clock the test moves: the
// 10 ms start, the one-second ticks, the job limit, the next job started as
// soon as one ends, the progress figures and the redraw hooks.

#include "encode/support/EncodeTestFixture.h"

#include "encode/batch/MainEngine.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/main/MainWindowForm.h"
#include "support/FakeTimerClock.h"
#include "support/ScriptedDialogService.h"

#include <QImage>
#include <QStandardPaths>

namespace {

class Scheduler : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        clock = std::make_unique<FakeTimerClock>();
        MainEngine::installBatchScheduler();
        cellObserver = window().addCellObserver([this](int row) { cellCalls << row; });
    }

    void TearDown() override
    {
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (auto* engine = item->Engine.as<MainEngine>(); engine && engine->runner()) {
                engine->runner()->Kill();
                engine->runner()->wait();
            }
        }
        window().removeCellObserver(cellObserver);
        EncodeTest::TearDown();
        clock.reset();
    }

    static MainWindowForm& window() { return FormWindow::instance<MainWindowForm>(); }

    static QString clip()
    {
        return TestSupport::makeMedia(QStringLiteral("scheduler-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-c:v", "mpeg4" });
    }

    // A queued item whose line encodes the one-second clip.
    BatchItem addQueuedJob(const QString& name)
    {
        BatchItem item = addItem(name + QStringLiteral(".mov"));
        item->sourcePath = FileRef(clip());
        item->outputFile = FileRef(folder + QStringLiteral("/out/") + name + QStringLiteral(".mkv"));
        item->PlayTime = QStringLiteral("00:00:01.00");
        item->EncodePreset = QStringLiteral("MOV Container [.mov]");
        item->encode_FFmpegCommandLine = QStringLiteral("-y -i ") + ShellWords::escape(clip())
            + QStringLiteral(" -c:v mpeg4 ") + ShellWords::escape(item->outputFile.path());
        item->setStatus(batchObject::kStatusQueued);
        return item;
    }

    static void armAsAStarterDoes()
    {
        window().BatchHandlerTimer.setPeriod(10);
        window().BatchHandlerTimer.setRunMode(TimerMode::Multiple);
    }

    std::unique_ptr<FakeTimerClock> clock;
    ScriptedDialogService dialogs;
    int cellObserver = 0;
    QList<int> cellCalls;
};

TEST_F(Scheduler, StartsWithinTheLimitAndTheNextJobAsSoonAsOneEnds)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    Preferences::shared().PrefMaxBatchThreads = 0; // "1"
    const BatchItem first = addQueuedJob(QStringLiteral("first"));
    const BatchItem second = addQueuedJob(QStringLiteral("second"));
    const BatchItem third = addQueuedJob(QStringLiteral("third"));
    Timer& scheduler = window().BatchHandlerTimer;

    // Armed with 10 ms while it ticks once a second: the next tick is 10 ms
    // away, and the ones after it a second apart.
    EXPECT_EQ(clock->dueInMs(scheduler), 1000);
    armAsAStarterDoes();
    clock->advance(9);
    EXPECT_FALSE(first->isConverting());
    clock->advance(1);
    EXPECT_TRUE(first->isConverting());
    EXPECT_FALSE(second->isConverting());
    EXPECT_EQ(Properties::BatchThreadCounter, 1);
    EXPECT_EQ(clock->dueInMs(scheduler), 1000);
    EXPECT_EQ(window().ProgressUpdateTimer.RunMode(), TimerMode::Multiple);
    EXPECT_EQ(window().ProgressUpdateTimer.Period(), 500);
    EXPECT_TRUE(Properties::KivosetLog.contains(
        QStringLiteral(" --- Start to process : ") + clip() + QStringLiteral(" to preset MOV Container [.mov]")));

    // The job ends: the scheduler is due at once, not a second later.
    ASSERT_TRUE(TestSupport::waitFor([&] { return first->Engine.isAbsent(); }, 30000));
    EXPECT_TRUE(first->runSnapshot().IsConverted);
    EXPECT_EQ(clock->dueInMs(scheduler), 0);
    clock->advance(0);
    EXPECT_TRUE(second->isConverting());
    EXPECT_FALSE(third->isConverting());
    EXPECT_EQ(clock->dueInMs(scheduler), 1000);

    ASSERT_TRUE(TestSupport::waitFor([&] { return second->Engine.isAbsent(); }, 30000));
    clock->advance(0);
    ASSERT_TRUE(TestSupport::waitFor([&] { return third->Engine.isAbsent(); }, 30000));
    EXPECT_TRUE(third->runSnapshot().IsConverted);

    // Nothing queued or encoding: the progress tick and the animation stop.
    window().TimerBlockAnimation.setRunMode(TimerMode::Multiple);
    clock->advance(1000);
    EXPECT_EQ(window().ProgressUpdateTimer.RunMode(), TimerMode::Off);
    EXPECT_EQ(window().TimerBlockAnimation.RunMode(), TimerMode::Off);
    EXPECT_TRUE(window().progressTitleText.isEmpty());
}

TEST_F(Scheduler, StartsUpToTheLimitInListOrderInOneTick)
{
    Preferences::shared().PrefMaxBatchThreads = 2; // "3"
    // No ffmpeg program: each job fails at once in its runner, but only
    // after the scheduler has counted it.
    for (int i = 0; i < 5; ++i)
        addQueuedJob(QStringLiteral("job%1").arg(i));
    MainEngine::BatchHandlerTimerAction();
    EXPECT_EQ(Properties::BatchThreadCounter, 3);
    QList<bool> started;
    for (const BatchItem& item : std::as_const(Properties::batchList))
        started << !item->Engine.isAbsent();
    EXPECT_EQ(started, QList<bool>({ true, true, true, false, false }));
    ASSERT_TRUE(TestSupport::waitFor([&] { return Properties::BatchThreadCounter == 0; }, 30000));
}

// The log names the preset each item was set to: a user preset by its own
// name, not by the container preset it was built on.
TEST_F(Scheduler, TheStartLineNamesThePresetTheItemWasSetTo)
{
    Preferences::shared().PrefMaxBatchThreads = 2; // "3"
    struct Case {
        const char* name;
        const char* encodePreset;
        const char* encodePresetName;
        const char* logged;
    };
    const Case cases[] = {
        { "builtin", "MOV Container [.mov]", "MOV Container [.mov]", "MOV Container [.mov]" },
        { "user", "MP4 Container [.mp4]", "Tour preset", "Tour preset" },
        { "unnamed", "MKV Container [.mkv]", "", "MKV Container [.mkv]" },
    };
    for (const Case& c : cases) {
        const BatchItem item = addQueuedJob(QLatin1String(c.name));
        item->sourcePath = FileRef(folder + QStringLiteral("/") + QLatin1String(c.name) + QStringLiteral(".mov"));
        item->EncodePreset = QLatin1String(c.encodePreset);
        item->EncodePresetName = QLatin1String(c.encodePresetName);
    }
    MainEngine::BatchHandlerTimerAction();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral(" --- Start to process : ") + folder
            + QStringLiteral("/") + QLatin1String(c.name) + QStringLiteral(".mov to preset ") + QLatin1String(c.logged)
            + QLatin1Char('\n')))
            << Properties::KivosetLog.toStdString();
    }
    ASSERT_TRUE(TestSupport::waitFor([&] { return Properties::BatchThreadCounter == 0; }, 30000));
}

// While the conversions are paused a queued item waits; it starts on the
// first tick after they are resumed.
TEST_F(Scheduler, StartsNoJobWhilePaused)
{
    Preferences::shared().PrefMaxBatchThreads = 2; // "3"
    const BatchItem waiting = addQueuedJob(QStringLiteral("waiting"));
    Properties::isPaused = true;
    MainEngine::BatchHandlerTimerAction();
    EXPECT_TRUE(waiting->Engine.isAbsent());
    EXPECT_EQ(waiting->currentStatus(), batchObject::kStatusQueued);
    EXPECT_EQ(Properties::BatchThreadCounter, 0);
    // Still counted as waiting work: the progress tick keeps running.
    EXPECT_EQ(window().ProgressUpdateTimer.RunMode(), TimerMode::Multiple);

    Properties::isPaused = false;
    MainEngine::BatchHandlerTimerAction();
    EXPECT_FALSE(waiting->Engine.isAbsent());
    ASSERT_TRUE(TestSupport::waitFor([&] { return Properties::BatchThreadCounter == 0; }, 30000));
}

TEST_F(Scheduler, TheProgressTickDrawsTheAverageAndRedrawsTheCells)
{
    Preferences& prefs = Preferences::shared();
    const double progress[] = { 33.7, 50.9, 0 };
    for (double percent : progress) {
        auto item = std::make_shared<batchObject>();
        item->Encoding_Progress = percent;
        item->setConverting(percent > 0);
        Properties::batchList << item;
    }
    MainWindowForm& w = window();

    MainEngine::ProgressUpdateTimerAction();
    // 33 + 50.9 = 83 (the whole part of the running sum), over two items.
    EXPECT_EQ(w.progressTitleText, "41% 2/2");
    EXPECT_FALSE(Properties::DockIconpic.value<QImage>().isNull());
    EXPECT_EQ(cellCalls, QList<int>({ 0, 1, -1 }));
    EXPECT_EQ(w.TimerBlockAnimation.RunMode(), TimerMode::Multiple);

    // A queued item counts, and lowers the average.
    Properties::batchList[2]->setStatus(batchObject::kStatusQueued);
    MainEngine::ProgressUpdateTimerAction();
    EXPECT_EQ(w.progressTitleText, "27% 3/3");

    // Without the launcher progress the cached cells stay, the cells are
    // still redrawn.
    prefs.PrefShowDockIconProgress = false;
    cellCalls.clear();
    w.progressTitleText.clear();
    MainEngine::ProgressUpdateTimerAction();
    EXPECT_EQ(cellCalls, QList<int>({ -1 }));
    EXPECT_TRUE(w.progressTitleText.isEmpty());

    // An empty list: neither tick changes anything.
    Properties::batchList.clear();
    cellCalls.clear();
    w.ProgressUpdateTimer.setRunMode(TimerMode::Multiple);
    MainEngine::ProgressUpdateTimerAction();
    MainEngine::BatchHandlerTimerAction();
    EXPECT_TRUE(cellCalls.isEmpty());
    EXPECT_EQ(w.ProgressUpdateTimer.RunMode(), TimerMode::Multiple);
}

TEST_F(Scheduler, TheProgressPeriodFollowsTheUpdateFrequency)
{
    const struct {
        Integer row;
        int periodMs;
    } cases[] = { { 0, 1000 }, { 1, 500 }, { 2, 250 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(MainWindowForm::progressPeriodMs(c.row), c.periodMs);
    }
}

} // namespace
