#pragma once

// Reading ffmpeg's status output into the progress fields of a batch item.
//
// ffmpeg rewrites its status line ("frame= 48 fps= 48 q=28.0 size= 1024kB
// time=00:00:10.00 bitrate= 838.9kbits/s speed=1.9x") every half second,
// ending it with a carriage return, and ends its report with a line feed.
// The text is cut at both, and every line that holds "time=" is read in
// order. Nothing here touches an item or a process; the runner copies the
// result into its item.

#include "model/FieldTypes.h"

#include <QString>
#include <QStringView>

namespace FFmpegStatus {

// The progress of one ffmpeg run, carried from one status line to the next.
struct Progress {
    // Set by the runner before the run.
    Integer progressmax = 0; // length of the job in whole seconds; 0: unknown
    bool rateTexts = true; // also fill Encoding_FPS and Encoding_BITRATE
    // Percent of the job done before this run; the run's share is added to
    // it (a disc image encodes its items one run after the other).
    Double progressBase = 0;

    // The largest whole second reported so far; progress never goes back.
    Integer progressvalue = 0;
    // The item's fields, as the last status line left them.
    Double Encoding_Progress = 0; // percent, 0 to 100; stays 0 while the length is unknown
    Text EncodedFileSize; // size so far and, when the length is known, " (" estimated final size ")"
    Text Encoding_FPS; // "(" + the 4 characters behind "fps=" + " FPS)"
    Text Encoding_BITRATE; // "(" + the bitrate text up to its unit + ")"
    Integer qValue = 0; // the encoder's quantiser, cut to a whole number

    bool operator==(const Progress&) const = default;
};

// Reads one line. A line without "time=" changes nothing. Markers that the
// line lacks (no "fps=" or "q=" for audio, no "size=") leave their fields
// as they were.
void readLine(QStringView line, Progress& progress);

// Reads every complete line of `text` (ended by a carriage return or a line
// feed) in order and returns the number of characters used; the unfinished
// rest belongs in front of the next piece of output.
qsizetype readText(QStringView text, Progress& progress);

// True for a piece of output that carries both of ffmpeg's timestamp
// warnings; such pieces are left out of the terminal text.
bool isTimestampNoise(QStringView text);

} // namespace FFmpegStatus
