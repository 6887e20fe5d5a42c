// Frame-rate filters: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kInterpolationModes { ":mi_mode=dup", ":mi_mode=blend", ":mi_mode=mci" };
    constexpr Integer kMotionCompensated = 2;
    constexpr std::array kCompensationModes { ":mc_mode=obmc", ":mc_mode=aobmc" };
    constexpr std::array kEstimationModes { ":me_mode=bidir", ":me_mode=bilat" };
    constexpr std::array kEstimationAlgorithms { ":me=esa", ":me=tss", ":me=tdls", ":me=ntss", ":me=fss", ":me=ds",
        ":me=hexbs", ":me=epzs", ":me=umh" };
    constexpr std::array kBlockSizes { ":mb_size=4", ":mb_size=8", ":mb_size=16" };
    constexpr std::array kSearchParameters { ":search_param=4", ":search_param=8", ":search_param=16",
        ":search_param=32", ":search_param=64", ":search_param=128", ":search_param=256", ":search_param=512" };
    constexpr std::array kSceneDetection { ":scd=none", ":scd=fdiff" };

    template <std::size_t N> QLatin1String row(const std::array<const char*, N>& table, Integer value)
    {
        return QLatin1String(Rows::literal(table, value));
    }

    // The rate a text starts with ("23.976fps NTSC" gives 23.976).
    QString leadingNumber(const QString& text) { return realText(TextRules::numberValue(text)); }

} // namespace

void branchFramestep(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("framestep=") + leadingNumber(filter.FramestepStep));
}

void branchFrameRateMotionInterpolation(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    QString text = QStringLiteral("minterpolate=fps=") + leadingNumber(filter.minterpolateFPS)
        + row(kInterpolationModes, filter.minterpolatemimode);
    // The motion settings mean something only to motion-compensated
    // interpolation.
    if (filter.minterpolatemimode == kMotionCompensated) {
        text += row(kCompensationModes, filter.minterpolatemcmode) + row(kEstimationModes, filter.minterpolatememode)
            + row(kEstimationAlgorithms, filter.minterpolatememe) + row(kBlockSizes, filter.minterpolatembsize)
            + row(kSearchParameters, filter.minterpolatesearchparam);
        // ffmpeg spells the option vsbmc (variable-size block motion
        // compensation); it is only ever switched on.
        if (filter.minterpolatevsmbc)
            text += QStringLiteral(":vsbmc=1");
    }
    text += row(kSceneDetection, filter.minterpolatescd) + QStringLiteral(":scd_threshold=")
        + integerText(filter.minterpolatescdthreshold);
    result.add(text);
}

void branchFps(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // Without a rate in the text the filter would set its own 25.
    if (TextRules::numberValue(filter.FPS) <= 0) {
        ApplicationLog::addEntry(QStringLiteral("Filter fps left out of the command line: it has no frame rate"));
        return;
    }
    result.add(QStringLiteral("fps=") + leadingNumber(filter.FPS));
}

} // namespace EncodeFunctions
