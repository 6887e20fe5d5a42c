#pragma once

// The frame list of the bitrate analyser: ffprobe's XML print of the video
// frames of a file (one frame element each, with pkt_size, pict_type,
// pts_time and best_effort_timestamp_time), read while ffprobe still writes
// it, and summed up per second or per frame for the chart and the figures.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace BitrateFrameList {

// The frames read so far, in the order of the list.
struct Frames {
    QList<double> VBSframePTS; // best_effort_timestamp_time, seconds
    QList<qint64> VBSframeSize; // pkt_size, bytes
    QStringList VBSframeType; // pict_type as written
};

// Reads the frame elements of the list as its text grows: each piece is
// added as it arrives, and every frame element complete so far is read.
class Reader {
public:
    void addData(const QByteArray& piece);
    const Frames& frames() const { return m_frames; }
    // The text is no XML (or ends early in a way more text cannot mend).
    bool failed() const { return m_failed; }

private:
    QXmlStreamReader m_xml;
    Frames m_frames;
    bool m_failed = false;
};

// The frames of a whole list at once.
Frames read(const QByteArray& text);

// The chart's points and the two figures of one summing up.
struct Summary {
    // "Each Second": one point per completed second, the bytes of its
    // frames; "Each Frame": one point per frame, its bytes.
    QList<double> VBSsecondsSize;
    // "Each Frame" only: a frame's bytes in the list of its type, 0 in the
    // other two (0 in all three for other types).
    QList<double> VBSframeI;
    QList<double> VBSframeP;
    QList<double> VBSframeB;
    // Kilobits (of 1000 bits) per second over the whole list.
    double VBSaveragebitrate = 0;
    // "Each Second": the kilobits of the largest second; "Each Frame": of
    // the largest frame.
    double VBSmaximumbitrate = 0;
};

// Mode 0 "Each Second", any other "Each Frame". A frame at or after the
// end of the open second closes it and is counted in no second; the last,
// unfinished second has no point.
Summary summarise(const Frames& frames, qint64 mode);

// The name of the frame list of a media file: the hexadecimal form of the
// UTF-8 bytes of its name without extension, and "log.txt" ("123.mp4"
// gives "313233log.txt").
QString logFileName(const QString& mediaFile);

} // namespace BitrateFrameList
