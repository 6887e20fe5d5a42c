// Video stabilisation and deshake: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "model/Properties.h"

#include <utility>

namespace EncodeFunctions {

void branchVideoStabilization(qint64, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    if (!Properties::LibVidStabAvailable) {
        missingFeatureMessage(QStringLiteral("libvidstab"), QStringLiteral("Video Stabilization"));
        return;
    }
    // Values at vidstabtransform's own defaults are left out; every piece
    // ends with ":" so that the input option follows directly.
    QString options;
    auto add = [&](const char* name, const QString& value) {
        options += QLatin1String(name) + QLatin1Char('=') + value + QLatin1Char(':');
    };
    if (filter.VidStabSmoothing != 10)
        add("smoothing", integerText(filter.VidStabSmoothing));
    if (filter.VidStabMaxshift >= 0)
        add("maxshift", integerText(filter.VidStabMaxshift));
    if (filter.VidStabMaxangle >= 0)
        add("maxangle", integerText(filter.VidStabMaxangle));
    if (filter.VidStabOptalgo == 1)
        add("optalgo", QStringLiteral("avg"));
    if (filter.VidStabCrop == 1)
        add("crop", QStringLiteral("black"));
    if (filter.VidStabZoom != 100)
        add("zoom", integerText(filter.VidStabZoom - 100));
    if (filter.VidStabZoomspeed != 25)
        add("zoomspeed", realText(double(filter.VidStabZoomspeed) / 100));
    if (filter.VidStabOptZoom != 1)
        add("optzoom", integerText(filter.VidStabOptZoom));
    if (filter.VidStabInterpol != 2)
        add("interpol", integerText(filter.VidStabInterpol));
    if (filter.VidStabInvert)
        add("invert", QStringLiteral("1"));
    if (filter.VidStabRelative)
        add("relative", QStringLiteral("1"));
    if (filter.VidStabVirtualTripod)
        add("tripod", QStringLiteral("1"));
    // The motion file of this item, which its analysis pass writes first.
    result.add(QStringLiteral("vidstabtransform=") + options + QStringLiteral("input=")
        + FilterEscape::filePath(stabilisationFile(item)));
}

void branchDeshake(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // An empty side of the search rectangle leaves ffmpeg's own (-1, the
    // whole frame).
    QString text = QStringLiteral("deshake=");
    for (const auto& [name, value] : { std::pair { "x=", &filter.DeShakeLeft }, std::pair { "y=", &filter.DeShakeTop },
             std::pair { "w=", &filter.DeShakeWidth }, std::pair { "h=", &filter.DeShakeHeight } }) {
        if (!value->isEmpty())
            text += QLatin1String(name) + FilterEscape::filterValue(*value) + u':';
    }
    result.add(text + QStringLiteral("edge=") + integerText(filter.DeShakeEdge) + QStringLiteral(":blocksize=")
        + integerText(filter.DeShakeBlockSize) + QStringLiteral(":contrast=") + integerText(filter.DeShakeContrast)
        + QStringLiteral(":search=") + integerText(filter.DeShakeSearch));
}

} // namespace EncodeFunctions
