// 360-degree video conversion: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

// Not built yet: these kinds add nothing to the chain.

void branchConvert360Video(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(item);
    Q_UNUSED(filter);
    Q_UNUSED(result);
}

} // namespace EncodeFunctions
