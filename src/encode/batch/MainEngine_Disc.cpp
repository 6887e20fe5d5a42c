// The poll action of a DVD-video disc image made of the whole batch list.
//
// Unlike the other jobs, a disc image leaves its idle engine in item 0 when
// it ends: the timers are off and the job counts as ended, and the next job
// of that item replaces the engine.

#include "encode/batch/MainEngine.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowFFmpegLog.h"
#include "forms/tools/WindowMakeISO.h"
#include "model/Properties.h"

#include <QTimer>

void MainEngine::TimerActionMakeISO()
{
    if (m_ended || !m_item || !m_runner)
        return;
    const batchObject::RunSnapshot run = m_item->runSnapshot();
    WindowMakeISO& tool = FormWindow::instance<WindowMakeISO>();
    showWholeBatchProgress(
        run, tool.MakeIsoProgressBar, tool.LabelTimeElapsed1, tool.LabelTimeLeft1, tool.LabelFileSize1);
    mirrorShownTerminal();

    if (m_runner->hasError())
        discErrorOutcome();
    else if (m_runner->isReady())
        discSuccessOutcome();
    else if (run.status == batchObject::kStatusStopRequested) {
        m_ended = true;
        closingSteps(JobEnd::Cancel, { 1, 2 });
        whenRunnerEnded([this] { discCancelAfterRunner(); });
    }
}

void MainEngine::discJobEnded(JobEnd end)
{
    // The item is idle again; a finished image leaves its converted mark
    // as it was.
    const bool failed = end != JobEnd::Success;
    m_item->withRunLock([failed](batchObject& it) {
        it.status = batchObject::kStatusIdle;
        it.IsConverting = false;
        if (failed)
            it.IsConverted = false;
    });
    closingStep(4, end);
    setRunning(false);
    resetConvertPicture();

    MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
    if (itemIndex() == Properties::selectedBatch && mainWindow.PagePanelRight.panelIndex() != 1)
        mainWindow.PagePanelRight.setPanelIndex(1);
    mainWindow.TimerBlockAnimation.setRunMode(TimerMode::Off);
}

void MainEngine::closeDiscImageTool()
{
    WindowMakeISO& tool = FormWindow::instance<WindowMakeISO>();
    tool.hide();
    tool.close();
}

void MainEngine::discErrorOutcome()
{
    m_ended = true;
    closingSteps(JobEnd::Error, { 1, 2 });
    WindowFFmpegLog::showNew(m_item->terminalOutput());
    discJobEnded(JobEnd::Error);
    deletePartialOutput(Preferences::shared().PrefDeleteTargetFileafterError);
    closingStep(11, JobEnd::Error);
    FormWindow::instance<MainWindowForm>().ToolbarFadeIn(0, true);
    closingStep(14, JobEnd::Error);
    Properties::isMakeISOorMerging = false;
    closeDiscImageTool();
}

void MainEngine::discSuccessOutcome()
{
    m_ended = true;
    closingSteps(JobEnd::Success, { 1, 2 });
    // This system has no disc-burning panel: the finished image is shown in
    // the file manager, to be burned with a program of the user's own.
    Functions::RevealInFinder(dvdisoFileName);
    discJobEnded(JobEnd::Success);
    reportReady(QStringLiteral("Ready processing to DVD ISO for "));
    closingStep(14, JobEnd::Success);
    closeDiscImageTool();
    FormWindow::instance<MainWindowForm>().ToolbarFadeIn(0, true);
    Properties::isMakeISOorMerging = false;
    whenFinishedHandling();
}

void MainEngine::discCancelAfterRunner()
{
    discJobEnded(JobEnd::Cancel);
    deletePartialOutput(Preferences::shared().PrefDeleteTargetFile);
    closingStep(11, JobEnd::Cancel);
    closeDiscImageTool();
    FormWindow::instance<MainWindowForm>().ToolbarFadeIn(0, true);
    Properties::isMakeISOorMerging = false;
}
