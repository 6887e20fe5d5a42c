#pragma once

// The handlers of compileAudioFilterOptions, shared by its source files
// (EncodeFunctions_AudioFilter*.cpp). The frame walks the item's filter list
// and hands each enabled audio filter to the handler of its kind; a handler
// appends its ffmpeg filters to the chain (the audio merge writes the graph
// instead) and returns.
//
// The chain and the graph hold ffmpeg's filter syntax only, with no shell
// quoting: the frame writes each of them as one word of the command line
// (FilterEscape::argument). Typed texts and paths inside them go through
// FilterEscape::filterValue / filePath.

#include "model/FilterObject.h"
#include "model/batchObject.h"

#include <QString>
#include <QStringList>

namespace EncodeFunctions {

// The texts one compile of an item's audio filters builds.
struct AudioFilterCompile {
    const batchObject& item;
    QString chain; // filters joined by ","
    QString graph; // the audio merge graph
    // The user is told these once the walk is over: filters that could not
    // be written as set, and why.
    QStringList problems;

    // Appends one filter, with a "," before it when the chain holds one
    // already. An empty text appends nothing, not even the ",".
    void add(const QString& filter);
};

// Number texts of the filters: plain decimal with "." whatever the locale,
// whole values without a point (16, 0.95, 1.5).
QString filterNumber(double value);
// A setting kept in tenths or hundredths, as a filter number (95 in
// hundredths gives 0.95).
QString filterFraction(Integer value, int divisor);

// Timing and tempo.
void addPadFramesAudio(AudioFilterCompile& c, const FilterObject& f);
void addAudioTempo(AudioFilterCompile& c, const FilterObject& f);
void addAudioFades(AudioFilterCompile& c, const FilterObject& f);
void addAudioReverse(AudioFilterCompile& c, const FilterObject& f);
void addAudioDelay(AudioFilterCompile& c, const FilterObject& f);
void addSetAudioPts(AudioFilterCompile& c, const FilterObject& f);

// Volume and loudness.
void addEbuR128(AudioFilterCompile& c, const FilterObject& f);
void addAdjustVolume(AudioFilterCompile& c, const FilterObject& f);
void addDynamicNormalizer(AudioFilterCompile& c, const FilterObject& f);
void addLoudnessNormalization(AudioFilterCompile& c, const FilterObject& f);

// Effects.
void addEarwax(AudioFilterCompile& c, const FilterObject& f);
void addBs2b(AudioFilterCompile& c, const FilterObject& f);
void addDeclick(AudioFilterCompile& c, const FilterObject& f);
void addExciter(AudioFilterCompile& c, const FilterObject& f);
void addDcShift(AudioFilterCompile& c, const FilterObject& f);

// Resampler and channel map.
void addResample(AudioFilterCompile& c, const FilterObject& f);
void addChannelMapping(AudioFilterCompile& c, const FilterObject& f);

// The audio merge graph; sets skipMapping when it writes one.
void addAudioMerge(AudioFilterCompile& c, const FilterObject& f);

} // namespace EncodeFunctions
