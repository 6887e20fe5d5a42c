// A long job on its worker thread: progress as a snapshot, Stop, and one
// outcome told once on the main thread.

#include "forms/kit/LongRun.h"
#include "support/TestSupport.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

TEST(LongRunTest, TellsOneOutcomeOnTheMainThread)
{
    struct Case {
        const char* name;
        QString failure; // what the job returns
        bool stop; // Stop asked for while it runs
        LongRun::Outcome outcome;
    } const cases[] = {
        { "finished", {}, false, LongRun::Outcome::Finished },
        { "failed", QStringLiteral("no crop found"), false, LongRun::Outcome::Failed },
        { "stopped", {}, true, LongRun::Outcome::Stopped },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongRun run;
        std::atomic_bool halfway { false };
        int told = 0;
        LongRun::Outcome outcome = LongRun::Outcome::None;
        QString message;
        QThread* toldOn = nullptr;
        ASSERT_TRUE(run.start(
            [&](LongRun::Work& work) {
                work.report(0.5, QStringLiteral("half"));
                halfway = true;
                // A stopping job looks at Stop; the others end on their own.
                for (int i = 0; i < 1000 && c.stop && !work.stopRequested(); ++i)
                    QThread::msleep(10);
                return c.failure;
            },
            [&](LongRun::Outcome o, const QString& m) {
                ++told;
                outcome = o;
                message = m;
                toldOn = QThread::currentThread();
            }));
        EXPECT_TRUE(run.running());
        EXPECT_FALSE(run.start([](LongRun::Work&) { return QString(); }, {})); // one job at a time
        ASSERT_TRUE(TestSupport::waitFor([&] { return bool(halfway); }, 30000));
        EXPECT_EQ(run.progress().fraction, 0.5);
        EXPECT_EQ(run.progress().text, "half");
        if (c.stop)
            run.stop();
        ASSERT_TRUE(TestSupport::waitFor([&] { return told > 0; }, 30000));
        TestSupport::waitFor([] { return false; }, 50);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(run.outcome(), c.outcome);
        EXPECT_EQ(message, c.failure);
        EXPECT_EQ(toldOn, QThread::currentThread());
        EXPECT_FALSE(run.running());
    }
}

TEST(LongRunTest, GoingAwayStopsTheJobAndTellsNothing)
{
    std::atomic_bool sawStop { false };
    bool told = false;
    {
        LongRun run;
        run.start(
            [&sawStop](LongRun::Work& work) {
                while (!work.stopRequested())
                    QThread::msleep(5);
                sawStop = true;
                return QString();
            },
            [&told](LongRun::Outcome, const QString&) { told = true; });
    }
    EXPECT_TRUE(sawStop);
    TestSupport::waitFor([] { return false; }, 100);
    EXPECT_FALSE(told);
}
