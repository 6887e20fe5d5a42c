#pragma once

// The preferences file com.quorvex.kivoset5.plist in the application-data
// folder, a key-text document. Every save rewrites it whole from the shared
// Preferences, the program-wide variables it keeps and the main window's
// page; the load reads it back once at start-up, or makes the first start's
// set-up when there is no file.
//
// The entries are written in four groups, in a fixed order: encoding
// selections and ffmpeg programs; general and output settings; naming,
// probing and preview settings; contact-sheet and view settings. The load
// reads them in the same order, because some reads cut the text they search
// (a "cutting read"): later lookups only see what lies behind the value read.

#include <QString>

namespace PreferencesFile {

QString filePath();

// Writes every preference into the file, replacing it whole (atomically).
// False only when another save (preferences, log or user preset) is running;
// then nothing is written. A failure to write is absorbed and leaves the old
// file as it was. A save that finds no file first sets the first-save
// defaults of the preferences window's switches.
bool Preferences_Save();

// Start-up: restores the preferences from the file, or, when there is none,
// sizes the main window for the screen, gives it the layout without ffmpeg
// when no program is set, looks for an ffmpeg program (the program's own copy,
// an earlier installation's copy, then `ffmpeg` on PATH) and writes the file.
// A file that cannot be read, or is damaged (empty, not UTF-8 text, cut short), is
// kept aside under the same name with ".damaged" added, noted in the log, and
// the start goes on as a first start. Returns true.
bool Preferences_Load();

} // namespace PreferencesFile
