#pragma once

// Files that users own are replaced whole: the new content goes into a
// temporary file beside the target, which then takes the target's place. A
// crash or a full disk leaves the old file as it was, never a truncated one.

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// Writes `bytes` as the complete new content of `path`. False when the file
// could not be written; the old file is then unchanged.
bool write(const QString& path, const QByteArray& bytes);

} // namespace AtomicFile
