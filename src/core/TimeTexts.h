#pragma once

// ffmpeg's time texts ("00:01:12.50" in a report's Duration line or a status
// line's time=) to seconds and back, for the quality comparison and the
// bitrate analyser.

#include <QString>

namespace TimeTexts {

// Seconds of a time text: hours before the first colon, two digits of
// minutes after it, then the seconds with their fraction ("00:01:12.500"
// gives 72.5, "1:02:03.50" gives 3723.5). A text without a colon is a
// number of seconds ("12.5"); "N/A" and the empty text give 0. The name says
// minutes, the answer is seconds.
double TimeToMinutes(const QString& text);

// hh:mm:ss of a number of seconds, each part with at least two digits;
// fractions are dropped (59.9 gives "00:00:59") and hours do not wrap
// (360000 gives "100:00:00").
QString SecondsToTime(double seconds);

} // namespace TimeTexts
