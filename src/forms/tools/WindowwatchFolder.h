#pragma once

// The watch-folder window: folders whose new files are converted with a
// preset of the folder's own. Page 0 lists the folders (a row per folder:
// its path, "Encode to " and its preset, the eye that switches it on and off,
// "Edit" that chooses the preset), page 1 is the watch log, page 2 the
// options; the switch PrefEnableWatchFolder turns the hand-over on and off.
//
// Listing: while the window exists, every enabled folder's file-system events
// lead to a rescan of the folder; a media, preset or subtitle file not listed
// before joins the pending list with the folder's preset of that moment.
// Hand-over: while the switch is on, TimerWatchFolder looks at the pending
// files every 4 seconds. A file is settled when it is longer than 0 bytes,
// its length was the same at two looks at least 2 seconds apart, and no
// process holds it open for writing; it is then sent to the batch with its
// preset (sendToApp, which the import installs), logged, and marked handled.
// A handled file that is replaced under its name is handled again. A file
// whose preset cannot be had is refused once, with a log line. Outputs are
// never written inside a watched folder (core/WatchFolderList).
//
// Turning watching on changes no preference: the hand-over starts its items
// itself and never opens the command-line editor. The folder list and the
// log are written to watchfolder.dat and watchLog.dat when the window closes.
// Main thread only.

#include "core/WatchFolderList.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/Switch.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/Timer.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FolderWatcher;

// One watched folder.
class watchfolderClass {
public:
    watchfolderClass();
    ~watchfolderClass();

    QString volumetoWatch; // the folder's path
    QString WatchFolderPreset = QStringLiteral("MOV Container [.mov]");
    bool WatchFolderisEnable = false;

    // Watches `folder` from now on; `changed` and `vanished` as FolderWatcher.
    void WatchFolderSetup(const QString& folder, std::function<void()> changed, std::function<void()> vanished);
    void WatchFolderStop();
    bool WatchFolderisRunning() const;

private:
    std::unique_ptr<FolderWatcher> m_watcher;
};

class WindowwatchFolder : public FormWindow {
public:
    WindowwatchFolder();
    ~WindowwatchFolder() override;

    static constexpr int kTickMs = 4000;
    static constexpr qint64 kSettleMs = 2000;

    Label Label1 { this, QStringLiteral("Label1") }; // "Kivoset Watch Folders"
    Switch PrefEnableWatchFolder { this, QStringLiteral("PrefEnableWatchFolder") };
    Timer TimerWatchFolder { this, QStringLiteral("TimerWatchFolder"), kTickMs };
    PagePanel PagePanelWatchFolder { this, QStringLiteral("PagePanelWatchFolder"), 3 };
    // Cells: the folder's path, "Encode to <preset>"; the tag is true while
    // the folder is watched.
    ListBox ListboxWatchFolders { this, QStringLiteral("ListboxWatchFolders"), 2 };
    TextArea WatchFolderLogArea { this, QStringLiteral("WatchFolderLogArea") };
    CheckBox CheckBox1 { this, QStringLiteral("CheckBox1") }; // "Hide Kivoset"
    CheckBox CheckBox2 { this, QStringLiteral("CheckBox2") }; // "Hide Dock Icon"
    Label Label2 { this, QStringLiteral("Label2") }; // "Add Folders"
    Label LabelTrayNote { this, QStringLiteral("LabelTrayNote") };
    PushButton PushButton6 { this, QStringLiteral("PushButton6") }; // "Clear Log"

    QList<std::shared_ptr<watchfolderClass>> watchFolderItem;

    // A file found in a watched folder.
    struct Pending {
        QString path;
        QString preset;
        qint64 checkedSize = -1; // length at the last look; -1 before the first
        qint64 checkedAt = 0; // when (ms since the epoch)
        bool handled = false; // sent, or refused for good
        // What the file was when it was handled, to know a replacement.
        qint64 handledSize = -1;
        QDateTime handledModified;
    };
    const QList<Pending>& pending() const { return m_pending; }

    // What the hand-over of one settled file gave.
    enum class SendResult { Sent, Refused, Later };
    // Sends one file with its preset to the batch; the import installs it.
    // Unset, nothing is sent.
    static inline std::function<SendResult(const QString& path, const QString& preset, QString* refusal)> sendToApp;
    // Offers the container and preset menu at the pointer; the chosen entry,
    // none when dismissed. The codec menu installs it.
    static inline std::function<std::optional<QString>()> chooseMenuEntry;
    // Shows or hides the main window (the options "Hide Kivoset"), and
    // whether a tray icon can stand in for it (the view tells).
    static inline std::function<void(bool visible)> showMainWindow;
    static inline bool trayAvailable = false;

    // The folder list and the log: read when the window is made, written when
    // it closes.
    bool loadWatchFolder();
    bool saveWatchFolder();
    // The program ends: the folders' file-system watches and the timer stop
    // while the application still exists (the list keeps each folder's
    // switch).
    void stopWatching();

    // Adds `folder` (the add button, after its dialog): refused when it is
    // not writable, holds two or more entries, or is watched already. True
    // when added.
    bool addFolder(const QString& folder);
    // The add button: the folder dialog, then addFolder.
    void Canvas6_MouseUp();
    // The remove button: the selected folder goes.
    void Canvas7_MouseUp();
    // A click on row `row` at `x` of a list `width` wide: the eye (x 1 to 22)
    // switches the folder on or off; "Edit" (x beyond width - 65) chooses its
    // preset.
    void ListboxWatchFolders_CellClick(int row, int x, int width);
    void selectPreset(int row);
    // The three page buttons.
    void showPage(int page) { PagePanelWatchFolder.setPanelIndex(page); }

    // The rescan of one folder after its events.
    void scanFolder(const watchfolderClass& folder);
    // One look at the pending files.
    void TimerWatchFolder_Action();
    // The log entry of a hand-over.
    static QString logEntry(const QDateTime& when, const QString& path, const QString& preset);

    // The clock of the settle rule (tests move it).
    static inline std::function<qint64()> now;

protected:
    void Event_Open() override;
    bool closeRequested(bool appQuitting) override;

private:
    void switchChanged();
    void setupFolder(watchfolderClass& folder);
    void refreshRows();
    void publishFolders();
    void addLogLine(const QString& line);

    QList<Pending> m_pending;
    bool m_settingSwitch = false;
};
