// The batch scheduler, the progress tick and the start timer of the main
// window: the only place where queued items become running jobs.

#include "encode/batch/MainEngine.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/TerminalWindow.h"
#include "model/Properties.h"
#include "platform/DockTile.h"

namespace {

MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

// The window title's progress: "45%", or "99% 2/2" with the count text.
QString progressTitle(const Functions::DockProgressFigures& figures)
{
    QString text = QString::number(figures.percent) + QLatin1Char('%');
    if (figures.countShown)
        text += QLatin1Char(' ') + figures.countText;
    return text;
}

} // namespace

void MainEngine::BatchHandlerTimerAction()
{
    MainWindowForm& window = mainWindow();
    if (window.BatchHandlerTimer.Period() != kSchedulerPeriodMs)
        window.BatchHandlerTimer.setPeriod(kSchedulerPeriodMs);
    if (Properties::batchList.isEmpty())
        return;

    const Preferences& prefs = Preferences::shared();
    // While the user has paused the conversions, queued items wait: a job
    // started now would run beside the paused ones.
    const bool mayStart = !Properties::isPaused;
    int active = 0;
    for (qsizetype row = 0; row < Properties::batchList.size(); ++row) {
        const BatchItem item = Properties::batchList.at(row);
        if (!item)
            continue;
        if (mayStart && waitsForScheduler(*item) && Properties::BatchThreadCounter <= prefs.PrefMaxBatchThreads) {
            // Initialize() counts the job.
            auto* engine = new MainEngine;
            engine->batchNumber = row;
            engine->ITM = item->ITM;
            item->Engine = ObjectRef::adopt(engine);
            engine->Initialize();
            window.updateStatusDisplay();
            if (prefs.PrefAutoShowFFmpegLog) {
                // The job runs all the same; the items after it wait for the
                // next tick, and this one goes unlogged.
                auto* terminal = item->newTerminalWindows.as<TerminalWindow>();
                if (!terminal)
                    break;
                terminal->show();
            }
            // The preset the user chose: a user preset keeps its own name,
            // while EncodePreset holds the container preset it was built on.
            const QString preset = item->EncodePresetName.isEmpty() ? item->EncodePreset : item->EncodePresetName;
            ApplicationLog::addEntry(QStringLiteral("Start to process : ") + item->sourcePath.path()
                + QStringLiteral(" to preset ") + preset);
        }
        const Integer status = item->currentStatus();
        if (status == batchObject::kStatusQueued || status == batchObject::kStatusEncoding)
            ++active;
    }

    if (active >= 1 && window.ProgressUpdateTimer.RunMode() == TimerMode::Off) {
        window.ProgressUpdateTimer.setPeriod(MainWindowForm::progressPeriodMs(prefs.PrefUpdateFrequency));
        window.ProgressUpdateTimer.setRunMode(TimerMode::Multiple);
    }
    if (active == 0) {
        window.ProgressUpdateTimer.setRunMode(TimerMode::Off);
        window.TimerBlockAnimation.setRunMode(TimerMode::Off);
        DockTile::resetProgress();
        window.progressTitleText.clear();
    }
}

void MainEngine::ProgressUpdateTimerAction()
{
    if (Properties::batchList.isEmpty())
        return;
    MainWindowForm& window = mainWindow();
    if (Preferences::shared().PrefShowDockIconProgress) {
        Integer total = 0;
        Integer count = 0;
        for (qsizetype row = 0; row < Properties::batchList.size(); ++row) {
            const batchObject::RunSnapshot run = Properties::batchList.at(row)->runSnapshot();
            if (run.status == batchObject::kStatusQueued)
                ++count;
            if (run.IsConverting) {
                ++count;
                total = Integer(double(total) + run.Encoding_Progress);
                window.rebuildCell(row);
            }
        }
        Functions::DrawDockProgress(total, 0, 0, count, count);
        window.progressTitleText = progressTitle(Functions::dockProgressFigures(total, count, count));
    }
    if (window.TimerBlockAnimation.RunMode() == TimerMode::Off)
        window.TimerBlockAnimation.setRunMode(TimerMode::Multiple);
    window.updateCells();
}

void MainEngine::StartEncodingTimerAction() { EncodeFunctions::startEncoding(Properties::selectedBatch); }

void MainEngine::installBatchScheduler()
{
    MainWindowForm& window = mainWindow();
    window.ProgressUpdateTimer.setChangeHandler(&MainEngine::ProgressUpdateTimerAction);
    window.StartEncodingTimer.setChangeHandler(&MainEngine::StartEncodingTimerAction);
    Timer& scheduler = window.BatchHandlerTimer;
    scheduler.setChangeHandler(&MainEngine::BatchHandlerTimerAction);
    scheduler.setPeriod(kSchedulerPeriodMs);
    scheduler.setRunMode(TimerMode::Multiple);
}

void MainEngine::wakeBatchScheduler()
{
    if (!FormWindow::hasInstance<MainWindowForm>())
        return;
    Timer& scheduler = mainWindow().BatchHandlerTimer;
    if (!scheduler.hasChangeHandler())
        return;
    scheduler.setPeriod(0);
    scheduler.setRunMode(TimerMode::Multiple);
}
