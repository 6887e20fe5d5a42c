// Fades and timestamps: builders of the video filter chain.

#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/Functions.h"
#include "core/TextRules.h"

#include <algorithm>

namespace EncodeFunctions {

namespace {

    // The frame rate a frame-rate filter leaves behind it; 0 for other
    // filters and for a rate that is not a number.
    double rateAfter(const FilterObject& filter, double rateBefore)
    {
        const QString& type = filter.filterType;
        if (TextRules::equals(type, u"FPS"))
            return TextRules::numberValue(filter.FPS);
        if (TextRules::equals(type, u"Frame Rate (by Interpolating)"))
            return TextRules::numberValue(filter.FramerateFPS);
        if (TextRules::equals(type, u"Frame Rate Motion Interpolation"))
            return TextRules::numberValue(filter.minterpolateFPS);
        if (TextRules::equals(type, u"Framestep")) {
            const double step = TextRules::numberValue(filter.FramestepStep);
            return step >= 1 ? rateBefore / step : 0;
        }
        return 0;
    }

    // The fade's fourth value: ffmpeg's alpha switch (fade the alpha channel
    // only), which takes 0 or 1 and refuses anything between. Any alpha
    // setting turns it on.
    QString alphaPiece(const FilterObject& filter)
    {
        return filter.FadeAlpha >= 1 ? QStringLiteral(":1") : QString();
    }

} // namespace

double frameRateAt(const batchObject& item, const FilterObject& filter)
{
    // The fade counts the frames that reach it: those of the source, unless a
    // frame-rate filter earlier in the chain changed their rate. A rate set
    // with -r among the video options applies after the whole chain.
    double rate = TextRules::numberValue(item.VideoFPS);
    for (const auto& entry : item.EncodeFilterObjects) {
        if (!entry || entry.get() == &filter)
            break;
        if (!entry->filterEnabled)
            continue;
        const double changed = rateAfter(*entry, rate);
        if (changed > 0)
            rate = changed;
    }
    return rate > 0 ? rate : 0;
}

BuilderOutcome buildVideoFade(VideoFilterRun& run, FilterObject& filter)
{
    const batchObject& item = run.item;
    const double fps = frameRateAt(item, filter);
    const QString alpha = alphaPiece(filter);

    // The length of the encoded part in whole seconds.
    qint64 duration = Functions::TimeToSeconds(item.EncodeTrimmingLength);
    if (duration == 0)
        duration = Functions::TimeToSeconds(item.PlayTime) - Functions::TimeToSeconds(item.EncodeTrimmingStart);

    if (fps <= 0) {
        // Without a frame rate there are no frames to count: the fades go by
        // time instead.
        if (filter.FadeIn > 0)
            run.chain.add(QStringLiteral("fade=t=in:st=0:d=") + realText(filter.FadeIn) + alpha);
        if (filter.FadeOut > 0) {
            const double start = std::max(0.0, double(duration) - filter.FadeOut);
            run.chain.add(
                QStringLiteral("fade=t=out:st=") + realText(start) + QStringLiteral(":d=") + realText(filter.FadeOut)
                + alpha);
        }
        return BuilderOutcome::Done;
    }

    if (filter.FadeIn > 0)
        run.chain.add(QStringLiteral("fade=in:0:") + roundedText(fps * filter.FadeIn) + alpha);
    if (filter.FadeOut > 0) {
        // A fade longer than the encoded part starts at its first frame.
        const double start = std::max(0.0, fps * double(duration) - fps * filter.FadeOut);
        run.chain.add(QStringLiteral("fade=out:") + roundedText(start) + QLatin1Char(':')
            + roundedText(fps * filter.FadeOut) + alpha);
    }
    return BuilderOutcome::Done;
}

BuilderOutcome buildSetVideoPts(VideoFilterRun& run, FilterObject& filter)
{
    // The list's entries carry a note in brackets after the expression.
    const QString& value = filter.SetPTSValue;
    const int bracket = TextRules::position(value, u"[");
    const QString expression = (bracket > 0 ? TextRules::left(value, bracket - 1) : value).trimmed();
    // Nothing but a note or blanks: ffmpeg has no expression to read.
    if (expression.isEmpty())
        return BuilderOutcome::Done;
    run.chain.add(QStringLiteral("setpts=") + FilterEscape::filterValue(expression));
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
