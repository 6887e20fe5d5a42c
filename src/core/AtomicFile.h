#pragma once

// Files that users own are replaced whole: the new content goes into a
// temporary file beside the target, which then takes the target's place. A
// crash or a full disk leaves the old file as it was, never a truncated one.

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// Writes `bytes` as the complete new content of `path`. False when the file
// could not be written, with the reason in `error` when it is given; the old
// file is then unchanged. Every byte must have reached the temporary file
// (written, flushed and closed without an error) before it replaces the old
// one.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace AtomicFile
