#pragma once

// The base of the tool windows' long jobs (detection, analysis, contact
// sheets, disc images): the work runs on a worker thread and reports its
// progress; the window reads a snapshot of it whenever it repaints, may ask
// it to stop, and learns one outcome, once, on the main thread.

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class LongRun {
public:
    enum class Outcome {
        None, // not ended yet
        Finished,
        Stopped, // Stop was asked for and the work ended
        Failed,
    };

    struct Progress {
        double fraction = 0; // 0 to 1
        QString text;
    };

    // What the work learns of its run, on the worker thread.
    class Work {
    public:
        explicit Work(LongRun& run)
            : m_run(run)
        {
        }
        // Reports progress; `fraction` is kept between 0 and 1.
        void report(double fraction, const QString& text = QString());
        // Whether Stop was asked for; long loops look at it often.
        bool stopRequested() const;

    private:
        LongRun& m_run;
    };

    // `work` runs on a worker thread; what it returns is the message of a
    // failure, empty when it finished. A stop asked for before it returned
    // makes the outcome Stopped.
    using Job = std::function<QString(Work&)>;
    // Called once, on the main thread, with the outcome and the failure's
    // message.
    using Ended = std::function<void(Outcome, const QString& message)>;

    LongRun();
    // Asks a running job to stop and waits for its thread; its outcome is
    // then never told.
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;

    // Starts `job`; false while another runs. Main thread.
    bool start(Job job, Ended ended);
    // Asks the job to stop; its outcome comes as Stopped once it has ended.
    void stop();

    bool running() const { return m_running; }
    Progress progress() const;
    Outcome outcome() const { return m_outcome; }

private:
    void end(bool stopped, const QString& message);

    mutable std::mutex m_mutex;
    Progress m_progress;
    std::atomic_bool m_stop { false };
    bool m_running = false;
    Outcome m_outcome = Outcome::None;
    std::unique_ptr<QObject> m_context; // receives the worker's end on the main thread
    class QThread* m_thread = nullptr;
};
