// Aspect ratio and telecine filters: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "forms/settings/FilterValueRanges.h"
#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kDetelecineFirstField { "first_field=0:", "first_field=1:" };

    // A ratio as typed ("16:9", "2.35:1") in ffmpeg's form: its first colon
    // becomes "/", the rest stays as typed inside the option.
    // A ratio holding "=" is no expression ffmpeg can read: it is left out
    // (the filter keeps the frame's own) with a log line.
    QString ratioValue(const QString& ratio, const char* filterName)
    {
        if (ratio.contains(u'=')) {
            ApplicationLog::addEntry(
                QStringLiteral("Filter %1 of the command line: ratio %2 left out, as it is no ratio")
                    .arg(QLatin1String(filterName), ratio));
            return QString();
        }
        return FilterEscape::filterValue(TextRules::replaceFirst(ratio, u":", u"/"));
    }

} // namespace

void branchSetSar(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The value goes under its option's name, so no typed text can stand
    // where ffmpeg reads an option's name.
    result.add(QStringLiteral("setsar=sar=") + ratioValue(filter.SetSAR, "Set SAR") + QStringLiteral(":max=1000"));
}

void branchSetDar(qint64, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("setdar=dar=") + ratioValue(filter.SetDAR, "Set DAR") + QStringLiteral(":max=1000"));
    // The "Original" aspect row would set the source's ratio again after
    // this filter: its option goes.
    if (firstVideoStream(item).aspectratio == 1)
        videoSection = TextRules::replaceFirst(videoSection, ScreenAspectRatioBuffer, u"");
}

void branchDetelecine(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The pattern is a row of digits, each the number of fields a frame is
    // shown for; one that is empty, not digits or all zeros leaves ffmpeg's
    // "23". The compile has kept the start frame within the pattern
    // (FilterValueRanges).
    const QString& pattern = filter.DeTelecinePatern;
    bool patternTaken = false;
    FilterValueRanges::detelecinePatternFields(pattern, &patternTaken);
    if (!patternTaken && !pattern.isEmpty())
        ApplicationLog::addEntry(
            QStringLiteral("Filter detelecine of the command line: pattern %1 left out, as it is no row of "
                           "field counts")
                .arg(pattern));
    const Integer startFrame = filter.DeTelecineStartFrame;
    // A first-field row the window does not offer leaves the option out
    // (ffmpeg's top field first), not the filter's name.
    result.add(QStringLiteral("detelecine=")
        + QLatin1String(Rows::literal(kDetelecineFirstField, filter.DeTelecineFirstField))
        + (patternTaken ? QStringLiteral("pattern=") + pattern + u':' : QString()) + QStringLiteral("start_frame=")
        + integerText(startFrame));
}

} // namespace EncodeFunctions
