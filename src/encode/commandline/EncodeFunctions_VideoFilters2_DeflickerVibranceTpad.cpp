// Deflicker, vibrance and frame-pad filters: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kDeflickerModes { ":mode=am", ":mode=gm", ":mode=hm", ":mode=qm", ":mode=cm", ":mode=pm",
        ":mode=median" };

    // The sliders store hundredths above an offset (200 for the intensity,
    // 1000 for a balance).
    QString offsetHundredths(qint64 value, qint64 offset) { return realText(double(value - offset) / 100); }

    QLatin1String padMode(Integer kind) { return QLatin1String(kind == 0 ? "add" : "clone"); }

} // namespace

void branchDeflicker(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("deflicker=size=") + integerText(filter.DeflickerSize)
        + QLatin1String(Rows::literal(kDeflickerModes, filter.DeflickerMode)));
}

void branchVibrance(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    QString text = QStringLiteral("vibrance=intensity=") + offsetHundredths(filter.vibranceIntencity, 200)
        + QStringLiteral(":rbal=") + offsetHundredths(filter.vibrancerbal, 1000) + QStringLiteral(":gbal=")
        + offsetHundredths(filter.vibrancegbal, 1000) + QStringLiteral(":bbal=")
        + offsetHundredths(filter.vibrancebbal, 1000);
    if (filter.VibranceAlternate)
        text += QStringLiteral(":alternate=1");
    result.add(text);
}

void branchPadFrames(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    QString text = QStringLiteral("tpad=start=") + integerText(filter.tPadStartFrames) + QStringLiteral(":start_mode=")
        + padMode(filter.tPadKindFramesStart);
    if (filter.tPadEndFrames >= 1)
        text += QStringLiteral(":stop=") + integerText(filter.tPadEndFrames) + QStringLiteral(":stop_mode=")
            + padMode(filter.tPadKindFramesEnd);
    // The colour's alpha is not written.
    text += QStringLiteral(":color=0x") + colourHex(filter.tPadColor);
    result.add(text);
}

} // namespace EncodeFunctions
