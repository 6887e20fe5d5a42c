#pragma once

#include "platform/Command.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <memory>
#include <mutex>

// A running program, or a pipe of two programs, polled by its owner.
//
// Every program runs in one process group of its own, so stop(), pause() and
// resume() reach all of it (for a pipe: both programs and whatever they
// start). Nothing is done behind the owner's back: output is collected, and
// the end of the programs noticed, whenever a member is called.
//
// Threads: the object needs no event loop and may be created and used in any
// thread (a worker that polls, a worker with its own event loop, the main
// thread's timer). Every member locks the object, so another thread may call
// stop(), pause(), resume() or isRunning() while the owner reads output or
// waits in waitForFinished().
//
// Start: every program begins with default handling of all signals and none
// blocked, and is killed when the thread that started it ends
// (PR_SET_PDEATHSIG), so a Kivoset that is killed leaves no program running.
// The owner therefore waits for its programs in the thread that starts them,
// or starts them on the main thread.
//
// End of a run: programs that ended are kept as zombies, so the number of the
// process group cannot pass to another process while signals may still be
// sent to it; stop() and the destructor collect them. After stop() nothing of
// the run remains. The destructor stops a run that is still going; when the
// programs ended by themselves it only collects them, leaving alone anything
// they started in the background on purpose.
class Process {
public:
    enum class Output {
        Merged, // stdout and stderr together, as text
        StdoutApart, // stdout as bytes (readStdout), stderr as text (readOutput)
        // stdout stays in its pipe until the owner reads it (readStdoutUpTo),
        // so a program that writes faster than its owner reads waits on the
        // full pipe; stderr as with StdoutApart, or into the error log.
        StdoutPaced,
    };
    enum class Input {
        Pipe, // the owner writes to standard input (write, askToQuit)
        None, // standard input is empty (/dev/null)
    };

    Process();
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts one program. False, with errorText(), when the command line is
    // refused or the program cannot be started. A Process is started once.
    bool start(const Command& command, Output output = Output::Merged, Input input = Input::Pipe);
    // Starts `first` with its standard output going into the standard input
    // of `second`. Standard input goes to `first`; the output of `second`
    // and the error output of both are read as above.
    bool start(const Command& first, const Command& second, Output output = Output::Merged, Input input = Input::Pipe);
    QString errorText() const;
    // Before the start: the error output of every program is appended to the
    // file at `path` (created with mode 0600 when missing) instead of being
    // read by the owner.
    void setErrorLog(const QString& path);
    // With Output::StdoutPaced: reads up to `maxBytes` of stdout without
    // waiting. The count read (more than 0); 0 at the end of the output; -1
    // with errno set (EAGAIN or EINTR: nothing yet).
    qsizetype readStdoutUpTo(char* buffer, qsizetype maxBytes);

    // Text since the last call: the merged output, or the error output when
    // stdout is kept apart. Decoded as UTF-8.
    QString readOutput();
    // Bytes of stdout since the last call, when stdout is kept apart.
    QByteArray readStdout();

    // True from a successful start until every program has ended.
    bool isRunning();
    // Waits up to `timeoutMs` (negative: no limit) for every program to end,
    // reading output meanwhile. True when they ended.
    bool waitForFinished(int timeoutMs);

    // Exit status once ended: for a pipe, that of the last program that
    // failed, else 0 (as bash's pipefail). -1 while running, when never
    // started, or when a program was ended by a signal.
    int exitCode();
    // True when a program was ended by a signal (stop() does that).
    bool crashed();

    // Queues bytes for standard input and writes what the program accepts.
    // False when standard input is not a pipe or is closed.
    bool write(const QByteArray& data);
    void closeInput();
    // Resumes a paused run and writes `key`: ffmpeg ends its file cleanly
    // and quits on "q".
    bool askToQuit(const QByteArray& key = QByteArrayLiteral("q"));

    // Kills the whole process group (SIGKILL) and collects the programs.
    // Also removes what a finished run left behind in its group.
    void stop();
    // SIGSTOP and SIGCONT to the whole process group.
    void pause();
    void resume();
    bool isPaused() const;

    // Number of the process group (that of the first program); 0 before a
    // start and after the run has been collected.
    qint64 processGroup() const;
    QList<qint64> processIds() const;
    static bool processGroupExists(qint64 group);

private:
    struct Stage;
    bool startStages(const QList<Command>& commands, Output output, Input input);
    void pumpLocked();
    void readChannelLocked(int& fd, bool asText);
    void flushInputLocked();
    void checkStagesLocked();
    bool allEndedLocked() const;
    void collectLocked(bool killGroup);
    void closeFdLocked(int& fd);

    mutable std::mutex m_mutex;
    QList<Stage> m_stages;
    qint64 m_group = 0;
    bool m_started = false;
    bool m_collected = false;
    bool m_paused = false;
    Output m_output = Output::Merged;
    int m_inputFd = -1;
    int m_outputFd = -1; // merged output, or stdout when kept apart
    int m_errorFd = -1; // stderr when stdout is kept apart
    QByteArray m_pendingInput;
    QByteArray m_stdout;
    QString m_text;
    QStringDecoder m_decoder { QStringDecoder::Utf8 };
    QString m_error;
    QString m_errorLog;
};
