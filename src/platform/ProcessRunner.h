#pragma once

#include "platform/Command.h"

#include <QString>

// Synchronous runs: probes, stills and small tools. Callable from any thread;
// the calling thread waits while the program runs.
namespace ProcessRunner {

constexpr int kNoTimeout = -1;

struct RunResult {
    // Standard output and error output together, as UTF-8 text.
    QString output;
    // The program's exit status; -1 when it did not start, was ended by a
    // signal or ran out of time.
    int exitCode = -1;
    bool started = false;
    bool crashed = false;
    bool timedOut = false;
    // Why the program did not run or did not end by itself; empty otherwise.
    QString error;

    bool succeeded() const { return started && !crashed && !timedOut && exitCode == 0; }
};

// Runs the command with empty standard input and waits for it. A program
// still running after `timeoutMs` is killed with its whole process group.
RunResult run(const Command& command, int timeoutMs = kNoTimeout);

} // namespace ProcessRunner
