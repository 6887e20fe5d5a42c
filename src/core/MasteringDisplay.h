#pragma once

// The SMPTE ST 2086 mastering display of an HDR encode: the ten numbers the
// x265 page holds (chromaticity x and y of the red, green and blue primaries
// and of the white point, then the maximum and minimum luminance in cd/m²)
// and the checks each must pass before x265 is given them.

#include <QString>

#include <array>

namespace MasteringDisplay {

enum class Value {
    RedX = 0,
    RedY = 1,
    GreenX = 2,
    GreenY = 3,
    BlueX = 4,
    BlueY = 5,
    WhiteX = 6,
    WhiteY = 7,
    MaximumLuminance = 8,
    MinimumLuminance = 9,
};
constexpr int kValueCount = 10;

// x265 counts luminance in units of 0.0001 cd/m² in 32 bits.
constexpr double kLargestLuminance = 429496.0;

// Why `value` cannot stand for `which` (a chromaticity coordinate from 0 to
// 1, a maximum luminance above 0 and at most kLargestLuminance, a minimum
// luminance from 0 to below `maximumLuminance`); empty when it can. NaN and
// infinities never can.
QString problem(Value which, double value, double maximumLuminance);

// Whether all ten values pass.
bool valid(const std::array<double, kValueCount>& values);

} // namespace MasteringDisplay
