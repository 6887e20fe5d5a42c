// Logo removal: the builder of the delogo filter.

#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/TextRules.h"

#include <algorithm>

namespace EncodeFunctions {

BuilderOutcome buildDelogo(VideoFilterRun& run, FilterObject& filter)
{
    const double width = TextRules::numberValue(filter.DelogoWidth);
    const double height = TextRules::numberValue(filter.DelogoHeight);
    // No rectangle has been drawn yet: there is nothing to remove.
    if (width <= 0 || height <= 0)
        return BuilderOutcome::Done;

    // ffmpeg wants the rectangle inside the frame, off its edges. The
    // corrections are kept in the filter's settings; a rectangle that reaches
    // an edge moves just far enough to end one pixel inside it, so a second
    // compile finds nothing to correct.
    const QString& size = run.item.VideoResolution;
    const int x = TextRules::position(size, u"x");
    if (x > 0) {
        const double frameHeight = TextRules::numberValue(TextRules::mid(size, x + 1));
        const double frameWidth = TextRules::numberValue(TextRules::left(size, x));
        const double top = TextRules::numberValue(filter.DelogoTop);
        if (frameHeight > 0 && TextRules::truncated(top + height) >= frameHeight)
            filter.DelogoTop = realText(std::min(top - 1, frameHeight - height - 1));
        const double left = TextRules::numberValue(filter.DelogoLeft);
        if (frameWidth > 0 && TextRules::truncated(left + width) >= frameWidth)
            filter.DelogoLeft = realText(std::min(left - 1, frameWidth - width - 1));
    }
    if (TextRules::numberValue(filter.DelogoTop) <= 0)
        filter.DelogoTop = QStringLiteral("1");
    if (TextRules::numberValue(filter.DelogoLeft) <= 0)
        filter.DelogoLeft = QStringLiteral("1");

    QString text = QStringLiteral("scale=iw*sar:ih,delogo=x=") + FilterEscape::filterValue(filter.DelogoLeft)
        + QStringLiteral(":y=") + FilterEscape::filterValue(filter.DelogoTop) + QStringLiteral(":w=")
        + FilterEscape::filterValue(filter.DelogoWidth) + QStringLiteral(":h=")
        + FilterEscape::filterValue(filter.DelogoHeight);
    if (filter.DelogoShow)
        text += QStringLiteral(":show=1");
    // The area was drawn on the source picture (square pixels, as the
    // logo window shows it), so it is removed there, before any step that
    // crops, scales, pads or turns the picture.
    run.sourceSteps.add(text);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
