#pragma once

#include "platform/Command.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

class QObject;

// Synchronous runs: probes, stills and small tools. Callable from any thread;
// the calling thread waits while the program runs.
namespace ProcessRunner {

constexpr int kNoTimeout = -1;

struct RunResult {
    // Standard output and error output together, as UTF-8 text; for a run
    // that keeps standard output apart, the error output.
    QString output;
    // Standard output as bytes, for a run that keeps it apart.
    QByteArray standardOutput;
    // The program's exit status; -1 when it did not start, was ended by a
    // signal or ran out of time.
    int exitCode = -1;
    bool started = false;
    bool crashed = false;
    bool timedOut = false;
    // Ended because the caller asked for it (see run with `cancelled`).
    bool cancelled = false;
    // Why the program did not run or did not end by itself; empty otherwise.
    QString error;

    bool succeeded() const { return started && !crashed && !timedOut && exitCode == 0; }
};

// Runs the command with empty standard input and waits for it. A program
// still running after `timeoutMs` is killed with its whole process group.
RunResult run(const Command& command, int timeoutMs = kNoTimeout);
// The same, and the program is killed with its whole process group as soon as
// `cancelled` (read every few milliseconds, from any thread) becomes true.
RunResult run(const Command& command, int timeoutMs, const std::atomic_bool* cancelled);
// The same with a stop test asked every few milliseconds (a worker's stop
// flag, a thread's interruption). With `keepStandardOutput` the program's
// standard output is handed over as bytes in `standardOutput` (a picture
// written to a pipe) and `output` holds its error output.
RunResult run(
    const Command& command, int timeoutMs, const std::function<bool()>& stopped, bool keepStandardOutput = false);

// Runs the command with empty standard input without making the calling
// thread wait; the thread needs a Qt event loop (the main thread). The call
// returns at once, and `finished` is called once, from that event loop, when
// the program has ended (also when it could not start). The run belongs to
// `context`: when `context` goes away first, the program is stopped and
// `finished` is not called. With `keepStandardOutput` the program's standard
// output is handed over as bytes in `standardOutput` (pictures written to a
// pipe) and `output` holds its error output.
void runAsync(const Command& command, QObject* context, std::function<void(const RunResult&)> finished,
    bool keepStandardOutput = false);

} // namespace ProcessRunner
