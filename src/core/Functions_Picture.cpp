// Picture arithmetic: standard aspect ratios and the bits-per-pixel bitrate.

#include "core/Functions.h"

#include "core/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <array>
#include <cmath>

namespace Functions {

double closestAR(double ratio)
{
    static constexpr double kFourThirds = 4.0 / 3.0;
    // Everything between 1.26 and 4/3 snaps to 4/3; no need to walk the list.
    if (ratio > 1.26 && ratio < kFourThirds)
        return kFourThirds;

    static constexpr std::array<double, 23> kRatios { kFourThirds, 1.375, 1.5, 1.55, 14.0 / 9.0, 5.0 / 3.0, 16.0 / 9.0,
        1.8, 1.85, 1.875, 17.0 / 9.0, 1.9, 2.0, 2.1, 2.2, 7.0 / 3.0, 2.35, 2.4, 2.5, 2.76, 3.5, 3.6, 4.0 };
    double best = kRatios.front();
    for (const double entry : kRatios) {
        if (std::fabs(ratio - entry) < std::fabs(ratio - best))
            best = entry;
    }
    return best;
}

double setBitratewithBPP(const QString& size, const QString& fps, Integer bitrateClass, const batchObject& item)
{
    const qsizetype x = size.indexOf(u'x', 0, Qt::CaseInsensitive);
    const QStringView sizeView(size);
    const Integer width = TextRules::integerValue(x < 0 ? sizeView : sizeView.left(x));
    const Integer height = x < 0 ? 0 : TextRules::integerValue(sizeView.mid(x + 1));
    const Integer framesPerSecond = TextRules::integerValue(fps);

    // Bits per pixel by class ("Manual" .. "Extreme High Quality"); the
    // efficient codecs scale a base row of their own.
    static constexpr std::array<double, 8> kOtherCodecs { 0, 0, 0.04, 0.08, 0.16, 0.32, 0.48, 1.0 };
    static constexpr std::array<double, 8> kEfficientBase { 0, 0, 0.08, 0.14, 0.26, 0.32, 0.42, 1.0 };
    const bool known = bitrateClass >= 0 && bitrateClass < Integer(kOtherCodecs.size());
    double bitsPerPixel = known ? kOtherCodecs[size_t(bitrateClass)] : 0;
    const double base = known ? kEfficientBase[size_t(bitrateClass)] : 0;

    const QString codec = item.EncodeVideoStreamsObjects.empty() || !item.EncodeVideoStreamsObjects.front()
        ? QString()
        : item.EncodeVideoStreamsObjects.front()->codec;
    if (TextRules::contains(codec, u"H264"))
        bitsPerPixel = 0.6 * base;
    if (TextRules::contains(codec, u"H265"))
        bitsPerPixel = 0.55 * base;
    if (TextRules::contains(codec, u"VP8"))
        bitsPerPixel = 0.6 * base;

    Integer pixelsPerSecond = 0;
    if (__builtin_mul_overflow(width, height, &pixelsPerSecond)
        || __builtin_mul_overflow(pixelsPerSecond, framesPerSecond, &pixelsPerSecond))
        return double(width) * double(height) * double(framesPerSecond) * bitsPerPixel / 1000;
    return double(pixelsPerSecond) * bitsPerPixel / 1000;
}

} // namespace Functions
