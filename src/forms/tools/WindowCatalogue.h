#pragma once

// The window catalogue: every window of the settings and tools rooms in one
// table (WindowCatalogue.cpp), with the openers it fills
// (forms/kit/WindowOpeners.h), whether its view is built, and its place in
// each of the program's close lists.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace WindowCatalogue {

// The lists of windows the program closes together, each in its own order.
enum class CloseList {
    // The settings windows that are shown (a filter removed, all windows closing).
    SettingsWindows,
    // The editor and preview windows that are shown (after the settings windows).
    EditorWindows,
    // Before a starter compiles its item, when the preferences ask for it;
    // every window that was made.
    BeforeStart,
    // Before the list empties: the windows that show the selected item,
    // whose closing still reads it; every window that was made.
    ItemWindows,
    // The editors bound to one item that are shown, when another is chosen.
    ItemEditors,
};
inline constexpr int kCloseLists = 5;

struct Window {
    // The window's class name (FormWindow::className()), under which the
    // user interface registers its view.
    const char16_t* className;
    // Fills the openers of forms/kit/WindowOpeners.h that reach this
    // window; null when the rooms before reach it no other way.
    void (*fillOpeners)();
    // Whether the window was made, whether it is shown, and closing it.
    bool (*made)();
    bool (*shown)();
    void (*close)();
    // Null when the user interface registers a view for the window; the
    // issue or feature that brings the view while it has none.
    const char* viewComesWith;
    // The window's place in each close list, indexed by CloseList: lower
    // closes first, 0 leaves it out.
    std::array<int, kCloseLists> closeOrder;
};

// Every window, in table order.
const std::vector<Window>& windows();

// Fills every opener of forms/kit/WindowOpeners.h. The program calls it
// once at start; calling it again changes nothing.
void install();

// Closes the windows of `list` in its order: those that are shown, or for
// BeforeStart and ItemWindows every one that was made.
void close(CloseList list);

// The class names of `list` in the order close() closes them.
QStringList closeOrder(CloseList list);

} // namespace WindowCatalogue
