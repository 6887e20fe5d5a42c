#pragma once

// Watch folders and drop zones sending files to the batch.
//
// A settled file of a watched folder: its preset (a name of the container
// and preset menu, or a user preset's) becomes the current preset and the
// file is imported alone, as an unattended run: no message waits for an
// answer, a refusal is a log line, the items start at once without the
// command-line editor, and no output is written inside a watched folder.
//
// A drop on a drop-zone tile: the tile shows "Adding " and each file, and
// every file is imported once per slot in use, in slot order, each import
// with its own preset (two drops close together never share one). The
// drop-zone markers of the import are cleared after every file, skipped or
// not. A file without an extension, or of a kind the program does not
// import, is skipped.

#include "forms/main/dropContainer.h"

#include <QList>
#include <QString>

namespace UnattendedSending {

// Installs the hand-overs and the preset menus of the watch-folder window
// and the drop-zone tiles.
void installHooks();

// Watching that was on when the program last ended resumes at its start:
// read from the preferences file before the start-up rewrites it, then the
// watch-folder window is made (hidden) and, when it lists a folder, its
// switch is turned on.
bool watchingWasOnAtLastRun();
void resumeWatching();

// One file of a tile with one preset. False when the preset cannot be had
// (said in a message); true otherwise, also for a skipped file.
bool DropZonesendToApp(dropContainer& tile, const FileRef& file, const QString& preset);
// The files dropped on `tile`.
void processdropzonedrops(dropContainer& tile, const QList<FileRef>& files);

// The pause that shows each file on the sending page (tests shorten it).
inline int sendingPauseMs = 250;

} // namespace UnattendedSending
