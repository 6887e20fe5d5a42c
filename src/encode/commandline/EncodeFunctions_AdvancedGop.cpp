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

void writeGopOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    // A threshold of 0 is the value of a settings object nobody set (it would
    // turn scene-change key frames off); a closed GOP of ffmpeg's MPEG
    // encoders has its own (writeCodecFlags).
    if (!hardwareEncoding(run) && !codecIs(run, { u"AV1", u"PRORES", u"DVVIDEO", u"HAP", u"CINEFORM HD" })
        && a.EncodeOption_SCThreshold > 0 && !closedMpegGop(run))
        run.text += QStringLiteral(" -sc_threshold ") + integerText(a.EncodeOption_SCThreshold);
    if (a.EncodeOption_GOPAutoSet) {
        const AutoGop gop = autoGop(run);
        run.text += QStringLiteral(" -keyint_min ")
            + (a.EncodeOption_KeyintMin == 0 ? doubleText(gop.baseRate) : integerText(a.EncodeOption_KeyintMin));
        run.text += QStringLiteral(" -g ") + integerText(gop.length);
        return;
    }
    if (a.EncodeOption_KeyintMin >= 1)
        run.text += QStringLiteral(" -keyint_min ") + integerText(a.EncodeOption_KeyintMin);
    const QString& size = a.EncodeOption_GOPSize;
    if (!size.isEmpty() && !TextRules::equals(size, u"Auto"))
        run.text += QStringLiteral(" -g ") + doubleText(TextRules::numberValue(size));
}

} // namespace EncodeFunctions
