#pragma once

// Room: encode/batch. The starters: what happens between the user's start
// and the job. They tidy the windows, have the item's line compiled
// (encode/commandline), let the user check it, and then queue the item for
// the batch scheduler or make the engine of its job and start it. The
// windows of the tools room reach them through the hooks that the program
// fills at start (WindowPreview, WindowCropping, WindowIMT, WindowMerging,
// WindowMakeISO).

#include "model/FieldTypes.h"

#include <QString>

namespace EncodeFunctions {

// The ordinary encode: closes the settings windows when the preferences say
// so, asks for the output file when they say so, compiles the item (DASH
// when its advanced settings ask for it), shows the line in the editor when
// asked, queues the item and wakes the batch scheduler. An item that is
// queued or running is left alone.
void startEncoding(qint64 index);
// The Save As dialog for the item's output file.
void askForFileName(qint64 index);
// A preview of the item from the point the asking window shows: in the
// built-in pipe player or through a preview engine and an outside player.
// Refused quietly for a running or queued item and for two or three passes.
void startEncodingPreview(qint64 index);
// Whole-batch and image jobs; `index` is the item that carries the job (the
// first one for merges and disc images).
void startEncodingMergeComplexFilter(qint64 index);
void startEncodingMergeConcat(qint64 index);
void startEncodingITM(qint64 index);
void startEncodingMakeISO(qint64 index);
// When watch folders are on: adds the dated line with the source's path and
// then `message` and an empty line to the watch-folder log.
void addWatchFolderLogEntry(const FileRef& source, const QString& message);

} // namespace EncodeFunctions
