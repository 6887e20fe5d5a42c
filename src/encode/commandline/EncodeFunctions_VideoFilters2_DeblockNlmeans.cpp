// Deblocking, non-local-means denoising, normalisation and duplicate-frame dropping: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

// Not built yet: these kinds add nothing to the chain.

void branchDeblock(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(item);
    Q_UNUSED(filter);
    Q_UNUSED(result);
}

void branchDenoiseNLMeans(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(item);
    Q_UNUSED(filter);
    Q_UNUSED(result);
}

void branchNormalize(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(item);
    Q_UNUSED(filter);
    Q_UNUSED(result);
}

void branchMpDecimate(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(item);
    Q_UNUSED(filter);
    Q_UNUSED(result);
}

} // namespace EncodeFunctions
