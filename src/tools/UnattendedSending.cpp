#include "tools/UnattendedSending.h"

#include "codecsetup/Functions_CodecMenu.h"
#include "core/ApplicationLog.h"
#include "core/KeyTextStore.h"
#include "core/NewBatchItem.h"
#include "core/PreferencesFile.h"
#include "core/PresetEntryTable.h"
#include "core/TextRules.h"
#include "core/UnattendedRun.h"
#include "forms/kit/DialogService.h"
#include "forms/main/DropZonePage.h"
#include "forms/main/MainWindowForm.h"
#include "core/Preferences.h"
#include "forms/tools/WindowwatchFolder.h"
#include "model/Properties.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"

#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace UnattendedSending {

namespace {

    void selectResolvedPreset()
    {
        Properties::CurrentEncodeContainer = Properties::WatchFolderEncodeContainer;
        Properties::CurrentEncodepreset = Properties::WatchFolderEncodepreset;
        Properties::CurrentEncodepresetName = Properties::WatchFolderEncodepresetName;
        Properties::currentEncodeLoadMethode = Properties::WatchFolderEncodeLoadMethode;
    }

    std::optional<QString> menuAtPointer()
    {
        const QPoint at = QCursor::pos();
        return Functions::Show_Base_Codec_Menu(0, at.x(), at.y());
    }

    // The unattended run of the watch folders ends once the import has
    // nothing left to do.
    void finishWhenImportIdle()
    {
        static bool connected = false;
        if (connected)
            return;
        connected = true;
        QObject::connect(&FileImport::shared(), &FileImport::runFinished, &FileImport::shared(), [] {
            if (UnattendedRun::active() && !FileImport::shared().isRunning()
                && FileImport::shared().waitingRequests() == 0)
                UnattendedRun::finish();
        });
    }

    WindowwatchFolder::SendResult WatchFoldersendToApp(const QString& path, const QString& preset, QString* refusal)
    {
        if (!PresetEntryTable::resolvePresetEntry(preset, refusal)) {
            ApplicationLog::addEntry(QStringLiteral("Watch folder preset not found, file not imported : ") + path,
                refusal ? *refusal : QString());
            return WindowwatchFolder::SendResult::Refused;
        }
        selectResolvedPreset();
        FileImport::Request request;
        request.files = { FileRef(path) };
        request.selection = NewBatchItem::PresetSelection::current();
        request.fromWatchFolder = true;
        request.startAfterWatchFolder = true;
        finishWhenImportIdle();
        UnattendedRun::begin();
        FileImport::shared().start(request);
        return WindowwatchFolder::SendResult::Sent;
    }

    void clearDropMarkers()
    {
        Properties::addFromWatchFolder = false;
        Properties::addFromDroplet = false;
        Properties::startEncodingAfterDropzone = false;
    }

    void tellPage() { DropZonePage::shared().tileChanged(); }

} // namespace

bool DropZonesendToApp(dropContainer& tile, const FileRef& file, const QString& preset)
{
    QString refusal;
    if (!PresetEntryTable::resolvePresetEntry(preset, &refusal)) {
        DialogService::message(QStringLiteral(" Preset file ") + preset + QStringLiteral(".prf")
            + QStringLiteral(" not found.\n\nSkipped adding to batch."));
        return false;
    }
    selectResolvedPreset();
    Properties::addFromWatchFolder = true;
    if (tile.AutoStart)
        Properties::startEncodingAfterDropzone = true;
    Properties::addFromDroplet = true;

    const QFileInfo info(file.path());
    const QString extension = info.fileName().contains(u'.') ? info.suffix() : QString();
    if (extension.isEmpty()) {
        clearDropMarkers();
        DialogService::message(info.fileName() + QStringLiteral(" has no extention.\n\nSkipping file."));
        return true;
    }
    Properties::bestanden.clear();
    if (!TextRules::contains(Properties::bestandextenties, u'.' + extension)) {
        clearDropMarkers();
        return true;
    }
    Properties::bestanden = { file };
    // The import takes the preset and the markers with the request now, so
    // the next slot's preset cannot reach this file.
    Functions::ProcesDroppedFiles();
    clearDropMarkers();
    return true;
}

void processdropzonedrops(dropContainer& tile, const QList<FileRef>& files)
{
    if (tile.showsNewZonePage || files.isEmpty())
        return;
    DropZonePage& page = DropZonePage::shared();
    for (const auto& item : page.Collectionitems) {
        if (item->tile && item->tile.get() != &tile)
            item->tile->FadeOutPart();
    }
    tile.progressMaximum = int(files.size()) - 1;
    tile.sending = true;
    for (qsizetype i = 0; i < files.size(); ++i) {
        tile.fileNameSend = files.at(i).name();
        tile.progressValue = int(i);
        tellPage();
        if (sendingPauseMs > 0) {
            QEventLoop pause;
            QTimer::singleShot(sendingPauseMs, &pause, &QEventLoop::quit);
            pause.exec();
        }
        for (int slot = 0; slot < dropContainer::kPresetCount; ++slot) {
            if (tile.slotInUse(slot))
                DropZonesendToApp(tile, files.at(i), tile.Presets.at(slot));
        }
    }
    for (const auto& item : page.Collectionitems) {
        if (item->tile && item->tile.get() != &tile)
            item->tile->FadeInPart();
    }
    tile.sending = false;
    tellPage();
    // The batch list comes forward, as the preferences ask, and the current
    // row is highlighted a moment later.
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    if (Preferences::shared().PrefSwitchtoBatchView && main.PagePanelMainWindow.panelIndex() != 0) {
        main.FadeAndChangePanel(0);
        main.ToolbarFadeIn(0, false);
        main.SelectSegmentToolbarItem(QStringLiteral("Display View"), 0);
    }
    main.HighlightRowLater.setRunMode(TimerMode::Single);
}

bool watchingWasOnAtLastRun()
{
    QFile file(PreferencesFile::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return KeyTextStore::getKeyBoolean(QString::fromUtf8(file.readAll()), QStringLiteral("PrefEnableWatchFolder 1"));
}

void resumeWatching()
{
    WindowwatchFolder& window = FormWindow::instance<WindowwatchFolder>();
    if (window.watchFolderItem.isEmpty())
        return;
    window.PrefEnableWatchFolder.setState(true);
    ApplicationLog::addEntry(QStringLiteral("Watch folders resumed : ") + WatchFolderList::watchedFolders().join(u'\n'));
}

void installHooks()
{
    WindowwatchFolder::sendToApp = WatchFoldersendToApp;
    WindowwatchFolder::chooseMenuEntry = menuAtPointer;
    dropContainer::chooseMenuEntry = menuAtPointer;
    dropContainer::DropZonesendToApp = [](dropContainer& tile, const QList<FileRef>& files) {
        processdropzonedrops(tile, files);
    };
}

} // namespace UnattendedSending
