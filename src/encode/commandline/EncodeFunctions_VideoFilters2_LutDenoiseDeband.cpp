// 3D LUT, temporal averaging denoiser and debanding filters: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kLutInterpolation { ":interp=nearest", ":interp=trilinear", ":interp=tetrahedral" };

    QString hundredths(qint64 value) { return realText(double(value) / 100); }

} // namespace

void branchLut3D(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // Without a chosen file the filter adds nothing; a file gone since is
    // ffmpeg's to report.
    if (filter.LUT3DFile.isAbsent())
        return;
    result.add(QStringLiteral("lut3d=file=") + FilterEscape::filePath(filter.LUT3DFile.path())
        + QLatin1String(Rows::literal(kLutInterpolation, filter.LUT3DMode)));
}

void branchAdTempAveragingDenoiser(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The fields count the planes from 1, ffmpeg's options from 0.
    result.add(QStringLiteral("atadenoise=0a=") + hundredths(filter.atadenoiseA1) + QStringLiteral(":0b=")
        + hundredths(filter.atadenoiseB1) + QStringLiteral(":1a=") + hundredths(filter.atadenoiseA2)
        + QStringLiteral(":1b=") + hundredths(filter.atadenoiseB2) + QStringLiteral(":2a=")
        + hundredths(filter.atadenoiseA3) + QStringLiteral(":2b=") + hundredths(filter.atadenoiseB3)
        + QStringLiteral(":s=") + integerText(filter.atadenoiseS));
}

void branchGradfun(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // Strength and radius, by position.
    result.add(QStringLiteral("gradfun=") + hundredths(filter.GradfunStrength) + QLatin1Char(':')
        + hundredths(filter.GradfunRadius));
}

} // namespace EncodeFunctions
