// Decimation, negation, photosensitivity and noise: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    // Row 0 negates every component.
    constexpr std::array kNegateChannels { "negate", "negate=y", "negate=u", "negate=v", "negate=a", "negate=r",
        "negate=g", "negate=b" };

    QString hundredths(qint64 value) { return realText(double(value) / 100); }

} // namespace

void branchDecimate(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The page's scene-change threshold is not part of the text.
    QString text = QStringLiteral("decimate=cycle=") + integerText(filter.decimatecycle) + QStringLiteral(":dupthresh=")
        + hundredths(filter.decimatedupthresh);
    if (filter.decimatechroma)
        text += QStringLiteral(":chroma=1");
    result.add(text);
}

void branchNegate(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // A row beyond the table negates nothing.
    result.add(QLatin1String(Rows::literal(kNegateChannels, filter.Negate)));
}

void branchPhotosensitivity(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("photosensitivity=f=") + integerText(filter.photosensitivityFrames)
        + QStringLiteral(":t=") + hundredths(filter.photosensitivityTreshold) + QStringLiteral(":skip=")
        + integerText(filter.photosensitivitySkip));
}

void branchVideoNoise(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    QString text = QStringLiteral("noise=all_seed=") + integerText(filter.NoiseAllSeed) + QStringLiteral(":alls=")
        + integerText(filter.NoiseAllStrength);
    QStringList flags;
    if (filter.NoiseAveraged)
        flags << QStringLiteral("a");
    if (filter.NoiseMix)
        flags << QStringLiteral("p");
    if (filter.NoiseTemp)
        flags << QStringLiteral("t");
    if (filter.NoiseUniform)
        flags << QStringLiteral("u");
    if (!flags.isEmpty())
        text += QStringLiteral(":allf=") + flags.join(QLatin1Char('+'));
    result.add(text);
}

} // namespace EncodeFunctions
