#pragma once

// The headless side of the main window: the two batch tables, the page
// panels, the batch scheduler's timer, the row last chosen, the install
// button shown while no ffmpeg program is set, the toolbar's enabled state
// and the file counter. The Qt main window (ui/MainWindow) shows it.
//
// The window is two columns: left the main page panel (batch page, home
// screen, drop-zone view), right a column 280 points wide (welcome, item
// settings, progress ring, install and select-item pages) with the import
// status strip along its bottom. The places of the controls that do not
// simply follow a Qt layout (the right column, the batch page's splitter and
// details pane, the progress ring, the home screen's import target) are kept
// here in window coordinates, as the resize rules compute them.

#include "forms/kit/Canvas.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/main/MyNSToolbarMBS.h"
#include "forms/kit/ObserverList.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/main/AddSectionButtons.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SegmentedControl.h"
#include "forms/kit/StackView.h"
#include "forms/kit/Timer.h"
#include "forms/main/imSplitter.h"
#include "model/FieldTypes.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class batchObject;

class MainWindowForm : public FormWindow {
public:
    MainWindowForm();
    ~MainWindowForm() override;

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
    // The batch area: 0 the batch tables with the details pane; 3 the
    // "Images to Movie" page; 1 and 2 stay empty.
    PagePanel PagePanelListboxMergingISO { this, QStringLiteral("PagePanelListboxMergingISO"), 4 };

    // --- Start-up ---------------------------------------------------------

    // The window's open event, the program's real start-up, run once by the
    // application: program-wide defaults, the preferences, pictures and
    // colours, the application-data folders, the home screen, then either the
    // first-run wizard (no ffmpeg program, or no preferences file yet) or the
    // window itself; the settings windows, the option-search lines and the
    // log follow once the wizard has closed (FinishStartUp).
    void StartUp();
    void FinishStartUp();
    bool StartUpFinished = false;
    // The quiet update check of the start-up; tests replace it.
    std::function<void()> startUpdateCheck;
    // The system's appearance before the preferences are read: true when
    // dark. Without one, the Qt palette's lightness decides.
    std::function<bool()> systemIsDark;

    // --- Window size and places -------------------------------------------

    static constexpr qint64 kDesignWidth = 1350;
    static constexpr qint64 kDesignHeight = 702;
    // Narrow enough that the window, with its frame, fits a 1280-wide
    // screen; the batch rows are laid out from their right edge and keep
    // every button at this width.
    static constexpr qint64 kMinimumWidth = 1240;
    // The least height at which the batch list still shows one whole thick
    // row (the tables are 274 high at 702; 274 + 600 − 702 = 172) above the
    // details pane at its full height, and the sidebar several rows.
    static constexpr qint64 kMinimumHeight = 600;
    static constexpr qint64 kRightColumnWidth = 280;
    qint64 WindowWidth() const { return m_windowWidth; }
    qint64 WindowHeight() const { return m_windowHeight; }

    // The right column's backdrop; PagePanelRight lies on it.
    Canvas Canvas16Transparant { this, QStringLiteral("Canvas16Transparant") };
    // The home screen's "Import Media" target (page 1 of PagePanelMainWindow).
    Canvas frontscreenCanvas1 { this, QStringLiteral("frontscreenCanvas1") };
    // The welcome page, the "Select Batch File to Edit" page and the
    // "Images to Movie" caption.
    Canvas Canvas15RightIntroCanvas { this, QStringLiteral("Canvas15RightIntroCanvas") };
    Canvas Canvas15 { this, QStringLiteral("Canvas15") };
    Canvas Canvas12 { this, QStringLiteral("Canvas12") };
    // The busy animation's ring of squares on the progress page, numbered
    // clockwise from the top middle.
    Canvas CanvasProgress1 { this, QStringLiteral("CanvasProgress1") };
    Canvas CanvasProgress2 { this, QStringLiteral("CanvasProgress2") };
    Canvas CanvasProgress3 { this, QStringLiteral("CanvasProgress3") };
    Canvas CanvasProgress4 { this, QStringLiteral("CanvasProgress4") };
    Canvas CanvasProgress5 { this, QStringLiteral("CanvasProgress5") };
    Canvas CanvasProgress6 { this, QStringLiteral("CanvasProgress6") };
    Canvas CanvasProgress7 { this, QStringLiteral("CanvasProgress7") };
    Canvas CanvasProgress8 { this, QStringLiteral("CanvasProgress8") };
    // Square n (1 to 8).
    Canvas& CanvasProgress(int n);
    // The place of the details pane below the batch tables.
    Canvas ContainerDetails1 { this, QStringLiteral("ContainerDetails1") };
    // Between the batch tables (before) and the details pane (after).
    imSplitter CanvasHorizontalSplitter { this, QStringLiteral("CanvasHorizontalSplitter") };

    // The compact-or-full toggle: segment 0 the full view, 1 the compact view.
    SegmentedControl PushButtonTBThickThin { this, QStringLiteral("PushButtonTBThickThin") };

    // The resize events: Resizing on every step of a drag, Resized after the
    // size has changed. Both move the anchored places for the new size, place
    // the progress ring and, while the home screen or the drop-zone view
    // shows, the home screen's target. The size is kept within the minimum.
    void Event_Resizing(qint64 width, qint64 height);
    void Event_Resized(qint64 width, qint64 height);
    // The home screen's target: a square a third of the window's height,
    // centred 140 points left of and 10 points above the window's centre,
    // placed from the size it had before the call.
    void updateHomeScreen();
    // The ring's rows at h / 3, h / 3 + 62 and h / 3 + 124 (truncated), h the
    // height of PagePanelRight; the squares' left edges stay.
    void placeProgressRing();
    static qint64 ringTop(int square, qint64 rightPanelHeight);

    // --- Fades ------------------------------------------------------------

    // A page switch fades the panels concerned out, keeps the target page in
    // Properties::changetoPage and starts the panel's fader timer once; the
    // timer shows the page 500 ms later and fades the panels in again. All
    // fades share changetoPage: the last one started wins.
    Timer TimerFader { this, QStringLiteral("TimerFader"), 500 };
    Timer TimerFaderThickThin { this, QStringLiteral("TimerFaderThickThin"), 500 };
    // Never started.
    Timer TimerPagePanelListboxMergingISOFader { this, QStringLiteral("TimerPagePanelListboxMergingISOFader"), 500 };
    // The fader timers' actions.
    void rightPageFollows(Integer page);
    void TimerFader_Action();
    void TimerFaderThickThin_Action();
    // One step of the busy animation: lights the next square of the ring,
    // dims the one before.
    void TimerBlockAnimation_Action();

    // The compact-or-full toggle's action with segment i (the toolbar's
    // switch does the same): without an ffmpeg program the wizard's install
    // page; otherwise, on the batch page, the view fade to page i, and in any
    // case ThickOrThin = i, the preferences saved and the row highlighted
    // again 500 ms later.
    void PushButtonTBThickThin_Action(int segment);
    void PushButtonTBThickThin_MouseEnter();
    void PushButtonTBThickThin_MouseExit();
    // The 500 ms call-later of highlightRow.
    Timer HighlightRowLater { this, QStringLiteral("HighlightRowLater"), 500 };
    // Selects row Properties::selectedBatch in the table that shows.
    void highlightRow();

    // --- Tooltips ---------------------------------------------------------

    // true schedules the text 1.5 s later, false cancels a pending one; a tip
    // already on screen hides itself.
    void showToolTip(const QString& text, bool show);
    Timer ToolTipTimer { this, QStringLiteral("ToolTipTimer"), 1500 };
    QString PendingToolTip;
    // The view's tip near the pointer.
    std::function<void(const QString& text)> ToolTipMethode;

    // --- Colours ----------------------------------------------------------

    // Fills the theme colours from the preferences' colour set for the light
    // (true) or dark appearance.
    void SetColors(bool light);

    // --- Drag and drop ----------------------------------------------------

    // A drag over the window: always accepted.
    bool Event_DragEnter();
    void Event_DragExit();
    // Files and folders dropped on the window, in drag order: ignored on the
    // drop-zone view and when the drop carries no file; otherwise handed to
    // the drop handler of the import with no row as the target.
    void Event_DropObject(const QList<FileRef>& items);
    // Hooks of the drag events; the home screen gives no extra feedback.
    void FadeInMedia() { }
    void FadeOutMedia() { }
    // The home screen's target was clicked: the add-files dialog, unless an
    // import is running.
    void frontscreenCanvas1_MouseUp();
    // The import's add-files dialog.
    std::function<void()> AddFiles;

    // The import's drop handler (Functions::installMainWindowHooks); without
    // one the items wait in droppedItems.
    std::function<void(const QList<FileRef>&)> ProccesDragItem;
    QList<FileRef> droppedItems;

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
    // The install page (page 3 of PagePanelRight), shown for a selected item
    // while no ffmpeg program is set: the same text, "Show Detail
    // Information" and "Install FFmpeg", which offers the ways to install one.
    Label Label1 { this, QStringLiteral("Label1") };
    PushButton PushButton1 { this, QStringLiteral("PushButton1") };
    PushButton PushButton2 { this, QStringLiteral("PushButton2") };

    // The preset row of the item settings page: the popup (no rows of its
    // own) with the canvas over it that shows the selected item's preset name
    // and opens the container and preset menu, and the button that saves the
    // item as a user preset, with its picture over it.
    PopupMenu PopupMenu1 { this, QStringLiteral("PopupMenu1") };
    Canvas CanvasPreset { this, QStringLiteral("CanvasPreset") };
    PushButton PushButton3 { this, QStringLiteral("PushButton3") };
    Canvas Canvas16 { this, QStringLiteral("Canvas16") };
    // What the preset canvas shows: the selected item's preset name while an
    // ffmpeg program is set; empty otherwise (the popup shows through).
    QString CanvasPresetText() const;
    // A release on the preset canvas: the menu at the canvas's top-left
    // corner, x within the window, y on the screen.
    void CanvasPreset_MouseUp();
    // The container and preset menu (mode, x, y), set by the layer that
    // applies a choice.
    std::function<void(Integer, Integer, Integer)> Show_Codec_Menu;
    // The window's content area on the screen: its left and top edges. The
    // view tells where it is; without one both are 0.
    qint64 Left() const;
    qint64 Top() const;
    std::function<QPoint()> contentScreenOrigin;
    // Where a window of `size` opens beside the right column, on its left
    // (so that the sidebar stays in sight) and just below the toolbar, kept
    // within `available` (the screen's free area).
    QPoint placeBesideRightColumn(QSize size, QRect available) const;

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

    // The toolbar's items, found by their labels (forms/MyNSToolbarMBS.h).
    MyNSToolbarMBS myToolbar;
    // Enabled state of the toolbar items by label ("Add", "Remove", ...), as
    // last set through DisableToolBarItem, and of the option search field.
    QMap<QString, bool> ToolbarItemEnabled;
    // Enables (true) or disables (false) the toolbar item with that label.
    void DisableToolBarItem(const QString& label, bool enabled);
    // Selects a segment of the view switch with that label ("Batch View",
    // "Details View", "Display View"); its action does not run.
    void SelectSegmentToolbarItem(const QString& label, Integer segment);
    // The drop-zone view's right-hand page: the progress page while an item
    // is encoding or queued, else the welcome page. The display switch calls
    // it 500 ms after it showed the drop-zone view.
    void SwitchViewToZone();
    Timer SwitchViewToZoneLater { this, QStringLiteral("SwitchViewToZoneLater"), 500 };
    // Saves the preferences once, a second after a click on the display switch.
    Timer timedsavepreferences { this, QStringLiteral("timedsavepreferences"), 1000 };
    bool SearchFieldEnabled = true;
    // The pictures of the toolbar items' segments by label, then segment:
    // the names of the program's toolbar pictures ("TBplay16", "TBpause16",
    // "TBstop16"); the view shows the matching icons.
    QMap<QString, QMap<Integer, QString>> ToolbarItemPictures;
    void SetImageToolbarItem(const QString& label, Integer segment, const QString& picture);

    // Rebuilds both batch tables from Properties::batchList, then the counter.
    void populateBatchListbox();
    // Fades PagePanelMainWindow and PagePanelRight out and shows `page` of
    // PagePanelMainWindow through TimerFader, even when it shows already.
    void FadeAndChangePanel(Integer page);
    // The same for PagePanelMainWindow alone.
    void FadeAndSwitchPanel(Integer page);
    // The same for PagePanelThickAndThin through TimerFaderThickThin.
    void FadeAndSwitchPanelThickThin(Integer page);
    // Rebuilds the settings sidebar for Properties::selectedBatch: the rows
    // G, D, then T, M, C where the item has them, then one row per video and
    // audio stream, subtitle and filter. Only displays: the item is never
    // changed. False when it only emptied the sidebar (no ffmpeg program set,
    // no items).
    bool populateSettingsListbox();
    // Shows the selected item's settings as they are now on its row, in the
    // details pane and on the preset row: called after every change a user
    // makes in a settings window and by every sidebar rebuild.
    void showItemChanges();
    // Rewrites filecountLabel from Properties::batchList.
    void updateStatusDisplay();
    // What an item's Start/Cancel button does: a queued or encoding item is
    // asked to stop (an encoding one shows the progress page, then the
    // sidebar or the cells are refreshed as `afterStop` says); an idle item
    // asks the start timer; an item whose stop is pending waits until its
    // engine has ended, so that it never has two.
    enum class AfterStop { RebuildSidebar, RedrawCells };
    void startOrStopItem(batchObject& item, AfterStop afterStop);
    // Mode 1, for a page without the batch list or a whole-batch tool at
    // work: "Remove", "Convert", "Tools", "Batch View", "Details View",
    // "Merge", "Extract Subtitles", "Images To Movie", "Movie To Images" and
    // the search field are disabled, "Add" is enabled unless `withAdd`, and
    // "Display View", "Analyser", "Metrics", "Droplets", "Watch Folder" and
    // "FFmpeg Manager" are enabled. Mode 0: all these items and the search
    // field are enabled, "Add" only when `withAdd`.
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
    void moveAnchored(qint64 dw, qint64 dh);
    void placeForResize(qint64 width, qint64 height);

    qint64 m_windowWidth = kDesignWidth;
    qint64 m_windowHeight = kDesignHeight;
    ObserverList<int> m_cellObservers;
    // The items the batch tables list, row by row, as of the last fill.
    std::vector<const batchObject*> m_listedItems;
    // The queued and encoding items as updateStatusDisplay last counted them.
    qsizetype m_queuedCount = 0;
    qsizetype m_encodingCount = 0;
    bool m_countedStatus = false;
    // The counter line from the list's size and the last counts.
    void showFileCount();
};
