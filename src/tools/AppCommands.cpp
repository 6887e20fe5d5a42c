#include "tools/AppCommands.h"

#include "codecsetup/setCodecWindows.h"
#include "core/Functions.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/PasteSettings.h"
#include "forms/tools/WindowAbout.h"
#include "forms/tools/WindowDropletCreator.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowLog.h"
#include "forms/tools/WindowPreferences.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "forms/tools/WindowwatchFolder.h"
#include "forms/tools/WindowCatalogue.h"
#include "model/Properties.h"
#include "platform/SystemActions.h"

namespace AppCommands {

namespace {

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    bool mainWindowShown() { return mainWindow().shown(); }

    // The windows that show the selected item close before the list empties:
    // their closing reads the selected item. The audio and trimming windows
    // show it too and close last.
    void closeItemWindows() { WindowCatalogue::close(WindowCatalogue::CloseList::ItemWindows); }

    // The guard of the start commands that follows the window and selection
    // tests: without an ffmpeg program the wizard's "Install FFmpeg" page
    // shows instead; an empty list does nothing. True when the command goes
    // on.
    bool ffmpegAndItems()
    {
        if (Properties::FFmpegPath.isAbsent()) {
            WindowIntroduction::showInstallFFmpegPage();
            return false;
        }
        return !Properties::batchList.isEmpty();
    }

    // The selected items of the shown table that the batch list has.
    QList<Integer> selectedItems()
    {
        const ListBox& table = mainWindow().shownBatchTable();
        QList<Integer> rows;
        for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
            if (table.Selected(int(i)))
                rows << Integer(i);
        }
        return rows;
    }

    bool pasteCommand(const QList<Integer>& targets)
    {
        if (!PasteSettings::pasteOnto(targets))
            return false;
        MainWindowForm& window = mainWindow();
        window.populateSettingsListbox();
        window.updateCells();
        return true;
    }

    bool startSelected(bool withEditor)
    {
        if (!mainWindowShown() || Properties::selectedBatch == -1 || !ffmpegAndItems())
            return false;
        const BatchItem item = EncodeFunctions::batchItemAt(Properties::selectedBatch);
        if (!item)
            return false;
        if (withEditor)
            Properties::showCommandlineEditing = true;
        {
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

        window.startOrStopItem(*item, MainWindowForm::AfterStop::RedrawCells);
        return false;
    }

} // namespace

QString makerWebsite() { return QStringLiteral("https://www.orvanti.com/"); }

QString tutorialsPage() { return makerWebsite() + QStringLiteral("tutorials.html"); }

bool About_Action()
{
    FormWindow::instance<WindowAbout>().show();
    return true;
}

bool AddItem_Action()
{
    if (!mainWindowShown() || Properties::isImportingFiles)
        return false;
    if (addFiles)
        addFiles();
    return true;
}

bool CheckUpdate_Action()
{
    if (!mainWindowShown())
        return false;
    Functions::CheckUpdate(true);
    return true;
}

bool HelpTutorials_Action()
{
    SystemActions::current().openWebPage(tutorialsPage());
    return true;
}

bool HelpVisitOrvantiWebsite_Action()
{
    SystemActions::current().openWebPage(makerWebsite());
    return true;
}

bool Preferences_Action()
{
    if (!mainWindowShown())
        return false;
    FormWindow::instance<WindowPreferences>().show();
    return true;
}

bool ToolsDropletCreator_Action()
{
    if (!mainWindowShown())
        return false;
    FormWindow::instance<WindowDropletCreator>().Open();
    return true;
}

bool ToolsShowLog_Action()
{
    WindowLog& log = FormWindow::instance<WindowLog>();
    log.TextAreaLog.setText(Properties::KivosetLog);
    log.show();
    return true;
}

bool ToolsWatchFolder_Action()
{
    if (!mainWindowShown())
        return false;
    if (Properties::FFmpegPath.isAbsent())
        WindowIntroduction::showInstallFFmpegPage();
    else
        FormWindow::instance<WindowwatchFolder>().show();
    return true;
}

bool EditRemoveAll_Action()
{
    if (Properties::batchList.isEmpty())
        return false;
    MainWindowForm& window = mainWindow();
    if (Functions::checkIfEncoding()) {
        DialogService::message(QStringLiteral("Encoding is in progress.\n\nYou cannot remove batchfiles when encoding "
                                              "is in progress.\nPlease wait until encoding is finished or cancel "
                                              "converting first."));
        window.ToolbarFadeIn(0, true);
        return false;
    }
    MessageDialogRequest question;
    question.icon = DialogIcon::Caution;
    question.message = QStringLiteral("Do you want to remove all entries from the Batchlist?");
    question.actionCaption = QStringLiteral("Remove");
    question.cancelVisible = true;
    question.cancelCaption = QStringLiteral("Cancel");
    if (DialogService::current().showDialog(question) != DialogButton::Action)
        return true;
    // The answer may come after a job started meanwhile: a converting item is
    // never taken from under its engine.
    if (Functions::checkIfEncoding())
        return true;

    closeItemWindows();
    while (!Properties::batchList.isEmpty())
        Properties::batchList.removeLast();
    window.populateBatchListbox();
    window.FadeAndChangePanel(1);
    window.ToolbarFadeIn(1, false);
    window.ClickedRow = -1;
    Properties::selectedBatch = -1;
    window.populateSettingsListbox();
    window.updateStatusDisplay();
    window.NSTableViewThickScrollPosition = 0;
    window.NSTableViewThinScrollPosition = 0;
    return true;
}

bool SettingCopyItem_Action(int)
{
    const ListBox& table = mainWindow().shownBatchTable();
    const int selected = table.SelCount();
    if (selected == 0)
        return false;
    if (selected >= 2) {
        DialogService::message(
            QStringLiteral("You cannot copy settings from multiple files\n\nPlease only select one file to copy from."));
        return false;
    }
    const QList<Integer> rows = selectedItems();
    PasteSettings::copyFrom(rows.isEmpty() ? -1 : rows.first());
    return true;
}

bool SettingPasteItem_Action()
{
    if (mainWindow().shownBatchTable().SelCount() == 0 || Properties::CopyPasteBuffer == -1)
        return false;
    QList<Integer> targets;
    for (const Integer row : selectedItems()) {
        if (!Properties::batchList.at(row)->isConverting())
            targets << row;
    }
    return pasteCommand(targets);
}

bool SettingPasteAllItem_Action()
{
    if (mainWindow().shownBatchTable().SelCount() == 0 || Properties::CopyPasteBuffer == -1)
        return false;
    QList<Integer> targets;
    for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
        const batchObject::RunSnapshot run = Properties::batchList.at(i)->runSnapshot();
        if (!run.IsConverting && run.status != batchObject::kStatusQueued)
            targets << Integer(i);
    }
    return pasteCommand(targets);
}

bool StartEncodingItem_Action()
{
    if (!mainWindowShown() || !ffmpegAndItems())
        return false;
    if (Functions::checkIfEncoding()) {
        for (const BatchItem& item : std::as_const(Properties::batchList))
            item->requestStop();
        return false;
    }
    // The list may change while a starter's dialog is open: the bound is
    // read again before each item.
    EncodeFunctions::PlannedOutputsScope planned;
    for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
        const BatchItem item = Properties::batchList.at(i);
        if (!item->requestStop())
            EncodeFunctions::startEncoding(i);
    }
    return true;
}

bool StartEncodingSelectedItem_Action() { return startSelected(false); }

bool StartEncodingSelectedEditItem_Action() { return startSelected(true); }

bool FileQuit_Action() { return !mainWindow().Event_CancelClose(false); }

} // namespace AppCommands
