// Time trimmer: a branch of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "platform/ShellWords.h"

namespace EncodeFunctions {

void branchTimeTrimmer(qint64, batchObject& item, FilterObject& filter, FilterChainText&)
{
    // No filter text: the cuts become the trimming options around the input
    // and the output, and the item's trimming texts. Only the text "0" means
    // "no cut".
    const QLatin1String noCut("0");
    const double start = TextRules::numberValue(filter.CutTimerStart);
    TrimSSValue.clear();
    if (filter.CutTimerStart != noCut) {
        // The start is written as typed, as one word of the line.
        TrimSSValue = QStringLiteral(" -ss ") + ShellWords::escape(filter.CutTimerStart);
        item.EncodeTrimmingStart = Functions::SecondstoTimeCut(start);
    }
    if (filter.CutTimerEnd == noCut) {
        // No length from an earlier trimmer or build stays behind.
        TrimTValue.clear();
        return;
    }
    const double duration = double(Functions::TimeToSeconds(item.PlayTime));
    double length = duration - TextRules::numberValue(filter.CutTimerEnd);
    if (!TrimSSValue.isEmpty())
        length -= start;
    TrimTValue = QStringLiteral(" -t ") + realText(length);
    item.EncodeTrimmingLength = Functions::SecondstoTimeCut(length);
}

} // namespace EncodeFunctions
