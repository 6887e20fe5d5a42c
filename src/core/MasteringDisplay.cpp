#include "core/MasteringDisplay.h"

#include <cmath>

namespace MasteringDisplay {

QString problem(Value which, double value, double maximumLuminance)
{
    if (!std::isfinite(value))
        return QStringLiteral("This is not a number.");
    switch (which) {
    case Value::MaximumLuminance:
        if (value <= 0.0 || value > kLargestLuminance)
            return QStringLiteral("The maximum luminance is a number of cd/m² above 0 and at most 429496.");
        return {};
    case Value::MinimumLuminance:
        if (value < 0.0 || !(value < maximumLuminance))
            return QStringLiteral("The minimum luminance is a number of cd/m² from 0 to below the maximum luminance.");
        return {};
    default:
        if (value < 0.0 || value > 1.0)
            return QStringLiteral("A chromaticity coordinate is a number from 0 to 1.");
        return {};
    }
}

bool valid(const std::array<double, kValueCount>& values)
{
    const double maximum = values[size_t(Value::MaximumLuminance)];
    for (int i = 0; i < kValueCount; ++i) {
        if (!problem(Value(i), values[size_t(i)], maximum).isEmpty())
            return false;
    }
    return true;
}

} // namespace MasteringDisplay
