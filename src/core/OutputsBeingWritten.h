#pragma once

// The outputs that encodes are writing, kept in a file in the
// application-data folder ("OutputsBeingWritten.txt", one path a line) so
// that they are known after Kivoset is killed or crashes: its ffmpeg
// programs end with it and leave their outputs incomplete. The next start
// removes them, or keeps them when the preferences keep what a failed encode
// wrote, and notes each in the log.
//
// Main thread only. Only the running program (the one that holds the
// single-instance lock) touches the file.

#include <QString>
#include <QStringList>

namespace OutputsBeingWritten {

QString filePath();

// An encode starts writing `path` / has ended (whatever its outcome; the
// outcome deals with the file itself).
void add(const QString& path);
void remove(const QString& path);

// The outputs listed now.
QStringList list();

// Start-up: every output the last run left listed did not finish. Each one
// that exists is removed when `removeIncomplete` is set, else kept; the log
// names each. The list is then empty.
void cleanUpAfterUnexpectedEnd(bool removeIncomplete);

} // namespace OutputsBeingWritten
