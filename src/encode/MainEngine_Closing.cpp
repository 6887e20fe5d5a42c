// The closing steps that every outcome of a job runs, each in its own order.

#include "encode/MainEngine.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "encode/EncodeFunctions.h"
#include "encode/FFmpegEngine.h"
#include "forms/FormWindow.h"
#include "forms/MainWindowForm.h"
#include "forms/TerminalWindow.h"
#include "forms/WindowMerging.h"
#include "model/Properties.h"
#include "platform/DockTile.h"
#include "platform/Notifications.h"

#include <QFile>
#include <QTimer>

#include <algorithm>

namespace {

QString watchFolderMessage(MainEngine::JobEnd end, const FileRef& outputFile)
{
    switch (end) {
    case MainEngine::JobEnd::Error:
        return QStringLiteral("Error encoding.");
    case MainEngine::JobEnd::Success:
        return QStringLiteral("Finished Encoding to ") + outputFile.path();
    case MainEngine::JobEnd::Cancel:
        break;
    }
    return QStringLiteral("Encoding cancelled by user.");
}

// Whether the notification preference asks for a notification of this end:
// row 0 "Only when encoding finished", row 1 "When finished and canceled",
// row 2 "When finished, canceled and errors".
bool notificationWanted(MainEngine::JobEnd end)
{
    const Integer row = Preferences::shared().PrefNotifications;
    switch (end) {
    case MainEngine::JobEnd::Error:
        return row == 2;
    case MainEngine::JobEnd::Cancel:
        return row == 1 || row == 2;
    case MainEngine::JobEnd::Success:
        break;
    }
    return true;
}

} // namespace

QString MainEngine::notificationTitle(JobEnd end)
{
    switch (end) {
    case JobEnd::Error:
        return QStringLiteral("Error");
    case JobEnd::Success:
        return QStringLiteral("Ready");
    case JobEnd::Cancel:
        break;
    }
    return QStringLiteral("Canceled");
}

QString MainEngine::logMessage(JobEnd end)
{
    switch (end) {
    case JobEnd::Error:
        return QStringLiteral("Error processing ");
    case JobEnd::Success:
        return QStringLiteral("Ready processing ");
    case JobEnd::Cancel:
        break;
    }
    return QStringLiteral("Cancelled processing ");
}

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
        m_item->withRunLock([converted](batchObject& it) {
            it.status = batchObject::kStatusIdle;
            it.IsConverting = false;
            it.IsConverted = converted;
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
        m_running = false;
        // The engine goes with the item's last reference to it, after this
        // tick.
        if (m_item->Engine.get() == this)
            m_item->Engine.reset();
        break;
    default:
        break;
    }
}
