#pragma once

// Reading the report of the `mediainfo` tool: its lines are field lines
// ("Format                : AVC", a label, blanks, " :" and a value),
// section headings ("General", "Video", "Audio #1") and empty lines.

#include <QString>
#include <QStringList>

class batchObject;

namespace MediaInfoReport {

// A report line as the media info window shows it: the label, " : " and the
// value ("Format : AVC"); a heading alone; an empty line stays empty.
QString compactLine(const QString& line);

// The media info window's search: with an empty search text the report
// whole; otherwise the section headings and the lines that hold the search
// text (letter case ignored), each with a line end.
QString filterReport(const QString& report, const QString& search);

// The facts an item made from the report alone takes, as the report wrote
// them (see readImportFacts for the cuts).
struct ImportFacts {
    QString fileSize;
    QString videoCodec;
    QString videoBitrate;
    QString width;
    QString height;
    QString aspect;
    QString frameRate;
    QString colourSpace;
    QString chroma;
    QString audioCodec;
    QString audioBitrate;
    QString channels;
    QString sampleRate;
};

// Reads the lines in the three states of the report (general, video after a
// "Video" heading, audio after "Audio" or "Audio #1"); a key that occurs
// more than once in the state where it counts takes its last value.
ImportFacts readImportFacts(const QStringList& lines);

// Stores the facts into the item's source fields, upper-cased, with the two
// display texts built from the stored fields.
void storeImportFacts(batchObject& item, const ImportFacts& facts);

} // namespace MediaInfoReport
