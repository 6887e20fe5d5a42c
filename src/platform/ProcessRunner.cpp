#include "platform/ProcessRunner.h"

#include "platform/Process.h"
#include "platform/ShellWords.h"

namespace ProcessRunner {

RunResult run(const Command& command, int timeoutMs)
{
    RunResult result;
    Process process;
    if (!process.start(command, Process::Output::Merged, Process::Input::None)) {
        result.error = process.errorText();
        return result;
    }
    result.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        process.stop();
        result.timedOut = true;
        result.error = QStringLiteral("\"%1\" did not finish within %2 seconds and was stopped.")
                           .arg(command.program.isEmpty() ? ShellWords::split(command.arguments).words.value(0)
                                                          : command.program)
                           .arg(timeoutMs / 1000.0);
    }
    result.output = process.readOutput();
    result.exitCode = result.timedOut ? -1 : process.exitCode();
    result.crashed = !result.timedOut && process.crashed();
    return result;
}

} // namespace ProcessRunner
