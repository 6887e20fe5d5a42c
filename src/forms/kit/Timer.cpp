#include "forms/kit/Timer.h"

#include <QMutex>
#include <QTimer>

#include <algorithm>
#include <set>

namespace {

TimerClock* installedClock = nullptr;

// Every live timer, so that a newly installed clock takes over those that run.
// Never destroyed: timers of shared windows go away after the statics at exit.
// Windows that own timers may be made on worker threads, so the set is
// guarded.
std::set<Timer*>& liveTimers()
{
    static auto* timers = new std::set<Timer*>;
    return *timers;
}
QMutex& liveTimersLock()
{
    static auto* lock = new QMutex;
    return *lock;
}

} // namespace

TimerClock::~TimerClock() = default;

TimerClock* TimerClock::installed() { return installedClock; }

TimerClock* TimerClock::install(TimerClock* clock)
{
    TimerClock* previous = std::exchange(installedClock, clock);
    QMutexLocker lock(&liveTimersLock());
    for (Timer* timer : liveTimers()) {
        if (previous)
            previous->disarm(*timer);
        timer->restart();
    }
    return previous;
}

Timer::Timer(FormWindow* window, QString name, int periodMs, TimerMode mode)
    : Control(window, std::move(name))
    , m_periodMs(std::max(0, periodMs))
    , m_mode(mode)
{
    {
        QMutexLocker lock(&liveTimersLock());
        liveTimers().insert(this);
    }
    restart();
}

Timer::~Timer()
{
    {
        QMutexLocker lock(&liveTimersLock());
        liveTimers().erase(this);
    }
    if (installedClock)
        installedClock->disarm(*this);
}

void Timer::setPeriod(int periodMs)
{
    m_periodMs = std::max(0, periodMs);
    restart();
    notify(ControlChange::Appearance);
}

void Timer::setRunMode(TimerMode mode)
{
    m_mode = mode;
    restart();
    notify(ControlChange::Appearance);
}

void Timer::tick()
{
    if (m_mode == TimerMode::Single) {
        m_mode = TimerMode::Off;
        restart();
    }
    raiseChange();
}

void Timer::restart()
{
    if (installedClock) {
        if (m_timer)
            m_timer->stop();
        if (m_mode == TimerMode::Off)
            installedClock->disarm(*this);
        else
            installedClock->arm(*this, m_periodMs);
        return;
    }
    if (m_mode == TimerMode::Off) {
        if (m_timer)
            m_timer->stop();
        return;
    }
    if (!m_timer) {
        m_timer = std::make_unique<QTimer>();
        QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { tick(); });
    }
    m_timer->setSingleShot(m_mode == TimerMode::Single);
    m_timer->start(m_periodMs);
}
