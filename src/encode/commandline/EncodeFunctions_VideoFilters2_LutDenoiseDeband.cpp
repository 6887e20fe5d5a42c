// 3D LUT, temporal averaging denoiser and debanding filters: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/TextRules.h"
#include "model/Rows.h"

#include <algorithm>
#include <cmath>

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kLutInterpolation { ":interp=nearest", ":interp=trilinear", ":interp=tetrahedral" };

    QString hundredths(qint64 value) { return realText(double(value) / 100); }

    // A time as the probe writes it ("00:01:02.48") in seconds; 0 for a text
    // that is no such time.
    double timeSeconds(const QString& time)
    {
        const QStringList parts = time.trimmed().split(u':');
        if (parts.size() != 3)
            return 0;
        return parts[0].toDouble() * 3600 + parts[1].toDouble() * 60 + parts[2].toDouble();
    }

    // The number of frames the chain sees: the trimmed length, else the
    // source's, at the source's rate; 0 when the item does not tell.
    double framesSeen(const batchObject& item)
    {
        const double length = item.EncodeTrimming && timeSeconds(item.EncodeTrimmingLength) > 0
            ? timeSeconds(item.EncodeTrimmingLength)
            : timeSeconds(item.PlayTime);
        return std::ceil(length * TextRules::numberValue(item.VideoFPS));
    }

    // The averaging window of atadenoise: an odd count from 5 to 129. The
    // filter never ends on a clip of fewer than half as many frames, so the
    // window is kept within twice the frames plus one.
    Integer averagingWindow(const batchObject& item, Integer frames)
    {
        Integer window = std::clamp<Integer>(frames, 5, 129);
        const double seen = framesSeen(item);
        if (seen > 0 && std::isfinite(seen))
            window = std::max<Integer>(5, std::min<Integer>(window, Integer(seen) * 2 + 1));
        return window % 2 == 0 ? window - 1 : window;
    }

} // namespace

void branchLut3D(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // Without a chosen file the filter adds nothing; a file gone since is
    // logged here and ffmpeg's to report.
    if (filter.LUT3DFile.isAbsent())
        return;
    logMissingFile(filter.LUT3DFile, QStringLiteral("LUT file"));
    result.add(QStringLiteral("lut3d=file=") + FilterEscape::filePath(filter.LUT3DFile.path())
        + QLatin1String(Rows::literal(kLutInterpolation, filter.LUT3DMode)));
}

void branchAdTempAveragingDenoiser(qint64, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    // The fields count the planes from 1, ffmpeg's options from 0.
    result.add(QStringLiteral("atadenoise=0a=") + hundredths(filter.atadenoiseA1) + QStringLiteral(":0b=")
        + hundredths(filter.atadenoiseB1) + QStringLiteral(":1a=") + hundredths(filter.atadenoiseA2)
        + QStringLiteral(":1b=") + hundredths(filter.atadenoiseB2) + QStringLiteral(":2a=")
        + hundredths(filter.atadenoiseA3) + QStringLiteral(":2b=") + hundredths(filter.atadenoiseB3)
        + QStringLiteral(":s=") + integerText(averagingWindow(item, filter.atadenoiseS)));
}

void branchGradfun(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // Strength and radius, by position.
    result.add(QStringLiteral("gradfun=") + hundredths(filter.GradfunStrength) + QLatin1Char(':')
        + hundredths(filter.GradfunRadius));
}

} // namespace EncodeFunctions
