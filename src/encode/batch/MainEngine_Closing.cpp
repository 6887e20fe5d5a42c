// The closing steps that every outcome of a job runs, each in its own order.

#include "encode/batch/MainEngine.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/BatchListCells.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowMerging.h"
#include "model/Properties.h"
#include "platform/DockTile.h"
#include "platform/Notifications.h"

#include <QFile>
#include <QTimer>

#include <algorithm>

namespace {

// What differs between the ends of a job, by MainEngine::JobEnd.
struct EndWords {
    const char* notificationTitle;
    const char* logMessage; // followed by the source's path
    const char* watchFolderMessage; // on success followed by the output's path
    // The lowest row of the notification preference that asks for a
    // notification of this end: 0 "Only when encoding finished", 1 "When
    // finished and canceled", 2 "When finished, canceled and errors".
    Integer lowestNotificationRow;
};

const EndWords kEndWords[] = {
    { "Error", "Error processing ", "Error encoding.", 2 },
    { "Ready", "Ready processing ", "Finished Encoding to ", 0 },
    { "Canceled", "Cancelled processing ", "Encoding cancelled by user.", 1 },
};

const EndWords& wordsOf(MainEngine::JobEnd end) { return kEndWords[int(end)]; }

QString watchFolderMessage(MainEngine::JobEnd end, const FileRef& outputFile)
{
    const QString message = QString::fromLatin1(wordsOf(end).watchFolderMessage);
    return end == MainEngine::JobEnd::Success ? message + outputFile.path() : message;
}

// A notification is posted at or above the end's row; a row the popup does
// not have (none selected) still posts "Ready".
bool notificationWanted(MainEngine::JobEnd end)
{
    const Integer row = Preferences::shared().PrefNotifications;
    return end == MainEngine::JobEnd::Success || (row >= wordsOf(end).lowestNotificationRow && row <= 2);
}

} // namespace

QString MainEngine::notificationTitle(JobEnd end) { return QString::fromLatin1(wordsOf(end).notificationTitle); }

QString MainEngine::logMessage(JobEnd end) { return QString::fromLatin1(wordsOf(end).logMessage); }

void MainEngine::closingSteps(JobEnd end, std::initializer_list<int> steps)
{
    for (const int step : steps)
        closingStep(step, end);
}

void MainEngine::closingStep(int step, JobEnd end)
{
    if (!m_item)
        return;
    MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
    switch (step) {
    case 1:
        if (auto* terminal = m_item->newTerminalWindows.as<TerminalWindow>())
            terminal->TerminalScreen.setText(m_item->terminalOutput());
        break;
    case 2:
        if (mTimer)
            mTimer->stop();
        if (mClockTimer)
            mClockTimer->stop();
        break;
    case 3: {
        const bool converted = end == JobEnd::Success;
        // The row keeps the outcome until the item is started again.
        QString outcome;
        if (end == JobEnd::Error) {
            const QString output = m_item->terminalOutput();
            outcome = BatchListCells::outcomeStatusText(BatchListCells::Outcome::Error,
                BatchListCells::errorLineOf(output, FFmpegEngine::FFmpegErrorLinePosition(output)));
        } else {
            outcome = BatchListCells::outcomeStatusText(
                converted ? BatchListCells::Outcome::Ready : BatchListCells::Outcome::Cancelled);
        }
        m_item->withRunLock([converted, &outcome](batchObject& it) {
            it.status = batchObject::kStatusIdle;
            it.IsConverting = false;
            it.IsConverted = converted;
            it.StatusText = outcome;
        });
        break;
    }
    case 4:
        // Once per job, and never below 0.
        if (m_counted) {
            m_counted = false;
            Properties::BatchThreadCounter = std::max<Integer>(0, Properties::BatchThreadCounter - 1);
        }
        break;
    case 5:
        // The item's own transform file; another item's may still be in use.
        if (const QString transforms = EncodeFunctions::stabilisationFile(*m_item); QFile::exists(transforms))
            QFile::remove(transforms);
        break;
    case 6:
        if (!Functions::checkIfEncoding()) {
            mainWindow.SetImageToolbarItem(QStringLiteral("Convert"), 0, QStringLiteral("TBplay16"));
            mainWindow.SetImageToolbarItem(QStringLiteral("Convert"), 1, QStringLiteral("TBpause16"));
            // The next pause click pauses again, whatever ended the last run.
            Properties::isPaused = false;
        }
        break;
    case 7:
        if (mainWindow.PagePanelMainWindow.panelIndex() == 4) {
            mainWindow.PagePanelRight.setPanelIndex(Functions::checkIfEncodingANDCue() ? 2 : 0);
        } else if (itemIndex() == Properties::selectedBatch && mainWindow.PagePanelRight.panelIndex() != 1) {
            mainWindow.PagePanelRight.setPanelIndex(1);
            mainWindow.populateSettingsListbox();
        }
        break;
    case 8:
        if (notificationWanted(end))
            Notifications::instance().post(
                notificationTitle(end), m_item->outputFile.name(), m_item->outputFile.path());
        break;
    case 9:
        ApplicationLog::addEntry(logMessage(end) + m_item->sourcePath.path());
        break;
    case 10:
        EncodeFunctions::addWatchFolderLogEntry(m_item->sourcePath, watchFolderMessage(end, m_item->outputFile));
        break;
    case 11:
        DockTile::resetProgress();
        break;
    case 12:
        // The merge's own place in the running count went in step 4.
        if (Merging) {
            WindowMerging& merging = FormWindow::instance<WindowMerging>();
            merging.MergeProgressBar.setValue(0);
            merging.hide();
            merging.close();
            mainWindow.ToolbarFadeIn(0, true);
        }
        break;
    case 13:
        Properties::isMakeISOorMerging = false;
        mainWindow.updateStatusDisplay();
        break;
    case 14:
        if (!m_item->withRunLock([](const batchObject& it) { return it.encode_FFmpegCommandLinePass1; }).isEmpty())
            removeTempFiles(m_item->outputFile);
        break;
    case 15:
        m_runner.reset();
        mainWindow.populateSettingsListbox();
        break;
    case 16:
        if (mTimer)
            mTimer->disconnect(this);
        if (mClockTimer)
            mClockTimer->disconnect(this);
        break;
    case 17:
        setRunning(false);
        releaseListedOutput();
        // The engine goes with the item's last reference to it, after this
        // tick.
        if (m_item->Engine.get() == this)
            m_item->Engine.reset();
        // A finished job makes room at once.
        wakeBatchScheduler();
        break;
    default:
        break;
    }
}
