#pragma once

// The application's menu commands, without a window: what the menu bar, the
// toolbar and the keys call. Each returns whether it acted, for the menu
// machinery; a command that declines does nothing and shows nothing unless
// it says otherwise.
//
// The commands that act on the batch list read the main window's tables
// (MainWindowForm): copy and paste take the selection of the table that is
// shown. Starting goes through the encode starter, directly ("Start") or
// through the main window's start timer (the selected-item commands); the
// batch scheduler then runs what is queued.

#include <QString>

#include <functional>

namespace AppCommands {

// The maker's web site and its tutorials page.
QString makerWebsite();
QString tutorialsPage();

// The file import's "add files": its open dialog and the import of the chosen
// files. The import sets it; unset, "Add File" only reports that it acted.
inline std::function<void()> addFiles;

// ---- Windows, pages and the update check ----
// Always: the about window.
bool About_Action();
// While the main window is shown and no import runs: the file import's open
// dialog.
bool AddItem_Action();
// While the main window is shown: an update check that reports every outcome.
bool CheckUpdate_Action();
// Always: the tutorials page, or the maker's web site, in the browser.
bool HelpTutorials_Action();
bool HelpVisitOrvantiWebsite_Action();
// While the main window is shown: the preferences window, the droplet
// creator.
bool Preferences_Action();
bool ToolsDropletCreator_Action();
// Always: the log window, filled anew with the whole application log.
bool ToolsShowLog_Action();
// While the main window is shown: the watch-folder window, or without an
// ffmpeg program the first-run wizard on its "Install FFmpeg" page.
bool ToolsWatchFolder_Action();

// ---- The batch list ----
// Empties the batch list after the question "Do you want to remove all
// entries from the Batchlist?" ("Remove"/"Cancel") and puts the main window
// into its empty state. Refused with a message while an item is converting.
// False for an empty list or a refusal, true once the question was answered.
bool EditRemoveAll_Action();

// "Copy Settings": the one selected item of the shown table becomes the
// copied item. Several selected rows: a message, and the copy stays as it
// was. True when an item was copied.
bool SettingCopyItem_Action(int menuIndex = 0);
// "Paste Settings": the copied settings onto every selected item that is not
// converting. Needs a selection and a copy.
bool SettingPasteItem_Action();
// "Paste All": the copied settings onto every item that is neither converting
// nor queued. Needs a selection (which plays no further part) and a copy.
bool SettingPasteAllItem_Action();

// ---- Starting and stopping ----
// "Start": while anything converts, stops everything (queued items back to
// idle, encoding items asked to stop); otherwise takes queued items back,
// asks encoding ones to stop and hands every other item to the starter, in
// list order. True only after such a start pass.
bool StartEncodingItem_Action();
// "Start Selected": the selected item goes one step on: idle → started
// through the start timer, queued → idle, encoding → stop requested
// ("Canceling.."); an item whose stop is still pending is left alone until
// its engine has ended. Always false.
bool StartEncodingSelectedItem_Action();
// "Start and Edit Selected": the same with the command-line editor on for
// this and every later start until a start from the toolbar, a cell or the
// details view sets it again. Always false.
bool StartEncodingSelectedEditItem_Action();

// ---- Quitting ----
// The quit item: closes the main window, which ends the program unless an
// item is encoding or a file is being saved. True when the program quits.
bool FileQuit_Action();

} // namespace AppCommands
