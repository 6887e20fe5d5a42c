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
    // The delay fields hold text: only a number in them is kept in range.
    { "Audio Delay", "ADelayCh1", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh2", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh3", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh4", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh5", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh6", 0, kLongestDelayMs },
    { "Audio Delay", "ADelayCh7", 0, kLongestDelayMs },
};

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

// Brings the fields of the table that belong to `filter`'s kind into range,
// and logs each
// value it changes.
QList<Change> keepInRange(FilterObject& filter);

} // namespace FilterValueRanges
