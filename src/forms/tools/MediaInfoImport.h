#pragma once

// Importing a file without ffmpeg: when no ffmpeg program is set, the import
// builds the batch item of a source file from the report of the `mediainfo`
// tool alone.

#include <QImage>
#include <QString>

namespace MediaInfoImport {

// Runs mediainfo on the file (given in shell form; the complete report when
// `full`), and when it wrote a report appends a new batch item with the
// report's facts, a thumbnail, the current container and preset, a hidden
// terminal window and at most one video and one audio stream. The item is
// selected and shown in the batch list on its first page. True when the run
// got to its end, with or without a new item.
bool ReadMediaFile1(const QString& shellPath, bool full);

// A picture of the file no larger than 280 by 280, turned as the file asks;
// the placeholder when the file is no picture Qt can read.
QImage thumbnail(const QString& path);

// The program's placeholder picture "noimageX1", loaded once.
const QImage& noimageX1();

} // namespace MediaInfoImport
