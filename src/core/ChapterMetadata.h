#pragma once

// The chapter metadata file of a batch item: ffmpeg's ffmetadata text in the
// temporary folder (Paths::chapterMetadataFile), exported from the source by
// ffmpeg, read into chapter rows for the chapter editor and written back from
// them. The reading keeps to the lines the program uses:
//
//   [CHAPTER]        starts a row
//   TIMEBASE=1/1000  the time base of the START= and END= values that follow
//                    (it carries over to later chapters; "1/1" before any)
//   START=, END=     ticks of that time base, shown as HH:MM:SS.mmm
//   title=           the row's title; ends the chapter
//
// Other lines (";FFMETADATA1", the whole file's tags before the first chapter)
// are ignored. Keys are found with letter case ignored. Values are unescaped
// as ffmpeg writes them ("\=", "\;", "\#", "\\" and a backslash before a line
// feed), and the writing escapes them again, so a title holding "=", "\" or
// a line break comes back unchanged.

#include <QByteArray>
#include <QList>
#include <QString>

namespace ChapterMetadata {

// One row of the chapter editor: its number from 1 in file order, its title,
// start and end as HH:MM:SS.mmm and the time base text as read.
struct ChapterRow {
    QString number;
    QString title;
    QString start;
    QString end;
    QString timeBase;
    bool operator==(const ChapterRow&) const = default;
};

// The rows of an ffmetadata text.
QList<ChapterRow> parseRows(const QString& text);
// The rows of the file at `path` (read as UTF-8); none when it is missing.
QList<ChapterRow> readRows(const QString& path);

// The file's text for the rows: ";FFMETADATA1", then per row "[CHAPTER]",
// "TIMEBASE=", "START=" and "END=" in ticks of that time base, "title=";
// every line ends in a line feed.
QByteArray fileText(const QList<ChapterRow>& rows);
// Replaces the file at `path` as a whole with fileText(rows). False when it
// could not be written; the old file then stays.
bool writeRows(const QString& path, const QList<ChapterRow>& rows);

// The export's command line after the ffmpeg program: "-i", the source,
// "-f ffmetadata" and the chapter file, paths in shell form.
QString exportArguments(const QString& sourcePath, const QString& chapterFile);

} // namespace ChapterMetadata
