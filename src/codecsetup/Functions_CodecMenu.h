#pragma once

// The container and preset menu: the containers, the common presets, the
// devices, the production formats, the audio-only formats and the user's own
// presets, from which the target of a batch item is chosen. The menu is built
// anew on every call; only the list of user preset names is kept between
// calls, rebuilt when the application-data folder's entry count changes (or
// the count kept is reset to 0, as the preferences window does after it
// deleted a preset). Showing the menu changes no item and writes no file:
// what a choice means is up to the caller.

#include "forms/kit/DialogService.h"
#include "model/FieldTypes.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace Functions {

// The group headers as the menu shows them ("Containers/Format" is padded
// with blanks to 30 characters).
QString codecMenuContainersHeader();

// The menu's top-level entries: the five groups, two separators and "User
// Presets" with one entry per name of Properties::presetlijst (a plain
// entry when there are none).
QList<PopupMenuEntry> codecMenuEntries();

// Brings Properties::presetlijst up to date with the application-data
// folder: nothing when the folder cannot be read or its entry count equals
// Properties::presetmenuCache; otherwise the count is kept and, for two
// entries or more, the list is made anew from the names ending in ".prf"
// (letter case ignored), each without its first "preset " and its first
// ".prf", sorted without regard to letter case.
void refreshUserPresetNames();

// The menu's top-left corner: (x plus the main window's left edge, y) when
// `relativeToWindow` is not 0, else (x, y).
QPoint codecMenuPosition(Integer relativeToWindow, Integer x, Integer y);

// Pops the menu up at codecMenuPosition and returns the chosen entry's text;
// none when the menu was dismissed or a group header was chosen ("Audio
// Only" always holds entries, so it is no such header).
std::optional<QString> Show_Base_Codec_Menu(Integer relativeToWindow, Integer x, Integer y);

} // namespace Functions
