#include "platform/WorkerThreads.h"

#include <QList>
#include <QPointer>
#include <QThread>

#include <mutex>

namespace WorkerThreads {

namespace {

    struct Known {
        QThread* thread = nullptr;
        std::function<void()> askToStop;
    };

    // Never destroyed: a thread owned by a window that lives until the
    // program's static objects go away still reports its end here.
    std::mutex& listMutex()
    {
        static auto* mutex = new std::mutex;
        return *mutex;
    }
    QList<Known>& known()
    {
        static auto* threads = new QList<Known>;
        return *threads;
    }

} // namespace

void track(QThread* thread, std::function<void()> askToStop)
{
    if (!thread)
        return;
    {
        std::lock_guard lock(listMutex());
        known().append({ thread, std::move(askToStop) });
    }
    QObject::connect(thread, &QObject::destroyed, [thread] {
        std::lock_guard lock(listMutex());
        known().removeIf([thread](const Known& k) { return k.thread == thread; });
    });
}

void stopAndJoinAll()
{
    QList<std::pair<QPointer<QThread>, std::function<void()>>> threads;
    {
        std::lock_guard lock(listMutex());
        for (const Known& k : known())
            threads.append({ QPointer<QThread>(k.thread), k.askToStop });
    }
    for (auto& [thread, askToStop] : threads) {
        if (!thread)
            continue;
        if (askToStop) {
            askToStop();
        } else {
            thread->requestInterruption();
            thread->quit();
        }
    }
    for (auto& [thread, askToStop] : threads) {
        if (thread)
            thread->wait();
    }
}

} // namespace WorkerThreads
