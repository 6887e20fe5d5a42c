#pragma once

// A timer of a window: a period in milliseconds and a run mode. While its
// mode is not Off it raises its change handler (its action) on the main
// thread every period; a single-shot timer turns itself off before its
// action runs. Setting the period or the mode starts the count anew.
//
// The count runs on the Qt event loop of the thread that made the timer; a
// program without an event loop (most tests) never sees a tick, but the
// period and mode read back as set.

#include "forms/Control.h"

#include <memory>

class QTimer;

enum class TimerMode {
    Off = 0,
    Single = 1,
    Multiple = 2, // repeating
};

class Timer : public Control {
public:
    explicit Timer(FormWindow* window = nullptr, QString name = {}, int periodMs = 1000,
        TimerMode mode = TimerMode::Off);
    ~Timer() override;

    int Period() const { return m_periodMs; }
    void setPeriod(int periodMs);
    TimerMode RunMode() const { return m_mode; }
    void setRunMode(TimerMode mode);

    // Runs the action now, as a tick would (a single-shot timer turns off
    // first).
    void tick();

private:
    void restart();

    int m_periodMs;
    TimerMode m_mode;
    std::unique_ptr<QTimer> m_timer;
};
