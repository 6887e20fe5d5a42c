#pragma once

// Finding out what a source file holds: ffmpeg's source report (the text it
// prints for "-i file" with no output), read line by line into the source
// facts of a batch item, and the report of the `mediainfo` tool.

#include <QString>
#include <QStringList>

#include <atomic>

class batchObject;
class FileRef;

namespace MediaProbe {

// Every run that reads a source (ffmpeg's source report, mediainfo) is ended,
// with its process group, when it takes longer than this (a FIFO or a stalled
// network mount among the files); what it printed until then is its answer.
int probeTimeLimitMs();
// Tests shorten it; 0 or less restores the standard limit.
void setProbeTimeLimitMs(int limitMs);

// ---- ffmpeg's source report ----

// The probe's command line after the program: " -probesize <P>M" and
// " -analyzeduration <D>M" unless their number is 0, then " -hide_banner -i "
// and the source in shell form, without the leading blank. The two texts are
// read as numbers (the number they begin with, cut toward zero; 0 when none).
QString probeArguments(const QString& probeSizeText, const QString& analyzeDurationText, const QString& sourcePath);

// Runs `ffmpeg` (a path, or a name looked up on PATH) on the source with no
// output and returns everything it printed, standard output and error output
// together, whatever its exit status. Blocks until ffmpeg has ended or
// passed the probe time limit. An
// empty `ffmpeg` runs nothing and gives an empty text. When `cancelled`
// becomes true, ffmpeg is ended at once (its whole process group) and the
// text is what it printed until then.
QString runProbe(const QString& ffmpeg, const QString& probeSizeText, const QString& analyzeDurationText,
    const QString& sourcePath, const std::atomic_bool* cancelled = nullptr);

// runProbe with `Properties::FFmpegPath` and the probe-size and
// analyse-duration preferences, read anew at every call. Without an ffmpeg
// program it runs nothing and returns an empty text, which callers treat as
// an unreadable file.
QString getFFmpegdata(const FileRef& source);

// The facts of one source report, as the readers cut them, before the case
// rules of the item apply.
struct ProbeReading {
    QString creationTime;
    QString duration;
    QString totalBitrate;

    QString videoStreams; // every video stream line, each with a line end
    QString firstVideoStreamId; // plain form ("0:0"), as -map takes it
    QString videoCodec;
    QString pixelFormat;
    QString resolution;
    QString aspect;
    QString videoBitrate;
    QString frameRate;
    bool videoSeen = false;

    QString audioStreams; // each from "Stream #" on, trimmed, with a line end
    QString audioCodec;
    QString sampleRate;
    QString channelLayout;
    QString audioBitrate;
    bool audioSeen = false;

    QString subtitleStreams;
    QString subtitleLanguages; // "N/A" when there is no subtitle stream
    QString dataStreams; // plain stream identifiers, each with a line end
    QString chapters; // "No Chapters" when there is none
    QString rotation;

    // ffmpeg could read the file: it reported a video or an audio stream.
    bool readable() const { return videoSeen || audioSeen; }
};

// Reads a source report line by line. With `showExtendedInfo` off the video
// codec loses its codec tag and the pixel format its details in parentheses.
ProbeReading readProbeReport(const QString& report, bool showExtendedInfo);

// Stores the facts into the item's source fields: video and audio facts in
// upper case, the channel layout in title case, the total bitrate trimmed.
void storeSourceFacts(batchObject& item, const ProbeReading& reading);

// The message the import shows for a file that ffmpeg cannot read.
QString unreadableFileMessage(const QString& fileName);

// ---- the mediainfo tool ----

// `mediainfo` as found on PATH; empty when it is not installed.
QString mediaInfoToolPath();

// The media info log, "kivosetlog.txt" in the private temporary folder.
QString mediaInfoLogPath();

// Runs mediainfo on the file (plain native path) and returns its output cut
// at every line end, empty pieces included. Ended at once, like runProbe,
// when `cancelled` becomes true.
QStringList getMediaInfo(const QString& nativePath, const std::atomic_bool* cancelled = nullptr);

// Sets the scan type and the four colour facts of the item from the lines of
// getMediaInfo. A later matching line wins; absent labels leave the field.
void storeMediaInfoFacts(batchObject& item, const QStringList& lines);

// The arguments that have mediainfo write its report (the complete one when
// `full`) into the media info log; `shellPath` is the file in shell form.
QString mediaInfoLogArguments(const QString& shellPath, bool full);

// The lines of the media info log, read as UTF-8, without the empty text
// after the last line end. False, with the lines read so far, when the log is
// missing or cannot be read to its end.
bool readMediaInfoLog(QStringList& lines);

// Removes any earlier media info log, runs mediainfo with those arguments
// and waits for it. The result tells whether the tool could be started.
bool writeMediaInfoLog(const QString& shellPath, bool full);

} // namespace MediaProbe
