#include "forms/Timer.h"

#include <QTimer>

#include <algorithm>

Timer::Timer(FormWindow* window, QString name, int periodMs, TimerMode mode)
    : Control(window, std::move(name))
    , m_periodMs(std::max(0, periodMs))
    , m_mode(mode)
{
    restart();
}

Timer::~Timer() = default;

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
