#pragma once

// A timer of a window: a period in milliseconds and a run mode. While its
// mode is not Off it raises its change handler (its action) on the main
// thread every period; a single-shot timer turns itself off before its
// action runs. Setting the period or the mode starts the count anew.
//
// The periods are counted by the timer clock installed at the time. The
// program's clock is the Qt event loop of the thread that made the timer; a
// program without an event loop (most tests) never sees a tick, but the
// period and mode read back as set. Tests that need the ticks in a known
// order install a clock of their own (tests/support/FakeTimerClock.h) and
// move its time on by hand.

#include "forms/kit/Control.h"

#include <memory>

class QTimer;
class Timer;

enum class TimerMode {
    Off = 0,
    Single = 1,
    Multiple = 2, // repeating
};

// What counts the periods of the window timers.
class TimerClock {
public:
    virtual ~TimerClock();
    // `timer` comes due `periodMs` from now; a repeating timer again every
    // period after that. Arming an armed timer starts its count anew.
    virtual void arm(Timer& timer, int periodMs) = 0;
    virtual void disarm(Timer& timer) = 0;

    // The clock installed now; null for the event loop's.
    static TimerClock* installed();
    // Installs `clock` (null for the event loop's) and returns the one it
    // replaces; the caller keeps both. Every timer that is on counts its
    // period anew on the new clock.
    static TimerClock* install(TimerClock* clock);
};

class Timer : public Control {
public:
    explicit Timer(
        FormWindow* window = nullptr, QString name = {}, int periodMs = 1000, TimerMode mode = TimerMode::Off);
    ~Timer() override;

    int Period() const { return m_periodMs; }
    void setPeriod(int periodMs);
    TimerMode RunMode() const { return m_mode; }
    void setRunMode(TimerMode mode);

    // Runs the action now, as a tick would (a single-shot timer turns off
    // first).
    void tick();

private:
    friend class TimerClock;
    void restart();

    int m_periodMs;
    TimerMode m_mode;
    std::unique_ptr<QTimer> m_timer;
};
