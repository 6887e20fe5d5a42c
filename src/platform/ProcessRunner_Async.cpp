// Asynchronous runs polled from a timer of the calling thread.

#include "platform/ProcessRunner.h"

#include "platform/Process.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace ProcessRunner {

namespace {

// How often a running program is looked at; between looks the event loop
// serves everything else.
constexpr int kPollIntervalMs = 5;

} // namespace

void runAsync(
    const Command& command, QObject* context, std::function<void(const RunResult&)> finished, bool keepStandardOutput)
{
    const QPointer<QObject> owner(context);
    auto process = std::make_shared<Process>();
    const Process::Output output = keepStandardOutput ? Process::Output::StdoutApart : Process::Output::Merged;
    if (!process->start(command, output, Process::Input::None)) {
        RunResult result;
        result.error = process->errorText();
        QTimer::singleShot(0, context, [finished = std::move(finished), result] { finished(result); });
        return;
    }

    // The timer is not a child of the owner: the owner may go away inside
    // `finished`, while the timer's own signal is still being delivered.
    auto* timer = new QTimer;
    timer->setInterval(kPollIntervalMs);
    QObject::connect(timer, &QTimer::timeout, timer,
        [timer, owner, process, finished = std::move(finished), keepStandardOutput]() mutable {
            if (!owner) {
                // Dropping the process with the timer stops the program.
                timer->stop();
                timer->deleteLater();
                return;
            }
            if (process->isRunning())
                return;
            timer->stop();
            timer->deleteLater();
            RunResult result;
            result.started = true;
            result.output = process->readOutput();
            if (keepStandardOutput)
                result.standardOutput = process->readStdout();
            result.exitCode = process->exitCode();
            result.crashed = process->crashed();
            auto done = std::move(finished);
            done(result);
        });
    timer->start();
}

} // namespace ProcessRunner
