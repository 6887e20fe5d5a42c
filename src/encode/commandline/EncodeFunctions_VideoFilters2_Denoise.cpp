// Denoising filters: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kVagueMethods { ":method=hard", ":method=soft", ":method=garrote" };
    // Row 0 filters every plane, ffmpeg's default.
    constexpr std::array kVaguePlanes { "", ":planes=1", ":planes=2" };

} // namespace

void branchRemoveGrain(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The fields count the planes from 1, ffmpeg's options from 0.
    result.add(QStringLiteral("removegrain=m0=") + integerText(filter.removegrainMode1) + QStringLiteral(":m1=")
        + integerText(filter.removegrainMode2) + QStringLiteral(":m2=") + integerText(filter.removegrainMode3)
        + QStringLiteral(":m3=") + integerText(filter.removegrainMode4));
}

void branchVaguedenoiser(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("vaguedenoiser=threshold=") + integerText(filter.VaguedenoiserThreshold)
        + QLatin1String(Rows::literal(kVagueMethods, filter.VaguedenoiserMethode)) + QStringLiteral(":nsteps=")
        + integerText(filter.VaguedenoiserNsteps) + QStringLiteral(":percent=")
        + integerText(filter.VaguedenoiserPercent)
        + QLatin1String(Rows::literal(kVaguePlanes, filter.VaguedenoiserPlanes)));
}

void branchBlockMatchingDenoiser(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The patch size and the two thresholds are left out at the values a new
    // filter holds, so that ffmpeg's own defaults apply.
    QString text = QStringLiteral("bm3d=sigma=") + integerText(filter.bm3dSigma);
    if (filter.bm3dBlock != 4)
        text += QStringLiteral(":block=") + integerText(filter.bm3dBlock);
    text += QStringLiteral(":bstep=") + integerText(filter.bm3dBstep) + QStringLiteral(":group=")
        + integerText(filter.bm3dGroup) + QStringLiteral(":range=") + integerText(filter.bm3dRange)
        + QStringLiteral(":mstep=") + integerText(filter.bm3dMstep);
    if (filter.bm3dThmse != 1)
        text += QStringLiteral(":thmse=") + integerText(filter.bm3dThmse);
    if (filter.bm3dHdthr != 1)
        text += QStringLiteral(":hdthr=") + integerText(filter.bm3dHdthr);
    if (filter.bm3dEstim != 1 && !filter.bm3dRef) {
        result.add(text);
        return;
    }
    // The final estimate and block matching on a second stream take a
    // reference as bm3d's second input: the basic estimate of the same
    // frames, as ffmpeg's documentation pairs them.
    text = keepFilterValuesInRange(text);
    const QString finalPass
        = text + QStringLiteral(":ref=1") + (filter.bm3dEstim == 1 ? QStringLiteral(":estim=1") : QString());
    result.add(QStringLiteral("split[bm3dsource][bm3dbasic],[bm3dbasic]") + text
        + QStringLiteral("[bm3dreference],[bm3dsource][bm3dreference]") + finalPass);
}

} // namespace EncodeFunctions
