// The window timer: its action runs on the event loop every period while it
// is on; a single-shot timer turns itself off before its action.

#include "forms/kit/Timer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(Timer, SingleShotRunsOnceAndTurnsOff)
{
    Timer timer(nullptr, QStringLiteral("t"), 5);
    int ticks = 0;
    TimerMode modeInAction = TimerMode::Multiple;
    timer.setChangeHandler([&] {
        ++ticks;
        modeInAction = timer.RunMode();
    });
    EXPECT_FALSE(TestSupport::waitFor([&] { return ticks > 0; }, 100));

    timer.setRunMode(TimerMode::Single);
    EXPECT_TRUE(TestSupport::waitFor([&] { return ticks > 0; }));
    EXPECT_EQ(modeInAction, TimerMode::Off);
    EXPECT_FALSE(TestSupport::waitFor([&] { return ticks > 1; }, 100));
}

TEST(Timer, RepeatingRunsUntilTurnedOff)
{
    Timer timer(nullptr, QStringLiteral("t"), 1000);
    int ticks = 0;
    timer.setChangeHandler([&] { ++ticks; });
    timer.setRunMode(TimerMode::Multiple);
    timer.setPeriod(5);
    EXPECT_TRUE(TestSupport::waitFor([&] { return ticks >= 3; }));
    timer.setRunMode(TimerMode::Off);
    const int stoppedAt = ticks;
    EXPECT_FALSE(TestSupport::waitFor([&] { return ticks > stoppedAt; }, 100));
    EXPECT_EQ(timer.Period(), 5);
}
