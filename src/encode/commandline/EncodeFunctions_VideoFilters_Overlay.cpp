// Overlay: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include <iterator>

namespace EncodeFunctions {

namespace {

    // The x and y parts for the reference points of WatermarkPosition: top
    // left, top right, middle, bottom left, bottom right.
    struct Anchor {
        const char* x;
        const char* y;
    };
    constexpr Anchor kAnchors[] = {
        { "x=", ":y=" },
        { "x=main_w-overlay_w-", ":y=" },
        { "x=main_w/2-overlay_w/2-", ":y=main_h/2-overlay_h/2-" },
        { "x=", ":y=main_h-overlay_h-" },
        { "x=main_w-overlay_w-", ":y=main_h-overlay_h-" },
    };

} // namespace

BuilderOutcome buildOverlay(VideoFilterRun& run, FilterObject& filter)
{
    const qint64 position = filter.WatermarkPosition;
    logMissingFile(filter.WatermarkFile, QStringLiteral("watermark file"));
    if (filter.WatermarkFile.isAbsent() || position < 0 || position >= qint64(std::size(kAnchors)))
        return BuilderOutcome::Done;
    // The filter's place in the list keeps its labels apart from the others'.
    qint64 index = 0;
    while (index < qint64(run.item.EncodeFilterObjects.size())
        && run.item.EncodeFilterObjects[std::size_t(index)].get() != &filter)
        ++index;
    const QString input = QStringLiteral("[i%1]").arg(index);
    const QString output = QStringLiteral("[o%1]").arg(index);
    const QString x = FilterEscape::filterValue(filter.WatermarkXOffset);
    const QString y = FilterEscape::filterValue(filter.WatermarkYOffset);

    QString scale;
    if (filter.WatermarkRescale)
        scale = QStringLiteral(";[wm]scale=") + FilterEscape::filterValue(filter.WatermarkScaleX) + u':'
            + (filter.WatermarkKeepAspectRatio ? QStringLiteral("-1")
                                               : FilterEscape::filterValue(filter.WatermarkScaleY))
            + QStringLiteral("[wm]");
    QString opacity;
    if (filter.watermarkTransparency >= 1)
        opacity = QStringLiteral(";[wm]lut=a=val*") + realText(double(100 - filter.watermarkTransparency) / 100)
            + QStringLiteral("[wm]");
    // A looping movie repeats until the main video ends.
    const QString movieSuffix = filter.WatermarkLoop ? QStringLiteral(":loop=0,setpts=N/FRAME_RATE/TB") : QString();
    const QString overlayPrefix = filter.WatermarkLoop ? QStringLiteral("shortest=1:") : QString();

    const Anchor& anchor = kAnchors[std::size_t(position)];
    const QString piece = QStringLiteral("scale=iw*sar:ih") + input + QStringLiteral(";movie=")
        + FilterEscape::filePath(filter.WatermarkFile.path()) + movieSuffix + QStringLiteral("[wm]") + scale + opacity
        + u';' + input + QStringLiteral("[wm]overlay=") + overlayPrefix + QLatin1String(anchor.x) + x
        + QLatin1String(anchor.y) + y;
    // Each further overlay works on the output of those before it.
    if (run.overlayGraph.isEmpty())
        run.overlayGraph = piece;
    else
        run.overlayGraph += output + u';' + output + piece;
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
