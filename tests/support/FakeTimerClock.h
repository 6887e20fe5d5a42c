#pragma once

// A clock for the window timers that moves only when a test moves it. While
// it lives it is the installed timer clock; its destruction puts the previous
// one back.
//
//     FakeTimerClock clock;
//     mainWindow.BatchHandlerTimer.setPeriod(10);
//     mainWindow.BatchHandlerTimer.setRunMode(TimerMode::Multiple);
//     clock.advance(10); // the scheduler ticks once, now
//
// advance() runs each action at its due time, in time order (timers due at
// the same time in the order they were armed); an action may arm, disarm or
// change timers, and what comes due within the step runs in the same call.

#include "forms/kit/Timer.h"

#include <QtGlobal>

#include <algorithm>
#include <map>

class FakeTimerClock final : public TimerClock {
public:
    // Installed once its own members exist: the timers that run arm on it
    // at once.
    FakeTimerClock() { m_previous = TimerClock::install(this); }
    ~FakeTimerClock() override { TimerClock::install(m_previous); }
    FakeTimerClock(const FakeTimerClock&) = delete;
    FakeTimerClock& operator=(const FakeTimerClock&) = delete;

    void arm(Timer& timer, int periodMs) override { m_armed[&timer] = { m_nowMs + periodMs, m_nextOrder++ }; }
    void disarm(Timer& timer) override { m_armed.erase(&timer); }

    qint64 nowMs() const { return m_nowMs; }
    bool isArmed(const Timer& timer) const { return m_armed.count(const_cast<Timer*>(&timer)) != 0; }
    // Milliseconds until the timer is due; -1 when it is off.
    qint64 dueInMs(const Timer& timer) const
    {
        const auto found = m_armed.find(const_cast<Timer*>(&timer));
        return found == m_armed.end() ? -1 : found->second.dueMs - m_nowMs;
    }

    // Moves the time on by `ms`, running the actions that come due.
    void advance(qint64 ms)
    {
        const qint64 endMs = m_nowMs + std::max<qint64>(0, ms);
        for (;;) {
            auto next = m_armed.end();
            for (auto it = m_armed.begin(); it != m_armed.end(); ++it) {
                if (it->second.dueMs > endMs)
                    continue;
                if (next == m_armed.end() || it->second.dueMs < next->second.dueMs
                    || (it->second.dueMs == next->second.dueMs && it->second.order < next->second.order))
                    next = it;
            }
            if (next == m_armed.end())
                break;
            Timer* timer = next->first;
            m_nowMs = next->second.dueMs;
            // A repeating timer comes due again a period later (at least 1 ms,
            // so that a zero period cannot hold the clock); a single one is
            // taken off by its own tick.
            if (timer->RunMode() == TimerMode::Multiple)
                next->second = { m_nowMs + std::max(1, timer->Period()), m_nextOrder++ };
            else
                m_armed.erase(next);
            timer->tick();
        }
        m_nowMs = endMs;
    }

private:
    struct Due {
        qint64 dueMs;
        quint64 order;
    };
    TimerClock* m_previous = nullptr;
    std::map<Timer*, Due> m_armed;
    qint64 m_nowMs = 0;
    quint64 m_nextOrder = 0;
};
