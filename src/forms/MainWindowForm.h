#pragma once

// The headless side of the main window: the two batch tables, the page
// panels, the batch scheduler's timer, the row last chosen, the install
// button shown while no ffmpeg program is set, the toolbar's enabled state
// and the file counter. The Qt main window (ui/MainWindow) shows it.

#include "forms/FormWindow.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/PagePanel.h"
#include "forms/AddSectionButtons.h"
#include "forms/ProgressBar.h"
#include "forms/PushButton.h"
#include "forms/StackView.h"
#include "forms/Timer.h"
#include "model/FieldTypes.h"

#include <QMap>

#include <functional>

class MainWindowForm : public FormWindow {
public:
    MainWindowForm();

    // The batch list with thick rows and with thin rows, one row per item of
    // Properties::batchList, in list order.
    ListBox NSTableViewThick { this, QStringLiteral("NSTableViewThick") };
    ListBox NSTableViewThin { this, QStringLiteral("NSTableViewThin") };
    // 0 the batch list, 1 the home screen, 4 the drop-zone view.
    PagePanel PagePanelMainWindow { this, QStringLiteral("PagePanelMainWindow"), 5 };
    // 0 welcome, 1 item settings, 2 progress, 3 and 4 installation, 5 picture.
    PagePanel PagePanelRight { this, QStringLiteral("PagePanelRight"), 6 };
    // The batch area: 0 the ordinary batch list, 1 the merging view, 2 the
    // disc-image view.
    PagePanel PagePanelListboxMergingISO { this, QStringLiteral("PagePanelListboxMergingISO"), 3 };

    // The batch scheduler: a start sets it to 10 ms, repeating, so that it
    // ticks at once; each tick starts the queued items the preference limit
    // allows and sets the period back to 1000 ms. Its action is set by the
    // layer that runs the jobs.
    Timer BatchHandlerTimer { this, QStringLiteral("BatchHandlerTimer"), 1000 };
    // Closes the window (and so ends the program) when it fires; the
    // after-finish action "Quit Kivoset" starts it once.
    Timer QuitFFmpeg { this, QStringLiteral("QuitFFmpeg"), 2000 };
    // The busy animation; off while nothing runs.
    Timer TimerBlockAnimation { this, QStringLiteral("TimerBlockAnimation"), 700 };

    // The batch row last chosen in either table; -1 for none.
    Integer ClickedRow = -1;
    // Scroll position of NSTableViewThick in points; the view applies it.
    Integer NSTableViewThickScrollPosition = 0;

    // Beside the batch tables while no ffmpeg program is set; the button
    // chooses and installs one.
    PushButton PushButtonInstallFFmpeg { this, QStringLiteral("PushButtonInstallFFmpeg") };
    Label LabelInstallFFmpeg { this, QStringLiteral("LabelInstallFFmpeg") };

    // The settings sidebar of the selected item: one row per section, rebuilt
    // whole by populateSettingsListbox().
    StackView filterStackView { this, QStringLiteral("filterStackView") };
    // "No Files", or the numbers of items, queued and encoding items.
    Label filecountLabel { this, QStringLiteral("filecountLabel") };

    // Beside filecountLabel while an import run works: a busy bar, and for
    // two files or more the "Cancel" button, which stops the run before its
    // next file. The file import shows and hides both.
    ProgressBar ImportProgressBar { this, QStringLiteral("ImportProgressBar"), 0 };
    PushButton PushButtonCancelImport { this, QStringLiteral("PushButtonCancelImport") };

    // Enabled state of the toolbar items by label ("Add", "Remove", ...) and of
    // the option search field.
    QMap<QString, bool> ToolbarItemEnabled;
    bool SearchFieldEnabled = true;
    // The pictures of the toolbar items' segments by label, then segment:
    // the names of the program's toolbar pictures ("TBplay16", "TBpause16",
    // "TBstop16"); the view shows the matching icons.
    QMap<QString, QMap<Integer, QString>> ToolbarItemPictures;
    void SetImageToolbarItem(const QString& label, Integer segment, const QString& picture);

    // Rebuilds both batch tables from Properties::batchList.
    void populateBatchListbox();
    // Shows `page` in PagePanelMainWindow; the view fades the panels out and
    // in around the change. Properties::changetoPage keeps the page.
    void FadeAndChangePanel(Integer page);
    // Rebuilds the settings sidebar for Properties::selectedBatch: the rows
    // G, D, then T, M, C where the item has them, then one row per video and
    // audio stream, subtitle and filter. Only displays: the item is never
    // changed. False when it only emptied the sidebar (no ffmpeg program set,
    // no items).
    bool populateSettingsListbox();
    // Rewrites filecountLabel from Properties::batchList.
    void updateStatusDisplay();
    // Selects row Properties::selectedBatch in both batch tables (the view
    // scrolls to it and gives the shown table the focus).
    void highlightRow();
    // Mode 1, for an empty or busy batch list: the items that act on batch
    // items ("Remove", "Convert", "Tools", "Merge") and the search field are
    // disabled, "Add" is enabled unless `withAdd`. Mode 0: every item and the
    // search field are enabled, "Add" only when `withAdd`.
    void ToolbarFadeIn(Integer mode, bool withAdd);

    // The add-section buttons of the item-settings page and their releases.
    AddSectionButtons AddButtons;
    void AddButtonSettings1_MouseUp(); // video stream
    void AddButtonSettings2_MouseUp(); // audio stream
    void AddButtonSettings3_MouseUp(); // subtitles menu
    void AddButtonSettings4_MouseUp(); // filters menu
    void AddButtonSettings5_MouseUp(); // metadata
    void AddButtonSettings7_MouseUp(); // chapters
    void AddButtonSettings8_MouseUp(); // cropping
    void AddButtonSettings10_MouseUp(); // colour adjustments
    void AddButtonSettings12_MouseUp(); // trimming
    void AddButtonSettings13_MouseUp(); // overlay
    // Runs the release of button `number`; false for a number without one.
    bool releaseAddButton(int number);
    // The editors that edit one video filter of the selected item.
    void OpenCroppingWindow();
    void OpenOverlayWindow();
    void OpenDelogoWindow();
    // Whether the selected item can take a video filter; refuses with the
    // editor's three explanation lines. `button` is released first (0: none).
    bool EditorOpeningChecks(int button, const std::array<QString, 3>& explanations);
    // After a filter was added: rebuild the sidebar and, when the preference
    // asks for it, select and load the last filter (false when it does not).
    bool EditorHandOver();

    // The close request (the user's, or the program quitting): refused while
    // an item is encoding or a file is being saved. Returns true when the
    // close is refused. Otherwise the log is saved when the user asked it to be
    // cleared after quitting, the window closes and the program quits.
    bool Event_CancelClose();
    // Closes the window through Event_CancelClose.
    void Close() { Event_CancelClose(); }
    // Ends the program with that exit status; tests put a recorder here.
    std::function<void(int)> quitProgram;
};
