#pragma once

// The application log: a text held in Properties::KivosetLog that the program
// adds dated entries to and the log window shows, kept across runs in the
// file Kivoset5Log.log in the application-data folder (plain UTF-8 text, line
// feeds).

#include <QString>

namespace ApplicationLog {

// The log file's path.
QString filePath();

// Appends "Date : ", the short date, a blank, the short time (both in the
// system's format), " --- ", the message and a line feed; then the detail
// unchanged; then one more line feed when `extraLineFeed` is set. Nothing
// while a trial compile runs on the calling thread (TrialCompile).
void addEntry(const QString& message, const QString& detail = QString(), bool extraLineFeed = false);

// Start-up: the log text becomes the file's content (kept as it is when
// there is no readable file), a line feed and the entry "Launched Kivoset"
// with an extra line feed. Entries made earlier in this start (before the
// log was loaded) follow it, so none is lost.
void Log_Load();

// Writes the log text to its file as a whole. Does nothing while another
// save runs (Properties::isSaving). A failure to write leaves the old file.
void Log_Save();

} // namespace ApplicationLog
