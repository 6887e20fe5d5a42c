#pragma once

// The application's menu bar without a window: five menus (File, Edit,
// Settings, Tools, Help), each item with its name, caption and keyboard
// shortcut, bound by name to the application's command handlers. The bar
// holds no state; no code enables, checks or renames its items.
//
// The Qt menu bar of the main window (ui/MainMenuBarView) is built from this
// table and forwards every choice to choose().
//
// Shortcuts on Linux: the Command key of the design becomes Ctrl, Option
// becomes Alt. "Start Selected" (Control+E in the design) would then clash
// with "Start" (Command+E) and takes Ctrl+Shift+E instead:
//
//     Add File                 Ctrl+O
//     Quit                     Ctrl+Q
//     Preferences              Ctrl+,
//     Remove All               Ctrl+Shift+A
//     Start                    Ctrl+E
//     Start Selected           Ctrl+Shift+E
//     Start and Edit Selected  Ctrl+Alt+E
//     Copy Settings            Ctrl+C
//     Paste Settings           Ctrl+V
//     Paste All                Alt+A
//     Watch Folder             Ctrl+Shift+W
//     Droplet Creator          Ctrl+D
//
// While a text field has the focus, its own editing keys win (Ctrl+C copies
// its text, never the item settings): Qt's text fields claim them first.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace MainMenuBar {

enum class ItemKind {
    Menu = 0, // a top-level menu
    Ordinary = 1,
    Separator = 2,
    Quit = 3, // the platform's Quit
    Preferences = 4, // the platform's Preferences
    ApplicationMenu = 5, // an item the design shows in the application menu
};

struct Item {
    QString Name;
    QString Text;
    // The key as the design writes it ("Cmd+Shift+A"); empty for none.
    QString Shortcut;
    ItemKind kind = ItemKind::Ordinary;
    bool Visible = true;
    int Index = 0; // only "SettingCopyItem" carries one (1)
};

struct Menu {
    Item title;
    QList<Item> items; // in display order
};

// The five menus in order; built once, shared.
const QList<Menu>& menus();
// The item named `name` (menu titles included); null for an unknown name.
const Item* item(const QString& name);

// The key of `item` on Linux as a Qt key-sequence text ("Ctrl+Shift+E");
// empty for none.
QString linuxShortcut(const Item& item);

// What the enabling depends on: whether a text field that can delete its
// selection has the keyboard focus.
struct Context {
    bool textFocus = false;
};

// Every item bound to a handler is always enabled (the handler decides when
// chosen); "Delete" only while a text field has the focus; Quit always.
// Menu titles and separators count as enabled.
bool isEnabled(const QString& name, const Context& context = {});

// The handler table: called with the chosen item's name and its Index;
// returns whether the handler acted. Start-up binds the application's
// commands; tests may put a recorder in its place.
using Dispatcher = std::function<bool(const QString& name, int index)>;
void setDispatcher(Dispatcher dispatcher);
// The application's commands by item name (AppCommands).
bool dispatchToCommands(const QString& name, int index);

// A choice of an item: its handler, through the dispatcher. False for items
// without a handler (titles, separators, "Delete", "User Guide") and for
// "Quit", which the view hands to the platform's quit.
bool choose(const QString& name);

// ---- Open Recent ----
// The submenu after "Add File": the program's recent files, newest first.
QStringList openRecentEntries();
// Opens a recent file as an open-document request; a file that is gone
// gives a message and leaves the list as it is.
void openRecent(const QString& path);
// "Clear Menu".
void clearRecent();

} // namespace MainMenuBar
