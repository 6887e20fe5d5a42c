#pragma once

// The table that binds the application's menu items, by item name, to the
// application's command handlers (AppCommands). It is registered once at
// start-up, before any menu command can arrive, and only read afterwards;
// the menu bar calls dispatch() with the name of the item chosen.
//
// No code enables or disables these items: each handler decides, when it is
// called, whether to act, and returns whether it did. Items without an entry
// (the quit item, "Delete", the user guide, separators and menu titles) are
// not the application's to handle.

#include <QString>

#include <array>

namespace AppMenuHandlers {

// One entry: the menu item's name, its caption (the menu bar owns captions
// and keys; the caption is repeated here only to name the item), and the
// handler. Every handler but one takes no argument; "SettingCopyItem" takes
// the index of the chosen menu item.
struct Entry {
    const char* itemName;
    const char* caption;
    bool (*handler)();
    bool (*indexedHandler)(int menuIndex);
};

// The sixteen entries in the order they are registered.
const std::array<Entry, 16>& table();

// The entry of a menu item, null for an item without one.
const Entry* find(const QString& itemName);

// Calls the handler of the chosen item (its index only reaches the handler
// that takes one) and returns its answer; false, and nothing done, for an
// item without an entry.
bool dispatch(const QString& itemName, int menuIndex = 0);

} // namespace AppMenuHandlers
