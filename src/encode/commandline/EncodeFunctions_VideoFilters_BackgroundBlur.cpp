// Background blur: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/TextRules.h"

#include <algorithm>

namespace EncodeFunctions {

QString backgroundBlurGraph(Integer orientation, Integer strength)
{
    // boxblur takes a radius of at most half the smaller side: the divisor
    // is 2 or more (a strength of 0 is one nobody set).
    const QString divisor = integerText(std::max<Integer>(strength, 2));
    // 16:9 to 9:16: the background enlarged by (16/9)², cut to the source's
    // width at 9:16.
    if (orientation == 0)
        return QStringLiteral("[0:v]scale=256/81*iw:256/81*ih,boxblur=luma_radius=min(h\\,w)/") + divisor
            + QStringLiteral(":luma_power=3:chroma_radius=min(cw\\,ch)/40:chroma_power=1[bg];"
                             "[bg][0:v]overlay=(W-w)/2:(H-h)/2,setsar=1,crop=w=iw*81/256");
    // 9:16 to 16:9: the background as wide as 16/9 of the source's height.
    return QStringLiteral("[0:v]scale=ih*16/9:-1,boxblur=luma_radius=min(h\\,w)/") + divisor
        + QStringLiteral(":luma_power=1:chroma_radius=min(cw\\,ch)/20:chroma_power=1[bg];"
                         "[bg][0:v]overlay=(W-w)/2:(H-h)/2,crop=h=iw*9/16");
}

BuilderOutcome buildBackgroundBlur(VideoFilterRun& run, FilterObject& filter)
{
    run.complexText = QStringLiteral(" -filter_complex ")
        + FilterEscape::argument(
            backgroundBlurGraph(filter.BlurBackgroundOrientation, filter.BlurBackgroundBlurStrength));
    // The frame gets a new shape: the aspect option would contradict it.
    videoSection = TextRules::replaceFirst(videoSection, ScreenAspectRatioBuffer, u"");
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
