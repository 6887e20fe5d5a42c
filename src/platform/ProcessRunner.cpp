#include "platform/ProcessRunner.h"

#include "platform/Process.h"
#include "platform/ShellWords.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace ProcessRunner {

RunResult run(const Command& command, int timeoutMs) { return run(command, timeoutMs, nullptr); }

RunResult run(const Command& command, int timeoutMs, const std::atomic_bool* cancelled)
{
    return cancelled ? run(command, timeoutMs, [cancelled] { return cancelled->load(); })
                     : run(command, timeoutMs, std::function<bool()>());
}

RunResult run(const Command& command, int timeoutMs, const std::function<bool()>& stopped, bool keepStandardOutput)
{
    RunResult result;
    Process process;
    const Process::Output output = keepStandardOutput ? Process::Output::StdoutApart : Process::Output::Merged;
    if (!process.start(command, output, Process::Input::None)) {
        result.error = process.errorText();
        return result;
    }
    result.started = true;
    bool ended = false;
    if (!stopped) {
        ended = process.waitForFinished(timeoutMs);
    } else {
        // Short waits, each followed by a look at the stop test.
        constexpr int kCancelCheckMs = 20;
        const QDeadlineTimer deadline
            = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
        while (!ended && !deadline.hasExpired()) {
            if (stopped()) {
                process.stop();
                result.cancelled = true;
                result.error = QStringLiteral("The run was cancelled.");
                result.output = process.readOutput();
                return result;
            }
            const qint64 left = deadline.remainingTime();
            ended = process.waitForFinished(left < 0 ? kCancelCheckMs : int(std::min<qint64>(left, kCancelCheckMs)));
        }
    }
    if (!ended) {
        process.stop();
        result.timedOut = true;
        result.error = QStringLiteral("\"%1\" did not finish within %2 seconds and was stopped.")
                           .arg(command.program.isEmpty() ? ShellWords::split(command.arguments).words.value(0)
                                                          : command.program)
                           .arg(timeoutMs / 1000.0);
    }
    result.output = process.readOutput();
    if (keepStandardOutput)
        result.standardOutput = process.readStdout();
    result.exitCode = result.timedOut ? -1 : process.exitCode();
    result.crashed = !result.timedOut && process.crashed();
    return result;
}

} // namespace ProcessRunner
