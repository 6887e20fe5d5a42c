#pragma once

// The headless side of the main window: the two batch tables, the page
// panels, the batch scheduler's timer, the row last chosen, the install
// button shown while no ffmpeg program is set, the toolbar's enabled state
// and the file counter. The Qt main window (ui/MainWindow) shows it.

#include "forms/FormWindow.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/ObserverList.h"
#include "forms/PagePanel.h"
#include "forms/PushButton.h"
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
    // 0 the thick table, 1 the thin one (the compact view); the view switch
    // keeps Properties::ThickOrThin the same.
    PagePanel PagePanelThickAndThin { this, QStringLiteral("PagePanelThickAndThin"), 2 };
    // The table that is shown: the thin one on page 1, else the thick one.
    ListBox& shownBatchTable();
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
    // The progress tick: the launcher progress and the list cells, while
    // anything is queued or encoding. The scheduler switches it on and off;
    // its period is the preference "Update frequency" (progressPeriodMs).
    Timer ProgressUpdateTimer { this, QStringLiteral("ProgressUpdateTimer"), 500 };
    // Starts the selected item once, 25 ms after a start button or menu item
    // asked for it, outside the event that asked. Its action, like the
    // scheduler's, is set by the layer that runs the jobs.
    Timer StartEncodingTimer { this, QStringLiteral("StartEncodingTimer"), 25 };
    // The period of ProgressUpdateTimer for a row of the preference "Update
    // frequency": 0 "Normally (1 sec)", 1 "Often (0.5 sec)", 2 "Very often
    // (0.25 sec)"; other rows take the designed 500 ms.
    static int progressPeriodMs(Integer updateFrequencyRow);
    // Closes the window (and so ends the program) when it fires; the
    // after-finish action "Quit Kivoset" starts it once.
    Timer QuitFFmpeg { this, QStringLiteral("QuitFFmpeg"), 2000 };
    // The busy animation; off while nothing runs.
    Timer TimerBlockAnimation { this, QStringLiteral("TimerBlockAnimation"), 700 };

    // The batch row last chosen in either table; -1 for none.
    Integer ClickedRow = -1;
    // Scroll positions of the tables in points; the views apply them.
    Integer NSTableViewThickScrollPosition = 0;
    Integer NSTableViewThinScrollPosition = 0;

    // Redraws the cells of the batch table that is shown. The list views
    // listen: `row` is -1 for every cell, or the row whose cached cell must be
    // built anew (a converting row on each progress tick).
    void updateCells();
    void rebuildCell(qsizetype row);
    int addCellObserver(std::function<void(int)> observer) { return m_cellObservers.add(std::move(observer)); }
    void removeCellObserver(int id) { m_cellObservers.remove(id); }

    // The launcher's progress as the window title shows it beside the
    // program's name: "45%", "99% 2/2"; empty while nothing runs.
    QString progressTitleText;

    // Beside the batch tables while no ffmpeg program is set; the button
    // chooses and installs one.
    PushButton PushButtonInstallFFmpeg { this, QStringLiteral("PushButtonInstallFFmpeg") };
    Label LabelInstallFFmpeg { this, QStringLiteral("LabelInstallFFmpeg") };

    // The settings sidebar of the selected item: one row per section.
    ListBox filterStackView { this, QStringLiteral("filterStackView") };
    // "No Files", or the numbers of items, queued and encoding items.
    Label filecountLabel { this, QStringLiteral("filecountLabel") };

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
    // Rebuilds the settings sidebar for Properties::selectedBatch; with no
    // item selected it stays empty.
    void populateSettingsListbox();
    // Rewrites filecountLabel from Properties::batchList.
    void updateStatusDisplay();
    // Mode 1, for an empty or busy batch list: the items that act on batch
    // items ("Remove", "Convert", "Tools", "Merge") and the search field are
    // disabled, "Add" is enabled unless `withAdd`. Mode 0: every item and the
    // search field are enabled, "Add" only when `withAdd`.
    void ToolbarFadeIn(Integer mode, bool withAdd);

    // The close request: `appQuitting` is true when the whole program is
    // quitting, false when only the window is being closed. Refused (true)
    // without a message while an item is encoding or a file is being saved,
    // so that no encode is ever stopped by a close or a quit. Otherwise the
    // log is saved when the user keeps it after quitting, the live preview
    // stops, the window closes and the program quits; the answer is false.
    bool Event_CancelClose(bool appQuitting = false);
    // Closes the window through Event_CancelClose.
    void Close() { Event_CancelClose(false); }
    // Ends the program with that exit status; tests put a recorder here.
    std::function<void(int)> quitProgram;

private:
    ObserverList<int> m_cellObservers;
};
