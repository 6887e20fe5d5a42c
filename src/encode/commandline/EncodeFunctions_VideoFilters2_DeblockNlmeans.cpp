// Deblocking, non-local-means denoising, normalisation and duplicate-frame dropping: branches of the second half of the
// video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

namespace {

    QString hundredths(qint64 value) { return realText(double(value) / 100); }
    QString thousandths(qint64 value) { return realText(double(value) / 1000); }

} // namespace

void branchDeblock(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add((filter.deblockfiltertype == 0 ? QStringLiteral("deblock=filter=weak")
                                              : QStringLiteral("deblock=filter=strong"))
        + QStringLiteral(":block=") + integerText(filter.deblockBlockSize) + QStringLiteral(":alpha=")
        + thousandths(filter.deblockAlphaThreshold) + QStringLiteral(":beta=")
        + thousandths(filter.deblockBetaThreshold) + QStringLiteral(":gamma=")
        + thousandths(filter.deblockGammaThreshold) + QStringLiteral(":delta=")
        + thousandths(filter.deblockDeltaThreshold));
}

void branchDenoiseNLMeans(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("nlmeans=s=") + integerText(filter.NLMeansDenoising) + QStringLiteral(":p=")
        + integerText(filter.NLMeansPatchsize) + QStringLiteral(":r=") + integerText(filter.NLMeansResearchsize));
}

void branchNormalize(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("normalize=blackpt=black:whitept=white:smoothing=")
        + integerText(filter.NormalizeSmoothing) + QStringLiteral(":independence=") + hundredths(filter.NormalizeRatio)
        + QStringLiteral(":strength=") + hundredths(filter.NormalizeStrength));
}

void branchMpDecimate(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("mpdecimate=max=") + integerText(filter.mpdecimateMax) + QStringLiteral(":hi=")
        + integerText(filter.mpdecimateHi) + QStringLiteral(":lo=") + integerText(filter.mpdecimateLo)
        + QStringLiteral(":frac=") + hundredths(filter.mpdecimateFrac));
    // The kept frames get even timestamps again.
    if (filter.mpdecimatePTS)
        result.add(QStringLiteral("setpts=N/FRAME_RATE/TB"));
}

} // namespace EncodeFunctions
