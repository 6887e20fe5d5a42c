#include "tools/TerminationQuit.h"

#include "core/ApplicationLog.h"
#include "encode/batch/MainEngine.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>

namespace TerminationQuit {

namespace {

    struct State {
        bool started = false;
        std::function<void()> exit;
        QDeadlineTimer deadline;
        QTimer* poll = nullptr;
    };

    State& state()
    {
        static State s;
        return s;
    }

    bool everyJobEnded()
    {
        return std::all_of(Properties::batchList.cbegin(), Properties::batchList.cend(),
            [](const BatchItem& item) { return item->Engine.isAbsent() && !item->isConverting(); });
    }

    void killJobs()
    {
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (auto* engine = item->Engine.as<MainEngine>(); engine && engine->runner())
                engine->runner()->Kill();
        }
    }

    void finish()
    {
        State& s = state();
        if (s.poll) {
            s.poll->stop();
            s.poll->deleteLater();
            s.poll = nullptr;
        }
        Properties::isPaused = false;
        // The window's own closing steps (the log saved as the preference
        // says, the preview stopped); nothing converts any more.
        if (FormWindow::hasInstance<MainWindowForm>())
            FormWindow::instance<MainWindowForm>().Event_CancelClose(true);
        s.started = false;
        if (s.exit)
            std::exchange(s.exit, nullptr)();
    }

    void check()
    {
        State& s = state();
        if (everyJobEnded()) {
            finish();
        } else if (s.deadline.hasExpired()) {
            ApplicationLog::addEntry(QStringLiteral("Jobs killed on quitting: they did not end in time"));
            killJobs();
            finish();
        }
    }

} // namespace

void begin(std::function<void()> exit)
{
    State& s = state();
    if (s.started) {
        // Asked again: no more waiting.
        killJobs();
        if (!s.exit)
            s.exit = std::move(exit);
        finish();
        return;
    }
    s.started = true;
    s.exit = std::move(exit);
    s.deadline = QDeadlineTimer(kStopLimitMs);
    ApplicationLog::addEntry(QStringLiteral("Quitting on a termination signal"));
    for (const BatchItem& item : std::as_const(Properties::batchList))
        MainEngine::stopJob(*item);
    if (everyJobEnded()) {
        finish();
        return;
    }
    s.poll = new QTimer();
    QObject::connect(s.poll, &QTimer::timeout, [] { check(); });
    s.poll->start(100);
}

bool inProgress() { return state().started; }

} // namespace TerminationQuit
