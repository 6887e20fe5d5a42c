#pragma once

// The ways into the batch: the add-files dialog, a drop of files, and the
// import run they start (tools/FileImport.h).
//
// How the main window calls them:
// - the toolbar's Add, the add-item menu command, a click on the home screen
//   and a double click below the batch rows: Functions::AddFiles();
// - files dropped on the window (a `text/uri-list` drop, outside the
//   drop-zone view): set Properties::mouserowDrag to -1, then
//   Functions::ProccesDragItem(the local files in drop order);
// - files dropped on a batch row: set Properties::mouserowDrag to that row,
//   then Functions::ProccesDragItem(...).
// The window only sorts out what a drop carries; these decide what it means.

#include "model/FieldTypes.h"

#include <QList>

class batchObject;

namespace Functions {

// The import run over Properties::bestanden with the current preset
// selection and the droplet, drop-zone and watch-folder state the starter set
// in Properties. Returns at once; the run works from the event loop, after
// the run that is working now, if any.
void ProcesDroppedFiles();

// A drop of files and folders, in drop order:
// - a first item named "*.app" ignores the drop;
// - a first item without extension, named like "ffmpeg" and no folder, goes
//   to the ffmpeg installer;
// - a subtitle file (.srt, .ass, .sub, .idx, .mks) first, dropped on a row
//   (Properties::mouserowDrag >= 0), asks whether it becomes that item's
//   soft or burnt-in subtitle;
// - otherwise the files of an accepted kind and the media files found in
//   dropped folders (all depths, no symbolic link to a folder followed, no
//   folder twice) are imported 200 ms later; drops in that time join them.
void ProccesDragItem(const QList<FileRef>& items);

// The media files in `folder` at every depth, as a dropped folder gives them.
QList<FileRef> mediaFilesInFolder(const QString& folder);

// The add-files dialog: asks for files (several at once), starting in
// Properties::defaultSourceFolder, and imports the chosen ones. Nothing
// while an import run works or when the user cancels.
void AddFiles();

// Gives the main window's add-files and drop hooks to the two above.
void installMainWindowHooks();

// The subtitle file `file` as the item's burnt-in subtitle or soft subtitle
// stream: a new subtitle object with the file and the character set of the
// preferences. The drop of a subtitle file on a row and the sidecar
// subtitles of the import use them.
void addHardSubtitle(batchObject& item, const FileRef& file);
void addSoftSubtitle(batchObject& item, const FileRef& file);

} // namespace Functions
