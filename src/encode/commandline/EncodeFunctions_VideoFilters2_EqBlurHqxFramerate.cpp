// Colour equaliser, smart blur, hqx magnification and frame-rate interpolation: branches of the second half of the
// video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/TextRules.h"
#include "model/FilterTables.h"

namespace EncodeFunctions {

namespace {

    // A stored hundredth as ffmpeg's real value.
    QString hundredths(qint64 value) { return realText(double(value) / 100); }

} // namespace

void branchColorEqAdjustment(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The window's neutral positions give ffmpeg's defaults and are left out;
    // a filter with nothing off neutral adds nothing.
    QStringList options;
    if (filter.EQContrast != 200)
        options << QStringLiteral("contrast=") + hundredths(filter.EQContrast - 100);
    if (filter.EQBrightness != 0)
        options << QStringLiteral("brightness=") + hundredths(filter.EQBrightness);
    if (filter.EQSaturation != 0)
        options << QStringLiteral("saturation=") + hundredths(filter.EQSaturation + 100);
    if (filter.EQGamma != 0)
        options << QStringLiteral("gamma=") + hundredths(filter.EQGamma + 100);
    if (!options.isEmpty())
        result.add(QStringLiteral("eq=") + options.join(QLatin1Char(':')));
}

void branchSmartBlur(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("smartblur=lr=") + hundredths(filter.SmartblurLumaRadius + 100) + QStringLiteral(":ls=")
        + hundredths(filter.SmartblurLumaStrength) + QStringLiteral(":lt=")
        + integerText(filter.SmartblurLumaThreshold - 30) + QStringLiteral(":cr=")
        + hundredths(filter.SmartblurChromaRadius + 100) + QStringLiteral(":cs=")
        + hundredths(filter.SmartblurChromaStrength) + QStringLiteral(":ct=")
        + integerText(filter.SmartblurChromaThreshold - 30));
}

void branchHqMagnification(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("hqx=") + integerText(FilterTables::hqxFactor(filter.hqxScale)));
}

void branchFrameRateInterpolating(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The scene threshold is always written; the window's scene-change
    // switch does not change the text.
    result.add(QStringLiteral("framerate=fps=") + realText(TextRules::numberValue(filter.FramerateFPS))
        + QStringLiteral(":interp_start=") + integerText(filter.FramerateInterpStart) + QStringLiteral(":interp_end=")
        + integerText(filter.FramerateInterpEnd) + QStringLiteral(":scene=") + integerText(filter.FramerateScene));
}

} // namespace EncodeFunctions
