#include "tools/DetailsActions.h"

#include "codecsetup/setCodecWindows.h"
#include "core/Functions.h"
#include "forms/main/ContainerDetails.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowMediaInfo.h"
#include "forms/tools/WindowPreview.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "tools/BatchListActions.h"

#include <QDir>
#include <QFile>

namespace DetailsActions {

namespace {

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    BatchItem selected()
    {
        const Integer index = Properties::selectedBatch;
        return index >= 0 && index < Properties::batchList.size() ? Properties::batchList.at(index) : BatchItem();
    }

    enum class Highlight { No = 0, Yes = 1 };

    // The step that begins four actions, while an ffmpeg program is set: the
    // settings windows follow the selected item, the trimming window closes,
    // the thin table selects the item. False when no item is selected: the
    // cells are redrawn and the action ends there.
    bool refreshSelection(Highlight highlight)
    {
        if (Properties::FFmpegPath.isAbsent())
            return true;
        if (const BatchItem item = selected()) {
            DontChangeGuard guard;
            setCodecWindows::setWindow(item->EncodeContainer, 1);
        }
        if (FormWindow::hasInstance<WindowTrimmingNew>() && FormWindow::instance<WindowTrimmingNew>().shown())
            FormWindow::instance<WindowTrimmingNew>().close();
        MainWindowForm& window = mainWindow();
        window.NSTableViewThin.setSelectedRowIndex(int(Properties::selectedBatch));
        if (Properties::selectedBatch == -1) {
            window.updateCells();
            return false;
        }
        if (highlight == Highlight::Yes)
            BatchListActions::highlightRow();
        return true;
    }

} // namespace

void install()
{
    ContainerDetails& details = FormWindow::instance<ContainerDetails>();
    details.PushButtonDetailsMoreInfo.setChangeHandler(&PushButtonDetailsMoreInfo_Action);
    details.PushButtonFinder.setChangeHandler(&PushButtonFinder_Action);
    details.ButtonFindConvertedFile.setChangeHandler(&ButtonFindConvertedFile_Pressed);
    details.PushButtonDetailsPreview.setChangeHandler(&PushButtonDetailsPreview_Action);
    details.PushButton2.setChangeHandler(&PushButton2_Action);
    details.PushButtonDetailStart.setChangeHandler(&PushButtonDetailStart_Action);
}

void PushButtonDetailsMoreInfo_Action()
{
    const BatchItem item = selected();
    if (!item || item->isConverting())
        return;
    WindowMediaInfo::ReadMediaFile(ShellWords::escape(item->sourcePath.path()), false);
}

void PushButtonFinder_Action()
{
    if (!refreshSelection(Highlight::Yes))
        return;
    const BatchItem item = selected();
    if (!item || item->isConverting())
        return;
    Functions::RevealInFinder(item->sourcePath);
}

void ButtonFindConvertedFile_Pressed()
{
    const BatchItem item = selected();
    if (!item || item->isConverting())
        return;
    Functions::RevealInFinder(item->outputFile);
}

void PushButtonDetailsPreview_Action()
{
    if (!refreshSelection(Highlight::Yes))
        return;
    const BatchItem item = selected();
    if (!item || item->isConverting())
        return;
    QFile::remove(QDir(Paths::temporaryFolder()).filePath(QStringLiteral("thumbnail.bmp")));
    WindowPreview& preview = FormWindow::instance<WindowPreview>();
    preview.show();
    preview.previewBatchnumber = Properties::selectedBatch;
    preview.Initiate();
}

void PushButton2_Action()
{
    if (!refreshSelection(Highlight::No))
        return;
    if (const BatchItem item = selected())
        if (auto* terminal = item->newTerminalWindows.as<TerminalWindow>())
            terminal->show();
}

void PushButtonDetailStart_Action()
{
    Properties::showCommandlineEditing = FormWindow::instance<ContainerDetails>().OptionKeyHeld;
    if (!refreshSelection(Highlight::No))
        return;
    const BatchItem item = selected();
    if (!item)
        return;
    mainWindow().startOrStopItem(*item, MainWindowForm::AfterStop::RebuildSidebar);
}

} // namespace DetailsActions
