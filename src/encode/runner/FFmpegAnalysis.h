#pragma once

// The measuring passes that run before an item's job: which of them an item
// asks for, the ffmpeg arguments of each measurement, the readers of what
// ffmpeg prints, and the texts that take the place of the placeholders in the
// item's compiled lines. Nothing here starts a process or touches a running
// item; the runner (FFmpegEngine_Analysis.cpp) does that.
//
// The passes, in the order they run:
//   1 black frames     blackdetect over the first frames and the tail; gives
//                      the runner's " -ss " and " -t " options
//   2 EBU R128         ebur128's integrated loudness; "***LUFS***"
//   3 loudnorm         loudnorm's first (measuring) run; "***LOUDNORM***"
//   4 crop detection   cropdetect over the first minute; "***detectedcropsize***"
//   5 peak level       volumedetect's max_volume; "***detectedaudionormalisation***"
//   6 stabilisation    vidstabdetect writes the item's motion file
//
// Placeholders are replaced in the first-pass line, the middle line of a
// three-pass encode and the main line, first occurrence only. The pass lines
// encode no audio: the loudness results go into the main line only.

#include "model/FieldTypes.h"

#include <QString>
#include <QStringView>

#include <optional>

class batchObject;
class FilterObject;

namespace FFmpegAnalysis {

// ---- What an item asks for ----

struct BlackFrames {
    Integer mode = 0; // 0 start and end, 1 start only, 2 end only, other: nothing
    Integer pixThreshold = 0; // hundredths
    Integer picThreshold = 0; // hundredths
    Integer framesCount = 0;
};

struct LoudNorm {
    Text integrated; // target without its minus sign ("16")
    Text truePeak; // without its minus sign ("1.5")
    Text range; // "11"
};

struct CropDetect {
    Integer threshold = 36;
    Integer reset = 0;
    Integer modulus = 16;
};

// The passes an item asks for, taken from the item on the thread that owns
// its settings; the runner then works from this copy only.
struct Plan {
    QString source; // shell-escaped path of the source
    Text playTime;
    Text videoFPS;
    std::optional<BlackFrames> blackFrames; // the first enabled "Blackframe Detection"
    std::optional<Integer> ebuR128Row; // the first enabled "EBU R128": its target row
    std::optional<LoudNorm> loudNorm; // the first enabled dual-pass "Loudness Normalization"
    std::optional<CropDetect> crop; // the lines hold the detected-crop placeholder
    std::optional<Integer> peakTargetBelowFullScale; // peak normalisation asked for: N dB below full scale
    std::optional<QString> vidStabDetect; // the first enabled "Video Stabilization": its vidstabdetect filter
    QString stabilisationFile; // the motion file that filter writes
};
Plan planFor(const batchObject& item);

// ---- Numbers ----

// A measured number as the lines and status texts carry it: at most seven
// significant digits, no trailing zeros, no trailing point (4.2, -4, 1.777778).
QString numberText(double value);
// The fixed-point texts of settings stored in tenths or hundredths (160 / 10
// gives "16", 98 / 100 gives "0.98").
QString fractionText(Integer value, int divisor);

// ---- Black frames ----

// Arguments of the run over the first frames and of the run over the tail
// that starts at `seekSeconds`.
QString blackStartArguments(const QString& source, const BlackFrames& settings);
QString blackEndArguments(const QString& source, const BlackFrames& settings, double seekSeconds);
// Where the tail run starts: the whole-second duration less the frame count's
// length at the source's frame rate (nothing less when the rate is unknown).
Integer blackTailSeekSeconds(const Text& playTime, const Text& videoFPS, Integer framesCount);
// How long the run over the first frames looks: the frame count's length at
// the source's frame rate (0 when the rate is unknown).
double blackHeadSeconds(const Text& videoFPS, Integer framesCount);
// The number after the first `marker` ("black_end:", "black_start:") of a
// line, up to the next blank; nothing when the line lacks the marker.
std::optional<double> markedNumber(QStringView line, QStringView marker);

// ---- Loudness ----

// The target of an EBU R128 filter's row in LUFS (0 for an unknown row).
Integer ebuR128TargetLufs(Integer row);
QString ebuR128Arguments(const QString& source);
// Reads ebur128's output line by line: only the integrated loudness of its
// closing summary counts, never the running values printed before it.
class EbuR128Reader {
public:
    void readLine(QStringView line);
    std::optional<double> integrated() const { return m_integrated; }

private:
    bool m_inSummary = false;
    std::optional<double> m_integrated;
};

QString loudNormArguments(const QString& source, const LoudNorm& targets);
// Reads the summary of loudnorm's measuring run line by line.
class LoudNormReader {
public:
    void readLine(QStringView line);
    // ":measured_I=…:measured_LRA=…:measured_TP=…:measured_thresh=…:offset=…",
    // with ffmpeg's own number texts; a value not read stays empty.
    QString measuredOptions() const;
    bool complete() const;

private:
    QString m_values[5];
};

// ---- Crop detection ----

QString cropDetectArguments(const QString& source, const CropDetect& settings, const Text& videoFPS);
// The last crop suggestion of a line ("crop=160:80:0:20", minus signs
// dropped), empty when the line has none.
QString cropSuggestion(QStringView line);
struct CropFilter {
    QString text; // what takes the place of the placeholder
    bool bordersFound = false;
};
// The filter text for ffmpeg's suggestion `detection`: square pixels, then
// either a crop to the display aspect (no borders found) or the detected crop,
// a crop to the nearest common ratio and a scale to sides that are multiples
// of `modulus`.
CropFilter cropFilter(const QString& detection, Integer modulus);

// ---- Peak normalisation ----

// What the audio compiler puts where the peak normalisation goes.
inline constexpr char kPeakNormalisationPlaceholder[] = "***detectedaudionormalisation***";

QString volumeDetectArguments(const QString& source);
// The gain in dB that makes up for the peak that a "max_volume: " report of
// the line gives ("max_volume: -6.3 dB" gives 6.3).
std::optional<double> maxVolumeGain(QStringView line);
// " -af volume=…dB": the gain that brings the measured peak to N dB below
// full scale (also when the source peaks at or above full scale); empty when
// nothing is to change.
QString normalisationText(double gain, Integer targetBelowFullScale);
// A line with its normalisation placeholder replaced: the volume filter joins
// the head of an existing " -af " chain, or stands where the placeholder was.
QString withNormalisation(const QString& line, const QString& normalisation);

// ---- Stabilisation ----

// "vidstabdetect=…result=\"<file>\"" with the filter's detection settings
// that differ from vidstabdetect's own defaults.
QString vidStabDetectFilter(const FilterObject& filter, const QString& motionFile);
QString vidStabDetectArguments(const QString& source, const QString& filter);

} // namespace FFmpegAnalysis
