#pragma once

// The values of filter fields that ffmpeg accepts, where the filter takes
// less than a page's control could offer. One table serves both sides: the
// page's slider spans the range (rowRange), the loader brings a stored value
// into it before the page shows it, a change on the page is brought into it
// as it is stored, and the compiler brings the filter into it before writing
// its line (keepInRange), so the page shows what the line carries.
//
// Values are in the field's stored units (tenths, hundredths, ms, ...). A
// field may name what 0 stands for: the value that ffmpeg itself uses when
// the option is left out, so a filter stored before it had a value keeps
// the result it had.
//
// Some values ffmpeg judges together (kTogether): once each field is in its
// own range, a rule keeps them in step, and the page's other field follows
// as a field does its own range.

#include "forms/settings/PageTable.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <span>
#include <string_view>

class FilterObject;

namespace FilterValueRanges {

struct FieldRange {
    // The filter kind the field belongs to (FilterObject::filterType).
    const char* filterType = nullptr;
    const char* field = nullptr;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    // What a stored 0 becomes, when 0 is outside the range; -1: the nearest end.
    std::int64_t zeroStandsFor = -1;
    // Only odd values (a matrix size): an even one goes up by one.
    bool odd = false;
    // A stored value outside the range that meant something of its own
    // (-1: none), and the value in range that gives the line the same
    // result.
    std::int64_t marker = -1;
    std::int64_t markerStandsFor = -1;
};

// adelay counts a delay in samples in a 32-bit number: the longest delay
// that fits at 192 kHz, in milliseconds.
inline constexpr std::int64_t kLongestDelayMs = 2147483647 / 192;

// ffmpeg 5.1's limits, field by field.
inline constexpr FieldRange kRanges[] {
    // bm3d's block is the log2 of the patch size: 16 to 64 pixels.
    { "Block-Matching Denoiser", "bm3dBlock", 4, 6, 4 },
    { "Decimate", "decimatecycle", 2, 25, 5 },
    { "Photosensitivity", "photosensitivityFrames", 2, 100, 30 },
    // Hundredths: from 0.1.
    { "Photosensitivity", "photosensitivityTreshold", 10, 100, 100 },
    // Tenths: 0.1 to 10.
    { "Exciter", "aExciterDrive", 1, 100, 85 },
    // Tens of hertz: from 9999 Hz up.
    { "Exciter", "aExciterCeil", 1000, 2000 },
    // Hundredths: tonemap's parameter must be above 0; 1.0 leaves it to the algorithm.
    { "Tonemap", "TonemapTune", 1, 1000, 100 },
    { "Detelecine", "DeTelecineStartFrame", 0, 13 },
    // Hundredths: a strength of 0.51 to 64, a radius of 4 to 32.
    { "Gradfun", "GradfunStrength", 51, 6400, 120 },
    { "Gradfun", "GradfunRadius", 400, 3200, 1600 },
    { "(Un)Sharpen", "Unsharpenlumamsizex", 3, 23, 5, true },
    { "(Un)Sharpen", "Unsharpenlumamsizey", 3, 23, 5, true },
    { "(Un)Sharpen", "UnsharpenChromamsizex", 3, 23, 5, true },
    { "(Un)Sharpen", "UnsharpenChromamsizey", 3, 23, 5, true },
    // Slider positions standing for tenths from -5 (position 50: 0); ffmpeg
    // takes -2 to 5. A stored chroma 15 (-3.5) left the chroma as it is:
    // the amount 0 does the same.
    { "(Un)Sharpen", "UnsharpenLumaAmount", 30, 100 },
    { "(Un)Sharpen", "UnsharpenChromaAmount", 30, 100, -1, false, 15, 50 },
    // The delay fields hold text: only a number in them is kept in range.
    { "Audio Delay", "ADelayCh1", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh2", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh3", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh4", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh5", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh6", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh7", 0, kLongestDelayMs },
};

// Fields that ffmpeg judges together, with the rule that keeps them in step
// (applied after the fields' own ranges):
//   unsharp     the halves of one plane's two matrix sizes add up to 12 at
//               most: the larger size comes down, two at a time;
//   detelecine  the start frame lies within the fields of one pattern (a
//               pattern that is no row of digits counts as ffmpeg's "23").
struct FieldsTogether {
    const char* filterType = nullptr;
    const char* fields[2] {};
    void (*keep)(FilterObject& filter) = nullptr;
};
void keepLumaMatrixTogether(FilterObject& filter);
void keepChromaMatrixTogether(FilterObject& filter);
void keepStartFrameInPattern(FilterObject& filter);

inline constexpr FieldsTogether kTogether[] {
    { "(Un)Sharpen", { "Unsharpenlumamsizex", "Unsharpenlumamsizey" }, keepLumaMatrixTogether },
    { "(Un)Sharpen", { "UnsharpenChromamsizex", "UnsharpenChromamsizey" }, keepChromaMatrixTogether },
    { "Detelecine", { "DeTelecineStartFrame", "DeTelecinePatern" }, keepStartFrameInPattern },
};

// The number of fields one detelecine pattern spans ("23": 5); that of
// ffmpeg's "23" for a pattern that is empty, no row of digits or all zeros.
// `taken` tells whether the pattern itself is one ffmpeg takes.
int detelecinePatternFields(const QString& pattern, bool* taken = nullptr);

// Whether a rule of kTogether reads or changes `field`.
bool judgedTogether(std::string_view field);

constexpr const FieldRange* rangeOf(std::string_view field)
{
    for (const FieldRange& range : kRanges) {
        if (field == range.field)
            return &range;
    }
    return nullptr;
}

// A slider row's range for a field of the table, starting at `initial`.
// A field missing from the table does not compile.
constexpr RowRange rowRange(std::string_view field, std::int64_t initial, std::int64_t divider = 1)
{
    const FieldRange* range = rangeOf(field);
    if (!range)
        throw "the field has no range";
    const std::int64_t start = initial < range->lowest ? range->lowest
        : initial > range->highest                     ? range->highest
                                                       : initial;
    return { range->lowest, range->highest, start, divider };
}

// The value in range for a stored value of `range`'s field: an integer, or
// text holding one (other text is left as it is).
QVariant inRange(const FieldRange& range, const QVariant& value);

// One value brought into range.
struct Change {
    QString field;
    QString from;
    QString to;
};

// Brings the fields of the table that belong to `filter`'s kind into range
// and applies the rules of kTogether, and logs each value it changes.
QList<Change> keepInRange(FilterObject& filter);
// The same without the log: a change on the page.
QList<Change> bringIntoRange(FilterObject& filter);

} // namespace FilterValueRanges
