#pragma once

// What the road tests share: a fresh scratch home for the program, clips
// made by ffmpeg, waiting for events, real clicks into menus, combo boxes
// and the program's windows, and screenshots into the build folder.
//
// A road test runs the program in its own process (the same application
// object and start-up as the kivoset executable), so that its clicks are
// real events on the program's widgets, under a real X server (xvfb-run).

#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QToolBar;
class QWidget;
class MainWindow;

namespace Road {

// The scratch folder of this run, and its folder of clips.
QString root();
QString clipsFolder();

// A clip of `seconds` made by ffmpeg from its test sources in the clips
// folder, with a 440 Hz tone of `channels` channels.
QString makeClip(const QString& name, int seconds, const QString& size = QStringLiteral("320x240"), int channels = 1);

// Waits, handling events, until `done` holds; false when `timeoutMs` passed first.
bool waitFor(const std::function<bool()>& done, int timeoutMs);

// What ffprobe says of `path` for `-show_entries entries`, as its JSON.
QJsonObject probe(const QString& path, const QString& entries);

// The widget as it paints itself, saved under `name` in the build folder.
void screenshot(QWidget* widget, const QString& name);
// What the X server shows, saved under `name` in the build folder.
QImage screenGrab(QWidget* window, const QString& name);

QAction* menuAction(QMenu* menu, const QString& text);

// Calls `act` with the popup menu once one shows (the click that opens it
// returns only when it closes); a test failure when none opens in time.
void whenPopupMenuOpens(const std::function<void(QMenu*)>& act, int timeoutMs = 20000);

// Once a popup menu has opened (the click that opens it returns only when
// it closes), follows `path` through it and its submenus with real clicks,
// and grabs the screen before the last click. `opened`, when given, is where
// the menu's top-left corner was.
void chooseInPopupMenu(QWidget* window, const QStringList& path, const QString& shotName, QPoint* opened = nullptr);

// A click on one of the add buttons above the sidebar, once it shows.
void clickAddButton(MainWindow* window, int number);

// Chooses the row `text` of a combo box the way a user does: a click opens
// its list, a click on the row chooses it.
void chooseInCombo(QComboBox* combo, const QString& text);
// Replaces the text of a line edit or plain text edit by typing.
void typeInto(QWidget* edit, const QString& text);
// A real click on a button, after the window it lives in shows it.
void click(QAbstractButton* button);

// Acts on the next modal dialog once it shows: a timer looks for it, so that
// the dialog may open inside any click or import that runs meanwhile (the
// click that opens it returns only when it closes).
void onNextModal(std::function<void(QWidget*)> act);
// Types the folder into the folder chooser's name field and accepts it with
// its Select button; the chooser is photographed first when `shotName` is given.
void chooseFolder(QWidget* dialog, const QString& folder, const QString& shotName = QString());
// Types `path` into the file chooser's name field and presses Return; a test
// failure (and the dialog closed) when `dialog` is no file chooser or has no
// name field.
void chooseFile(QWidget* dialog, const QString& path);
// Opens the menu `menu` of the window's menu bar with a real click and
// clicks its item `item`; false when either is missing.
bool chooseFromMenuBar(MainWindow* window, const QString& menu, const QString& item);

// Saves a preferences file that chooses `ffmpeg`, as a user who has used the
// program before has it, and leaves the preferences in memory fresh; false
// when the file cannot be written.
bool rememberFFmpeg(const QString& ffmpeg);

// The visible top-level window whose object name is `name`, once it shows.
QWidget* waitForWindow(const QString& name, int timeoutMs = 20000);

QAction* toolbarAction(QToolBar* toolbar, const QString& label);

// Tools ▸ Watch Folder, then "+" and the folder chooser on `folder`: the
// watch folder window once it lists its one folder; null, after a test
// failure, when a step fails.
QWidget* addWatchFolder(MainWindow* window, const QString& folder);

// Goes through the first-run window as a new user who has ffmpeg on the
// system does: "Let's start", then "Next step" on each page until it closes.
void finishFirstRunWindow();

// Clicks Start on the toolbar (the Convert item's first segment) and waits
// until no item is queued or encoding any more (a failed run ends the wait
// at once); false when `timeoutMs` passed first.
bool convertAll(MainWindow* window, int timeoutMs);

// Selects the list's row `row` with a click, and waits for the item's page.
void selectItem(MainWindow* window, int row);
// The Edit button of the sidebar row whose title holds `title`; null when
// no such row shows.
QPushButton* sidebarEdit(MainWindow* window, const QString& title);
QStringList sidebarTitles(MainWindow* window);
// Edit on the sidebar row whose title holds `row`, once the row is there;
// the window it opens.
QWidget* editFromSidebar(MainWindow* window, const QString& row, const QString& windowName);

// Makes the scratch home (HOME, XDG folders, TMPDIR), runs the tests on a
// real X server and returns their status.
int runTests(int argc, char** argv);

} // namespace Road
