// The poll action of an image sequence turned into a movie, and the steps
// its outcomes share with those of a disc image.

#include "encode/batch/MainEngine.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/OutputsBeingWritten.h"
#include "core/Preferences.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowFFmpegLog.h"
#include "platform/DockTile.h"
#include "platform/SystemActions.h"

#include <QTimer>

void MainEngine::resetConvertPicture()
{
    if (!Functions::checkIfEncoding())
        FormWindow::instance<MainWindowForm>().SetImageToolbarItem(
            QStringLiteral("Convert"), 0, QStringLiteral("TBplay16"));
}

void MainEngine::deletePartialOutput(bool wanted)
{
    // A file ffmpeg refused to overwrite is the user's and stays.
    if (wanted && outputIsThisRuns())
        DeleteDestination(m_item->outputFile);
}

void MainEngine::reportReady(const QString& logWords)
{
    if (!applicationIsActive())
        DockTile::requestAttention();
    closingStep(8, JobEnd::Success);
    ApplicationLog::addEntry(logWords + m_item->sourcePath.path());
    if (Preferences::shared().PrefPlayNotification)
        SystemActions::current().playAlertSound();
}

void MainEngine::TimerActionITM()
{
    if (m_ended || !m_item || !m_runner)
        return;
    mirrorShownTerminal();
    if (!m_listedOutput.isEmpty())
        OutputsBeingWritten::refresh(m_listedOutput);
    if (m_runner->hasError())
        itmErrorOutcome();
    else if (m_runner->isReady())
        itmSuccessOutcome();
    else if (m_item->currentStatus() == batchObject::kStatusStopRequested) {
        m_ended = true;
        closingSteps(JobEnd::Cancel, { 1, 2 });
        whenRunnerEnded([this] { itmCancelAfterRunner(); });
    }
}

void MainEngine::itmErrorOutcome()
{
    m_ended = true;
    closingSteps(JobEnd::Error, { 1, 2 });
    WindowFFmpegLog::showNew(m_item->terminalOutput());
    closingSteps(JobEnd::Error, { 3, 4 });
    MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
    mainWindow.populateSettingsListbox();
    resetConvertPicture();
    deletePartialOutput(Preferences::shared().PrefDeleteTargetFileafterError);
    if (Preferences::shared().PrefPlayNotification)
        SystemActions::current().playAlertSound();
    closingStep(11, JobEnd::Error);
    mainWindow.updateStatusDisplay();
    closingSteps(JobEnd::Error, { 16, 17 });
}

void MainEngine::itmSuccessOutcome()
{
    m_ended = true;
    closingSteps(JobEnd::Success, { 1, 2 });
    releaseListedOutput();
    // A movie made of pictures never counts as converted: the mark keeps the
    // false the start gave it.
    m_item->withRunLock([](batchObject& it) {
        it.status = batchObject::kStatusIdle;
        it.IsConverting = false;
    });
    closingStep(4, JobEnd::Success);
    resetConvertPicture();
    MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
    mainWindow.populateSettingsListbox();
    reportReady(QStringLiteral("Ready processing images to move for "));
    whenFinishedHandling();
    mainWindow.updateStatusDisplay();
    closingSteps(JobEnd::Success, { 16, 17 });
}

void MainEngine::itmCancelAfterRunner()
{
    closingSteps(JobEnd::Cancel, { 3, 4 });
    MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
    mainWindow.populateSettingsListbox();
    resetConvertPicture();
    deletePartialOutput(Preferences::shared().PrefDeleteTargetFile);
    closingStep(11, JobEnd::Cancel);
    mainWindow.updateStatusDisplay();
    closingSteps(JobEnd::Cancel, { 16, 17 });
}
