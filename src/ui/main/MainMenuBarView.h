#pragma once

// The main window's Qt menu bar, built from the headless menu table
// (tools/MainMenuBar): one QMenu per menu and one QAction per item, each
// named after its item, with its Linux shortcut. A choice goes to the item's
// handler; Quit closes the main window the normal way. "Open Recent" follows
// "Add File" in the File menu.

class QMainWindow;
class QMenuBar;

namespace MainMenuBarView {

// Fills the window's menu bar (once; a second call changes nothing).
QMenuBar* install(QMainWindow& window);

} // namespace MainMenuBarView
