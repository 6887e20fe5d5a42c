#pragma once

// Applying a choice of the container and preset menu to the selected batch
// item, and the merge's same-container check.
//
// A choice is recorded in the item (its preset text, load method 1), then
// matched against the fixed rows (codecsetup/CodecMenuRows.h): a row closes
// the settings windows, makes sure a video row has a video stream, sets the
// windows up for its container or audio-only format, loads its built-in
// preset and rebuilds the sidebar; any other text is a user preset, loaded
// from the application-data folder and set up for the container it gives the
// item. The finish makes the menu text the item's preset name, saves the
// preferences (which keep the current preset) and redraws the item's cells,
// details and preset canvas. Properties::dontChange stays set from the
// record to the finish, so the windows' handlers write nothing back.

#include "model/FieldTypes.h"

#include <QString>

namespace Functions {

// Pops the menu up (Show_Base_Codec_Menu, same arguments) and applies the
// chosen entry to the selected item. Without a selected item no menu opens.
// Always false.
bool Show_Codec_Menu(Integer relativeToWindow, Integer x, Integer y);

// Applies `menuText` to the selected item as a choice of the menu does.
// A built-in row whose preset file is not installed is refused before
// anything changes: the item keeps its target and codecs, and the refusal is
// written to the application log and told to the user. False when nothing
// was applied.
bool applyCodecMenuChoice(const QString& menuText);

// The merge's check: while the merging window's "Same Format as Source file"
// is ticked, the first item whose container key differs from its source
// file's extension becomes the selected item and receives the container and
// built-in preset of that extension (".wmv" and ".dvr-ms" sources also keep
// their extension as the output's). Always true.
bool checkContainerSettings();

// Sets the preset clicks of the main window's preset row, the batch-list
// rows, the details view and the merging window to the menu, and the preset
// row's save and "Show Detail Information" buttons to their actions.
void installCodecMenuHooks();

} // namespace Functions
