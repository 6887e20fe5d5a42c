#pragma once

// The readers that cut single facts out of ffmpeg's source report: stream
// identifiers, codecs, pixel formats, frame sizes, aspect ratios, bitrates,
// frame rates, sample rates, channel layouts, languages, chapters and the
// duration line. Each takes one text and returns one text; none keeps state
// or fails. Markers are searched with letter case ignored, first occurrence.
//
// Most video and audio readers expect a line from which the facts read
// before have been removed (see readProbeReport in MediaProbe.h for the
// order). They work alike on the stream lines of older ffmpeg builds
// ("Stream #0:1(eng): Audio: ...") and on those with a hexadecimal
// identifier in brackets ("Stream #0:1[0x2](eng): Audio: ...").

#include <QString>

namespace StreamLine {

// Fallback texts, stored and shown like any other result.
inline const QString kNoCodec = QStringLiteral("No Codec");
inline const QString kNoChapters = QStringLiteral("No Chapters");
inline const QString kNoPixelFormat = QStringLiteral("No pixelformat");
inline const QString kUndeterminedLanguage = QStringLiteral("(und)");

// Video line, in the order the import calls them, each result removed from
// the line before the next call.
QString getFFmpegVideoStreamID(const QString& line);
QString getFFmpegVideoCodec(const QString& line);
QString getFFmpegVideoPixelFormat(const QString& line);
QString getFFmpegVideoResolution(const QString& line);
QString getFFmpegVideoSAR(const QString& line);
QString getFFmpegVideoBitrate(const QString& line);
QString getFFmpegVideoFPS(const QString& line);

// Audio line.
QString getFFmpegAudioStreamID(const QString& line);
QString getFFmpegAudioCodec(const QString& line);
QString getFFmpegAudioSampelRate(const QString& text);
QString getFFmpegAudioChannels(const QString& text);
QString getFFmpegAudioBitrate(const QString& text);
// The codec's own name in an audio stream line ("aac" for "Audio: aac (LC)
// (mp4a / 0x6134706D), ..."), lower case; empty without one.
QString audioCodecName(const QString& line);

// Subtitle, data and chapter lines.
QString getFFmpegSubtitleStream(const QString& line);
QString getFFmpegSubtitleLanguages(const QString& line);
QString getFFmpegdataStream(const QString& text);
QString getFFmpegChaptersStreamID(const QString& line);

// The "Duration:" line.
QString GetFFmpegFileTime(const QString& line);
QString GetFFmpegTotalBitrate(const QString& line);

// The short form of a stream line that the stream popups show when extended
// stream info is off: codec tags, colour details, undetermined language,
// default disposition, bracketed identifiers, aspect ratios and the tbr/tbn
// pieces are dropped.
QString RemoveStreamInfo(const QString& line);

// A bitrate fact as the program stores and shows it: in upper case like the
// other facts, but for the unit, which stays "kb/s" ("69 kb/s (default)" gives
// "69 kb/s (DEFAULT)"), and never reads as kilobytes.
QString storedBitrate(const QString& bitrate);

// A stream identifier as ffmpeg's -map takes it: "0:1[0x2](eng)" and
// "0:1(eng)" both give "0:1". Blanks around it are dropped.
QString plainStreamId(const QString& id);

} // namespace StreamLine
