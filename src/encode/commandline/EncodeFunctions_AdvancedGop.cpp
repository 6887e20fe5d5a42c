#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/TextRules.h"
#include "model/AdvancedTables.h"

#include <cmath>

// Key-frame intervals of the advanced compiler.

namespace EncodeFunctions {

AutoGop autoGop(const AdvancedRun& run)
{
    // An output rate that names no number keeps the source's rate.
    const double outputRate = TextRules::numberValue(run.video.fps);
    const double rate = outputRate == 0 || outputRate == -1 ? TextRules::numberValue(run.item.VideoFPS) : outputRate;
    AutoGop gop;
    gop.baseRate = std::isfinite(rate) ? std::round(rate) : 0;
    const Integer row = run.advanced.EncodeOption_AutoGOPMultiplier;
    if (row >= 0 && row < Integer(AdvancedTables::kAutoGopFactors.size()))
        gop.length = TextRules::truncated(gop.baseRate * AdvancedTables::kAutoGopFactors[std::size_t(row)]);
    return gop;
}

} // namespace EncodeFunctions
