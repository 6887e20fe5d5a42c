#include "forms/MainWindowForm.h"

#include "core/ApplicationLog.h"
#include "core/MainWindowState.h"
#include "forms/FFmpegInstaller.h"
#include "forms/WindowFFmpegPlayer.h"
#include "model/Properties.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// The toolbar items besides "Add".
const char* const kToolbarItems[]
    = { "Remove", "Convert", "Tools", "Batch View", "Details View", "Display View", "Merge", "ExportSubtitles",
          "ImagesToMovie", "ExportToImages", "Analyser", "Metrics", "Droplets", "Watch Folder", "FFmpeg Manager" };
// Those that act on batch items, off while the list is empty or busy.
const char* const kItemToolbarItems[] = { "Remove", "Convert", "Tools", "Merge" };

} // namespace

MainWindowForm::MainWindowForm()
    : FormWindow(QStringLiteral("MainWindowForm"))
{
    // The preferences keep the page shown.
    PagePanelMainWindow.setChangeHandler(
        [this] { MainWindowState::shared().PagePanelMainWindow = PagePanelMainWindow.panelIndex(); });
    QuitFFmpeg.setChangeHandler([this] { Close(); });
    PushButtonInstallFFmpeg.setCaption(QStringLiteral("Install FFmpeg"));
    PushButtonInstallFFmpeg.setChangeHandler([] { FFmpegInstaller::AddFFmpegBinary(); });
    LabelInstallFFmpeg.setText(
        QStringLiteral("For encoding, manipulating media files you need to install the optional FFmpeg file."));
    filecountLabel.setText(QStringLiteral("No Files"));
    ToolbarItemEnabled.insert(QStringLiteral("Add"), true);
    for (const char* item : kToolbarItems)
        ToolbarItemEnabled.insert(QLatin1String(item), true);
    SetImageToolbarItem(QStringLiteral("Convert"), 0, QStringLiteral("TBplay16"));
    SetImageToolbarItem(QStringLiteral("Convert"), 1, QStringLiteral("TBpause16"));
    quitProgram = [](int exitCode) {
        // Only a running program has an event loop to leave.
        if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(exitCode);
    };
}

ListBox& MainWindowForm::shownBatchTable()
{
    return PagePanelThickAndThin.panelIndex() == 1 ? NSTableViewThin : NSTableViewThick;
}

int MainWindowForm::progressPeriodMs(Integer updateFrequencyRow)
{
    switch (updateFrequencyRow) {
    case 0:
        return 1000;
    case 2:
        return 250;
    default:
        return 500;
    }
}

void MainWindowForm::updateCells() { m_cellObservers.tell(-1); }

void MainWindowForm::rebuildCell(qsizetype row) { m_cellObservers.tell(int(row)); }

void MainWindowForm::populateBatchListbox()
{
    for (ListBox* table : { &NSTableViewThick, &NSTableViewThin }) {
        table->removeAllRows();
        for (qsizetype i = 0; i < Properties::batchList.size(); ++i)
            table->addRow({ Properties::batchList.at(i)->sourcePath.name() }, QVariant::fromValue(qint64(i)));
    }
}

void MainWindowForm::FadeAndChangePanel(Integer page)
{
    Properties::changetoPage = page;
    PagePanelMainWindow.setPanelIndex(int(page));
}

void MainWindowForm::populateSettingsListbox() { filterStackView.removeAllRows(); }

void MainWindowForm::updateStatusDisplay()
{
    if (Properties::batchList.isEmpty()) {
        filecountLabel.setText(QStringLiteral("No Files"));
        return;
    }
    qsizetype queued = 0;
    qsizetype encoding = 0;
    for (const BatchItem& item : Properties::batchList) {
        queued += item->currentStatus() == batchObject::kStatusQueued;
        encoding += item->isConverting();
    }
    QString line = QStringLiteral("%1 Files     %2 Queued").arg(Properties::batchList.size()).arg(queued);
    if (encoding > 0)
        line += QStringLiteral("     %1 Encoding").arg(encoding);
    filecountLabel.setText(line);
}

void MainWindowForm::ToolbarFadeIn(Integer mode, bool withAdd)
{
    if (mode == 0) {
        for (const char* item : kToolbarItems)
            ToolbarItemEnabled[QLatin1String(item)] = true;
        SearchFieldEnabled = true;
        if (withAdd)
            ToolbarItemEnabled[QStringLiteral("Add")] = true;
        return;
    }
    for (const char* item : kItemToolbarItems)
        ToolbarItemEnabled[QLatin1String(item)] = false;
    SearchFieldEnabled = false;
    ToolbarItemEnabled[QStringLiteral("Add")] = !withAdd;
}

void MainWindowForm::SetImageToolbarItem(const QString& label, Integer segment, const QString& picture)
{
    ToolbarItemPictures[label][segment] = picture;
}

bool MainWindowForm::Event_CancelClose(bool appQuitting)
{
    for (const BatchItem& item : Properties::batchList) {
        if (item->isConverting())
            return true;
    }
    if (Properties::isSaving)
        return true;
    if (Properties::PrefClearLogAfterQuittingCache)
        ApplicationLog::Log_Save();
    if (FormWindow::hasInstance<WindowFFmpegPlayer>())
        FormWindow::instance<WindowFFmpegPlayer>().StopPreview();
    hide();
    // A quitting program leaves its event loop on its own.
    if (!appQuitting && quitProgram)
        quitProgram(0);
    return false;
}
