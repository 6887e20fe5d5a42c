#include "tools/BatchListActions.h"

#include "codecsetup/setCodecWindows.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "encode/batch/MainEngine.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/main/BatchListCells.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/PasteSettings.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/tools/WindowCheckIntegrity.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowMediaInfo.h"
#include "forms/tools/WindowPreview.h"
#include "forms/settings/WindowSettings.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "forms/tools/WindowCatalogue.h"
#include "forms/tools/WindowVMAF.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "tools/AppCommands.h"
#include "tools/WindowWizzard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BatchListActions {

namespace {

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    Table other(Table which) { return which == Table::Thick ? Table::Thin : Table::Thick; }

    template <class Window> bool isShown()
    {
        return FormWindow::hasInstance<Window>() && FormWindow::instance<Window>().shown();
    }
    template <class Window> void closeIfShown()
    {
        if (isShown<Window>())
            FormWindow::instance<Window>().close();
    }
    template <class Window> void hideIfMade()
    {
        if (FormWindow::hasInstance<Window>())
            FormWindow::instance<Window>().hide();
    }

    // The editors bound to one item, closed when another item is chosen.
    void closeItemEditors() { WindowCatalogue::close(WindowCatalogue::CloseList::ItemEditors); }

    BatchItem itemAt(qsizetype row)
    {
        return row >= 0 && row < Properties::batchList.size() ? Properties::batchList.at(row) : BatchItem();
    }

    // The settings windows take the item's choices; nothing is written back.
    void prepareSettingsWindows(const BatchItem& item)
    {
        DontChangeGuard guard;
        setCodecWindows::setWindow(item->EncodeContainer, 1);
    }

    // An item that must stay in its row: converting, queued or still held by
    // its engine.
    bool mustStay(const batchObject& item)
    {
        const batchObject::RunSnapshot run = item.runSnapshot();
        return run.IsConverting || run.status != batchObject::kStatusIdle || MainEngine::hasRunningEngine(item);
    }

    // The item's settings, or the progress while it is queued or converting.
    void showPageFor(const batchObject& item)
    {
        PagePanel& right = mainWindow().PagePanelRight;
        const batchObject::RunSnapshot run = item.runSnapshot();
        if (run.IsConverting || run.status == batchObject::kStatusQueued)
            right.setPanelIndex(2);
        else if (right.panelIndex() != 1)
            right.setPanelIndex(1);
    }

    enum class Selecting {
        Row = 0, // the settings windows follow, the thin table selects the row
        RowWithHighlight = 1, // and the shown table marks it
        Bare = 2, // only the selected index
    };

    // Makes the row the selected item; false when the click ends here (no
    // item selected after all).
    bool selectRow(int row, Selecting how)
    {
        if (row == Properties::selectedBatch)
            return true;
        Properties::selectedBatch = row;
        if (how == Selecting::Bare)
            return true;
        if (const BatchItem item = itemAt(row))
            prepareSettingsWindows(item);
        closeIfShown<WindowTrimmingNew>();
        MainWindowForm& window = mainWindow();
        window.NSTableViewThin.setSelectedRowIndex(int(Properties::selectedBatch));
        if (Properties::selectedBatch == -1) {
            window.updateCells();
            return false;
        }
        if (how == Selecting::RowWithHighlight)
            highlightRow();
        return true;
    }

    // Something converts, or an engine still holds its item (its stop is
    // pending): no row moves meanwhile.
    bool anyRunning()
    {
        if (Functions::checkIfEncoding())
            return true;
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (MainEngine::hasRunningEngine(*item))
                return true;
        }
        return false;
    }

    BatchListCells::DoublePress& doublePress()
    {
        static BatchListCells::DoublePress press;
        return press;
    }

    bool& keyUporDownPressed()
    {
        static bool pressed = false;
        return pressed;
    }

    qint64& sourceDragRow()
    {
        static qint64 row = 0;
        return row;
    }

} // namespace

ListBox& table(Table which)
{
    MainWindowForm& window = mainWindow();
    return which == Table::Thin ? window.NSTableViewThin : window.NSTableViewThick;
}

Table shownTable() { return mainWindow().PagePanelThickAndThin.panelIndex() == 1 ? Table::Thin : Table::Thick; }

void populateBatchListbox() { mainWindow().populateBatchListbox(); }

void highlightRow() { table(shownTable()).setSelectedRowIndex(int(Properties::selectedBatch)); }

void CloseAllWindows() { Functions::CloseAllWindows(); }

bool removeSelectedRows(Table which)
{
    ListBox& own = table(which);
    qsizetype bound = -1;
    for (qsizetype i = Properties::batchList.size() - 1; i >= 0; --i) {
        if (mustStay(*Properties::batchList.at(i))) {
            bound = i;
            break;
        }
    }
    bool removed = false;
    for (int row = own.rowCount() - 1; row > bound; --row) {
        if (row >= Properties::batchList.size() || !own.Selected(row))
            continue;
        Properties::batchList.removeAt(row);
        removed = true;
    }
    if (!removed)
        return false;

    MainWindowForm& window = mainWindow();
    CloseAllWindows();
    Properties::selectedBatch = Properties::batchList.size() - 1;
    populateBatchListbox();
    if (Properties::selectedBatch >= 0)
        own.setSelectedRowIndex(int(Properties::selectedBatch));
    if (own.rowCount() == 0) {
        window.FadeAndChangePanel(1);
        window.ToolbarFadeIn(1, false);
        window.ClickedRow = -1;
        Properties::selectedBatch = -1;
    }
    window.populateSettingsListbox();
    return true;
}

void MouseDown(Table which, int row, qint64 nowTicks)
{
    if (isShown<WindowPreview>() || isShown<WindowTrimmingNew>())
        return;
    MainWindowForm& window = mainWindow();
    window.ClickedRow = row;
    if (row < 0) {
        CloseAllWindows();
        Properties::selectedBatch = -1;
        window.PagePanelRight.setPanelIndex(5);
        table(which).setSelectedRowIndex(-1);
        if (doublePress().WasDoubleClick(nowTicks) && AppCommands::addFiles)
            AppCommands::addFiles();
        return;
    }
    if (row != Properties::selectedBatch)
        closeItemEditors();
    if (window.PagePanelRight.panelIndex() != 1)
        window.PagePanelRight.setPanelIndex(1);
}

void CellClick(Table which, int row)
{
    if (Properties::isMakeISOorMerging || isShown<WindowPreview>())
        return;
    if (which == Table::Thin && isShown<WindowTrimmingNew>())
        return;
    MainWindowForm& window = mainWindow();
    if (Properties::FFmpegPath.isAbsent()) {
        Properties::selectedBatch = row;
        window.PagePanelRight.setPanelIndex(3);
        if (which == Table::Thick)
            window.updateStatusDisplay();
        return;
    }
    if (row != Properties::selectedBatch) {
        Properties::selectedBatch = row;
        if (const BatchItem item = itemAt(row))
            prepareSettingsWindows(item);
        if (which == Table::Thick)
            closeIfShown<WindowTrimmingNew>();
    }
    table(other(which)).setSelectedRowIndex(int(Properties::selectedBatch));
    const BatchItem item = itemAt(Properties::selectedBatch);
    if (!item) {
        window.updateStatusDisplay();
        return;
    }
    showPageFor(*item);
    window.updateStatusDisplay();
}

void KeyDown(Table, bool arrowHeld)
{
    if (isShown<WindowPreview>() || isShown<WindowTrimmingNew>())
        return;
    mainWindow().updateCells();
    keyUporDownPressed() = arrowHeld;
}

void KeyUp(Table which, Key key)
{
    if (isShown<WindowPreview>() || isShown<WindowTrimmingNew>())
        return;
    if (Properties::batchList.isEmpty() || Properties::selectedBatch == -1)
        return;
    ListBox& own = table(which);
    if (own.SelectedRowIndex() >= 0)
        Properties::selectedBatch = own.SelectedRowIndex();

    if (key == Key::Delete) {
        hideIfMade<WindowSettings>();
        hideIfMade<WindowFilterSettings>();
        hideIfMade<WindowAdvancedSettings>();
        removeSelectedRows(which);
    }
    if (!keyUporDownPressed())
        return;
    MainWindowForm& window = mainWindow();
    const int row = own.SelectedRowIndex();
    if (const BatchItem item = itemAt(row)) {
        Properties::selectedBatch = row;
        window.ClickedRow = row;
        closeItemEditors();
        prepareSettingsWindows(item);
        window.updateStatusDisplay();
        showPageFor(*item);
    }
    window.populateSettingsListbox();
}

bool DragRow(int row)
{
    if (table(Table::Thick).SelCount() >= 2)
        return true;
    sourceDragRow() = row;
    return false;
}

void draggingSessionEnded(int targetRow)
{
    if (anyRunning() || table(Table::Thick).SelCount() >= 2)
        return;
    const qsizetype source = sourceDragRow();
    if (targetRow < 0 || targetRow >= table(Table::Thick).rowCount() || targetRow >= Properties::batchList.size()
        || source < 0 || source >= Properties::batchList.size())
        return;
    Properties::batchList.move(source, targetRow);
    MainWindowForm& window = mainWindow();
    window.populateBatchListbox();
    window.updateStatusDisplay();
    Properties::selectedBatch = targetRow;
    highlightRow();
}

QStringList contextMenuEntries()
{
    return { QStringLiteral("Remove"), QStringLiteral("-"), QStringLiteral("Copy Settings"),
        QStringLiteral("Paste Settings"), QStringLiteral("Paste to All") };
}

void ContextMenuAction(Table which, const QString& entry)
{
    MainWindowForm& window = mainWindow();
    if (entry == QLatin1String("Remove")) {
        hideIfMade<WindowSettings>();
        removeSelectedRows(which);
        return;
    }
    if (entry == QLatin1String("Copy Settings")) {
        PasteSettings::copyFrom(Properties::selectedBatch);
        return;
    }
    const bool pasteOne = entry == QLatin1String("Paste Settings");
    if (!pasteOne && entry != QLatin1String("Paste to All"))
        return;
    if (table(which).SelCount() == 0 || Properties::CopyPasteBuffer == -1)
        return;
    QList<Integer> targets;
    if (pasteOne) {
        const BatchItem item = itemAt(Properties::selectedBatch);
        if (!item || item->isConverting())
            return;
        targets << Properties::selectedBatch;
    } else {
        // Converting and queued items keep the settings they run with.
        for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
            const batchObject::RunSnapshot run = Properties::batchList.at(i)->runSnapshot();
            if (!run.IsConverting && run.status != batchObject::kStatusQueued)
                targets << Integer(i);
        }
    }
    if (!PasteSettings::pasteOnto(targets))
        return;
    window.updateCells();
    window.populateSettingsListbox();
}

void StartCancel(Table which, int row, bool optionHeld)
{
    Properties::showCommandlineEditing = optionHeld;
    if (Properties::FFmpegPath.isAbsent()) {
        if (which == Table::Thin)
            WindowIntroduction::showInstallFFmpegPage();
        return;
    }
    if (!selectRow(row, Selecting::Row))
        return;
    const BatchItem item = itemAt(Properties::selectedBatch);
    if (!item)
        return;
    if (which == Table::Thick && Functions::IsImageFile(item->sourcePath) && item->EncodeAudioStreamsObjects.empty()) {
        DialogService::message(QStringLiteral(
            "This is an image file.\n\nIf you want to create a movie from images:\n- Select the 'Tools/Create movie "
            "from images' in the Toolbar.\n\n- Or add an audio stream in the right pane and select an external "
            "audio source."));
        return;
    }
    mainWindow().startOrStopItem(*item, MainWindowForm::AfterStop::RebuildSidebar);
}

void openQualityMetrics(const BatchItem& item)
{
    if (!item || !item->IsConverted || item->isConverting() || item->outputFile.isAbsent())
        return;
    if (item->VideoQualityMetrics.isAbsent())
        item->VideoQualityMetrics = ObjectRef::adopt(new WindowVMAF);
    auto* window = item->VideoQualityMetrics.as<WindowVMAF>();
    if (!window)
        return;
    window->referenceFile = item->sourcePath;
    window->TextFieldReferenceFile.setText(item->sourcePath.path());
    if (item->outputFile.exists()) {
        window->distortedFile = item->outputFile;
        window->TextFieldDistortedFile.setText(item->outputFile.path());
    }
    window->show();
}

void StripRelease(int row, int x)
{
    if (Properties::FFmpegPath.isAbsent() || isShown<WindowPreview>())
        return;
    const std::optional<BatchListCells::StripTool> tool = BatchListCells::stripToolAt(x);
    if (!tool)
        return;
    using BatchListCells::StripTool;
    const auto selected = [] { return itemAt(Properties::selectedBatch); };
    switch (*tool) {
    case StripTool::StartCancel:
        StartCancel(Table::Thick, row, false);
        return;
    case StripTool::TerminalOutput:
        if (!selectRow(row, Selecting::Row))
            return;
        if (const BatchItem item = selected())
            if (auto* terminal = item->newTerminalWindows.as<TerminalWindow>())
                terminal->show();
        return;
    case StripTool::Preview:
        if (!selectRow(row, Selecting::RowWithHighlight))
            return;
        if (const BatchItem item = selected(); item && !item->isConverting()) {
            QFile::remove(QDir(Paths::temporaryFolder()).filePath(QStringLiteral("thumbnail.bmp")));
            WindowPreview& preview = FormWindow::instance<WindowPreview>();
            preview.show();
            preview.previewBatchnumber = Properties::selectedBatch;
            preview.Initiate();
        }
        return;
    case StripTool::TargetInformation:
        if (!selectRow(row, Selecting::RowWithHighlight))
            return;
        if (const BatchItem item = selected(); item && !item->isConverting() && !item->outputFile.isAbsent())
            WindowMediaInfo::ReadMediaFile(ShellWords::escape(item->outputFile.path()), false);
        return;
    case StripTool::TargetInFinder:
        if (!selectRow(row, Selecting::RowWithHighlight))
            return;
        if (const BatchItem item = selected(); item && !item->isConverting())
            Functions::RevealInFinder(item->outputFile);
        return;
    case StripTool::SourceInformation:
        if (!selectRow(row, Selecting::RowWithHighlight))
            return;
        if (const BatchItem item = selected(); item && !item->isConverting())
            WindowMediaInfo::ReadMediaFile(ShellWords::escape(item->sourcePath.path()), false);
        return;
    case StripTool::SourceInFinder:
        if (!selectRow(row, Selecting::RowWithHighlight))
            return;
        if (const BatchItem item = selected(); item && !item->isConverting())
            Functions::RevealInFinder(item->sourcePath);
        return;
    case StripTool::PassthruWizard:
        if (!selectRow(row, Selecting::Row))
            return;
        if (const BatchItem item = selected(); item && !item->isConverting()) {
            FormWindow::instance<WindowWizzard>().InitialiseWizard(true);
            mainWindow().populateSettingsListbox();
        }
        return;
    case StripTool::Analyse:
        // The check window reads the selected item when a run starts.
        selectRow(row, Selecting::Bare);
        FormWindow::instance<WindowCheckIntegrity>().show();
        return;
    case StripTool::QualityMetrics:
        selectRow(row, Selecting::Bare);
        if (const BatchItem item = itemAt(row))
            openQualityMetrics(item);
        return;
    }
}

void StripMove(int row, int x)
{
    MainWindowForm& window = mainWindow();
    const BatchItem item = itemAt(row);
    const bool hasOutput = item && !item->outputFile.isAbsent();
    if (BatchListCells::stripMoveCancelsLabel(x, hasOutput))
        window.showToolTip(QString(), false);
    if (const std::optional<QString> label = BatchListCells::stripLabelAt(x, hasOutput))
        window.showToolTip(*label, true);
}

void StripExit() { mainWindow().showToolTip(QString(), false); }

void DropOnRow(int row, const QList<FileRef>& files)
{
    if (files.isEmpty() || files.first().isAbsent())
        return;
    Properties::mouserowDrag = row;
    MainWindowForm& window = mainWindow();
    if (window.ProccesDragItem)
        window.ProccesDragItem(files);
    else
        window.droppedItems << files;
}

bool PresetTargetShown(int row)
{
    const BatchItem item = itemAt(row);
    return item && !Properties::FFmpegPath.isAbsent() && !item->isConverting()
        && item->currentStatus() != batchObject::kStatusQueued;
}

bool PresetPressed(Table which, int row)
{
    MainWindowForm& window = mainWindow();
    window.ClickedRow = row;
    if (Properties::FFmpegPath.isAbsent())
        return false;
    const BatchItem item = itemAt(row);
    if (!item)
        return false;
    const bool busy = item->isConverting() || item->currentStatus() == batchObject::kStatusQueued;
    // The thin row leaves a busy item alone; the thick one selects it first.
    if (which == Table::Thin && busy)
        return false;
    if (row != Properties::selectedBatch) {
        Properties::selectedBatch = row;
        prepareSettingsWindows(item);
        closeIfShown<WindowTrimmingNew>();
        window.NSTableViewThin.setSelectedRowIndex(row);
        if (which == Table::Thin)
            highlightRow();
    }
    if (busy)
        return false;
    if (which == Table::Thick) {
        highlightRow();
        if (window.PagePanelRight.panelIndex() != 1)
            window.PagePanelRight.setPanelIndex(1);
    }
    return true;
}

void SaveAsReleased(int row)
{
    if (Properties::FFmpegPath.isAbsent())
        return;
    selectRow(row, Selecting::RowWithHighlight);
    const BatchItem item = itemAt(Properties::selectedBatch);
    if (!item || item->isConverting())
        return;
    const FileRef proposed = item->outputFile.isAbsent()
        ? Functions::createOutputFileGlobal(item->sourcePath, Properties::selectedBatch)
        : item->outputFile;
    FileChooserRequest request;
    request.kind = FileChooserKind::SaveFile;
    request.title = QStringLiteral("Save As");
    if (Preferences::shared().PrefOutputFolderSameAsSource && !item->sourcePath.isAbsent())
        request.initialFolder = item->sourcePath.parentPath();
    else if (!item->outputFile.isAbsent())
        request.initialFolder = item->outputFile.parentPath();
    else
        request.initialFolder = Properties::OutputPath.path();
    request.proposedName = QFileInfo(proposed.name()).completeBaseName();
    const QString chosen = DialogService::chooseFile(request);
    if (!chosen.isEmpty())
        item->outputFile = FileRef(chosen);
    mainWindow().populateSettingsListbox();
    mainWindow().rebuildCell(Properties::selectedBatch);
}

void RemoveReleased(int row)
{
    if (row != Properties::selectedBatch)
        return;
    ContextMenuAction(Table::Thick, QStringLiteral("Remove"));
}

} // namespace BatchListActions
