// Time trimmer: a branch of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/TextRules.h"
#include "platform/ShellWords.h"

namespace EncodeFunctions {

void branchTimeTrimmer(qint64, batchObject& item, FilterObject& filter, FilterChainText&)
{
    // No filter text: the cuts become the trimming options around the input
    // and the output, and the item's trimming texts. The text "0" and an
    // empty text mean "no cut".
    const auto noCut = [](const QString& text) { return text == u"0" || text.trimmed().isEmpty(); };
    const double start = TextRules::numberValue(filter.CutTimerStart);
    TrimSSValue.clear();
    if (!noCut(filter.CutTimerStart)) {
        // The start is written as typed, as one word of the line.
        TrimSSValue = QStringLiteral(" -ss ") + ShellWords::escape(filter.CutTimerStart);
        item.EncodeTrimmingStart = Functions::SecondstoTimeCut(start);
    }
    if (noCut(filter.CutTimerEnd)) {
        // No length from an earlier trimmer or build stays behind.
        TrimTValue.clear();
        return;
    }
    const double duration = double(Functions::TimeToSeconds(item.PlayTime));
    double length = duration - TextRules::numberValue(filter.CutTimerEnd);
    if (!TrimSSValue.isEmpty())
        length -= start;
    // A cut that leaves nothing would make an empty file: no length.
    if (length <= 0) {
        TrimTValue.clear();
        ApplicationLog::addEntry(QStringLiteral("Time Trimmer: the end cut leaves nothing of the source; no length "
                                                "is written"));
        return;
    }
    TrimTValue = QStringLiteral(" -t ") + realText(length);
    item.EncodeTrimmingLength = Functions::SecondstoTimeCut(length);
}

} // namespace EncodeFunctions
