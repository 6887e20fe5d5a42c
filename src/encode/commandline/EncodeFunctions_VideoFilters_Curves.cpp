// Curves, histogram equalisation and vignette: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "model/Rows.h"

#include <array>
#include <cmath>

namespace EncodeFunctions {

namespace {

    // Rows 1 to 10 of CurvesPreset; row 0 ("None") names no preset.
    constexpr std::array kCurvesPresets { "", "color_negative", "cross_process", "darker", "increase_contrast",
        "lighter", "linear_contrast", "medium_contrast", "negative", "strong_contrast", "vintage" };
    constexpr std::array kHisteqAntibanding { ":antibanding=none", ":antibanding=weak", ":antibanding=strong" };
    constexpr std::array kVignetteMode { ":mode=forward", ":mode=backward" };
    constexpr std::array kVignetteEval { ":eval=init", ":eval=frame" };
    constexpr std::array kVignetteAspect { ":aspect=1/1", ":aspect=3/2", ":aspect=16/9", ":aspect=4/3" };

    template <std::size_t N> QLatin1String row(const std::array<const char*, N>& table, Integer value)
    {
        return QLatin1String(Rows::literal(table, value));
    }

} // namespace

BuilderOutcome buildColorCurves(VideoFilterRun& run, FilterObject& filter)
{
    // A preset and a curves file may both be set: each is a description of
    // its own, the preset first.
    const QLatin1String preset = row(kCurvesPresets, filter.CurvesPreset);
    if (!preset.isEmpty())
        run.chain.add(QStringLiteral("curves=") + preset);
    logMissingFile(filter.CurvesASVFile, QStringLiteral("curves file"));
    if (!filter.CurvesASVFile.isAbsent())
        run.chain.add(QStringLiteral("curves=psfile=") + FilterEscape::filePath(filter.CurvesASVFile.path()));
    return BuilderOutcome::Done;
}

BuilderOutcome buildColorHistogramEq(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(QStringLiteral("histeq=strength=") + realText(double(filter.HisteqStrength) / 100)
        + QStringLiteral(":intensity=") + realText(double(filter.HisteqIntensity) / 100)
        + row(kHisteqAntibanding, filter.HisteqAntibanding));
    return BuilderOutcome::Done;
}

BuilderOutcome buildVignette(VideoFilterRun& run, FilterObject& filter)
{
    // The angle in degrees as radians for ffmpeg's expression: PI/(180/angle).
    // An angle of 0 is no lens angle at all.
    const double divisor = 180.0 / double(filter.VignetteAngle);
    const QString angle = std::isfinite(divisor) ? QStringLiteral("PI/") + realText(divisor) : QStringLiteral("0");
    // The ticked box switches dithering off.
    run.chain.add(QStringLiteral("vignette=angle=") + angle + row(kVignetteMode, filter.VignetteMode)
        + row(kVignetteEval, filter.VignetteEval) + QLatin1String(filter.VignetteDither ? ":dither=0" : ":dither=1")
        + row(kVignetteAspect, filter.VignetteAspect));
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
