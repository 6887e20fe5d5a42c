// Frame-rate filters: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

// Not built yet: these kinds add nothing to the chain.

void branchFramestep(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(item);
    Q_UNUSED(filter);
    Q_UNUSED(result);
}

void branchFrameRateMotionInterpolation(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(item);
    Q_UNUSED(filter);
    Q_UNUSED(result);
}

void branchFps(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(item);
    Q_UNUSED(filter);
    Q_UNUSED(result);
}

} // namespace EncodeFunctions
