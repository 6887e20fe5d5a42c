#pragma once

// Documents the program is asked to open: the file arguments of `kivoset`,
// also those a second start hands over (app/SingleInstance), and the droplet
// requests of droplet launchers (core/DropletRequest.h).
//
// Each request is queued in Properties::globalFolderItem and sets
// OpenDocumentTimer to fire once, 2500 ms later; requests that come within
// that time are imported then, each with what it asked for: a droplet
// request with its own preset, switches and output folder, a plain file with
// the current preset. Documents in a row that asked for the same thing make
// one import. A folder stands for its media files at every depth, as a
// dropped folder does.

#include "forms/kit/Timer.h"
#include "model/FieldTypes.h"

#include <QString>

namespace OpenDocuments {

// The timer the requests wait on (period 2500 ms, off until a request).
Timer& OpenDocumentTimer();

// Sets the timer's action. Start-up calls it once, before the first request.
void install();

// One open-document request: a file path or a droplet request.
void Event_OpenDocument(const QString& path);

// What the timer does when it fires: imports every queued document. Without
// an ffmpeg program the first-run window shows its "Install FFmpeg" page and
// the documents wait for the next request. A droplet request whose preset is
// not found is logged and its files are not imported.
void OpenDocumentTimer_Action();

// Whether a hidden-window droplet is working: the program quits once the
// items of its import are converted (without changing the preferences).
bool quitsWhenDone();

// Back to the program's start: no hidden run is followed (tests).
void reset();

} // namespace OpenDocuments
