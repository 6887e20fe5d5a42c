#pragma once

// The filter section of a preset: the entries of one filter in the order the
// section holds them, and how each is written and read. The writer and the
// reader both walk this table. A row's key is the field's preset key in the
// model (FilterObject.h) unless the row names one of its own: a field that the
// section carries twice, and the older crop entries that are only read.
//
// A block of entries carries the filter's position in the chain after every
// key ("Filter_CropMode12 4"). It has 340 entries when the filter holds a
// curves, a 3D LUT and a weights file, and 329 when it holds none: the rows
// that depend on a file are left out with it.

#include "model/FilterObject.h"

#include <QString>

#include <vector>

namespace FilterPresetKeys {

enum class Rule {
    Plain, // the field's type: a text, an integer, a number, or a switch that is off when missing
    DefaultOn, // a switch that is on when its entry is missing
    Enabled, // the filter's switch: on for every filter of a preset that holds no such entry at all
    Colour, // three entries, the key with "Red", "Green" and "Blue"; a missing component reads 0
    File, // the plain path; written only when the field holds a file
    WatermarkFile, // the plain path; without a file the key stands alone, with neither blank nor value
    // Older crop entries, only read: on, each sets the crop mode and one more field.
    CropTo16By9, // CropMode 16:9 and CropSquareType off
    CropTo4By3, // CropMode 4:3 and CropSquareType off
    CropCustom, // CropMode manual and CropModulus 1
};

struct Row {
    QString key;
    const FieldAccess<FilterObject>* field;
    Rule rule;
    // The file field whose file the row goes with: the row is written, and
    // read, only when the filter holds that file (nullptr: always).
    const FieldAccess<FilterObject>* withFile = nullptr;
    // A text field of the filter settings window that shows a file read
    // from a preset (nullptr: none).
    const char16_t* shownIn = nullptr;

    bool onlyRead() const { return rule == Rule::CropTo16By9 || rule == Rule::CropTo4By3 || rule == Rule::CropCustom; }
};

// Every row, once, in file order.
const std::vector<Row>& rows();

// The suffixes of a colour's three component keys, in file order.
inline constexpr const char* kColourComponents[] = { "Red", "Green", "Blue" };

} // namespace FilterPresetKeys
