#include "forms/kit/LongRun.h"

#include "platform/WorkerThreads.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

void LongRun::Work::report(double fraction, const QString& text)
{
    const std::lock_guard lock(m_run.m_mutex);
    m_run.m_progress = { std::clamp(fraction, 0.0, 1.0), text };
}

bool LongRun::Work::stopRequested() const { return m_run.m_stop; }

LongRun::LongRun() = default;

LongRun::~LongRun()
{
    // The thread ends first: its last act posts the end to the context,
    // which then goes with that call unseen.
    if (m_thread) {
        m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
    m_context.reset();
}

bool LongRun::start(Job job, Ended ended)
{
    if (m_running)
        return false;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_stop = false;
    m_running = true;
    m_outcome = Outcome::None;
    {
        const std::lock_guard lock(m_mutex);
        m_progress = {};
    }
    m_context = std::make_unique<QObject>();
    QObject* context = m_context.get();
    m_thread = QThread::create([this, context, job = std::move(job), ended = std::move(ended)]() mutable {
        Work work(*this);
        const QString message = job ? job(work) : QString();
        const bool stopped = m_stop;
        // Told on the main thread, unless the run went away first.
        QMetaObject::invokeMethod(
            context,
            [this, message, stopped, ended = std::move(ended)] {
                end(stopped, message);
                if (ended)
                    ended(m_outcome, message);
            },
            Qt::QueuedConnection);
    });
    WorkerThreads::track(m_thread, [this] { m_stop = true; });
    m_thread->start();
    return true;
}

void LongRun::stop() { m_stop = true; }

LongRun::Progress LongRun::progress() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

void LongRun::end(bool stopped, const QString& message)
{
    m_running = false;
    m_outcome = stopped ? Outcome::Stopped : message.isEmpty() ? Outcome::Finished : Outcome::Failed;
}
