// Deinterlacers: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "model/Properties.h"
#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kYadifParity { ":parity=-1", ":parity=0", ":parity=1" };
    constexpr std::array kMcDeintMode {
        "mcdeint=mode=fast:", "mcdeint=mode=medium:", "mcdeint=mode=slow:", "mcdeint=mode=extra_slow:"
    };
    constexpr std::array kMcDeintParity { "parity=tff:", "parity=bff:" };
    constexpr std::array kW3fdifFilter { "w3fdif=filter=complex", "w3fdif=filter=simple" };
    constexpr std::array kW3fdifDeint { ":deint=all", ":deint=interlaced" };

    template <std::size_t N> QLatin1String row(const std::array<const char*, N>& table, Integer value)
    {
        return QLatin1String(Rows::literal(table, value));
    }

    QLatin1String onOff(bool on) { return QLatin1String(on ? "1" : "0"); }

} // namespace

BuilderOutcome buildYadif(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(QStringLiteral("yadif=mode=") + integerText(filter.YadifMode) + row(kYadifParity, filter.Yadifparity)
        + QStringLiteral(":deint=") + integerText(filter.YadifAuto));
    return BuilderOutcome::Done;
}

BuilderOutcome buildKernelDeinterlacing(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(QStringLiteral("kerndeint=thresh=") + integerText(filter.Kerndeintthres) + QStringLiteral(":map=")
        + onOff(filter.Kerndeintmap) + QStringLiteral(":order=") + onOff(filter.Kerndeintorder)
        + QStringLiteral(":sharp=") + onOff(filter.Kerndeintsharp) + QStringLiteral(":twoway=")
        + onOff(filter.Kerndeinttwosharp));
    return BuilderOutcome::Done;
}

QString motionCompensationDeinterlacing(const FilterObject& filter)
{
    return row(kMcDeintMode, filter.MCDeintMode) + row(kMcDeintParity, filter.MCDeintParity) + QStringLiteral("qp=")
        + integerText(filter.MCDeintQP);
}

BuilderOutcome buildMotionCompensationDeinterlacing(VideoFilterRun& run, FilterObject& filter)
{
    // ffmpeg dropped mcdeint: the user hears so before the encode, which
    // then runs without it.
    if (!Properties::mcdeintsupport) {
        missingFeatureMessage(QStringLiteral("mcdeint"), filter.filterType);
        return BuilderOutcome::Abandoned;
    }
    run.chain.add(motionCompensationDeinterlacing(filter));
    return BuilderOutcome::Done;
}

BuilderOutcome buildW3fDeinterlacing(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(row(kW3fdifFilter, filter.w3fdifFilter) + row(kW3fdifDeint, filter.w3fdifDeint));
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
