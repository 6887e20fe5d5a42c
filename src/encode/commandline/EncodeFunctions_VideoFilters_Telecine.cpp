// Telecine and field filters: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "model/FilterTables.h"
#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    // Row literals of the field matcher; an empty literal names nothing.
    constexpr std::array kFieldMatchOrder { "order=auto", "order=bff", "order=tff" };
    constexpr std::array kFieldMatchMode { ":mode=pc", "", ":mode=pc_u", ":mode=pc_n_ub", ":mode=pcn", ":mode=pcn_ub" };
    constexpr std::array kFieldMatchField { "", ":field=bottom", ":field=top" };
    constexpr std::array kFieldMatchCombMatch { "", ":combmatch=sc", ":combmatch=full" };
    constexpr std::array kFieldMatchCombDebug { "", ":combdbg=pcn", ":combdbg=pcnub" };

    constexpr std::array kTelecineFirstField { "first_field=top", "first_field=bottom" };

    constexpr std::array kDejudderCycles { "dejudder=4", "dejudder=5", "dejudder=20" };

    template <std::size_t N> QLatin1String row(const std::array<const char*, N>& table, Integer value)
    {
        return QLatin1String(Rows::literal(table, value));
    }

    // "<option>" and the plane's mode; nothing for a row the window does not offer.
    QString interleaveMode(const char* option, Integer mode)
    {
        const QLatin1String name = row(FilterTables::kInterleaveModes, mode);
        return name.isEmpty() ? QString() : QLatin1String(option) + name;
    }

} // namespace

BuilderOutcome buildTelecine(VideoFilterRun& run, FilterObject& filter)
{
    QString description = QStringLiteral("fieldmatch=") + row(kFieldMatchOrder, filter.TelecineOrder)
        + row(kFieldMatchMode, filter.TelecineMode) + row(kFieldMatchField, filter.TelecineField)
        + row(kFieldMatchCombMatch, filter.TelecineCombMatch) + row(kFieldMatchCombDebug, filter.TelecineCombdbg);
    // Dropping the duplicated frames makes one description of two filters.
    if (filter.TelecineDecimate)
        description += QStringLiteral(",decimate");
    run.chain.add(description);
    return BuilderOutcome::Done;
}

BuilderOutcome buildTelecine2(VideoFilterRun& run, FilterObject& filter)
{
    // "23 (classic)": the digits count, the comment in parentheses does not.
    QString pattern = filter.Telecine2Pattern;
    if (const qsizetype comment = pattern.indexOf(u'('); comment >= 0)
        pattern.truncate(comment);
    run.chain.add(QStringLiteral("telecine=") + row(kTelecineFirstField, filter.Telecine2Field)
        + QStringLiteral(":pattern=") + FilterEscape::filterValue(pattern.trimmed()));
    return BuilderOutcome::Done;
}

BuilderOutcome buildTemporalFieldInterlacing(VideoFilterRun& run, FilterObject& filter)
{
    QString description = QStringLiteral("tinterlace=") + integerText(filter.TInterlacedMode);
    if (filter.TInterlacedLowPass)
        description += QStringLiteral(":low_pass_filter");
    run.chain.add(description);
    return BuilderOutcome::Done;
}

BuilderOutcome buildDeinterleaveFields(VideoFilterRun& run, FilterObject& filter)
{
    QString description = QStringLiteral("il=") + interleaveMode("luma_mode=", filter.ILluma_mode)
        + interleaveMode(":chroma_mode=", filter.ILChroma_mode) + interleaveMode(":alpha_mode=", filter.ILAlpha_mode);
    if (filter.ILluma_swap)
        description += QStringLiteral(":luma_swap=1");
    if (filter.ILChroma_swap)
        description += QStringLiteral(":chroma_swap=1");
    if (filter.ILAlpha_swap)
        description += QStringLiteral(":alpha_swap=1");
    run.chain.add(description);
    return BuilderOutcome::Done;
}

BuilderOutcome buildDejudder(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(row(kDejudderCycles, filter.Dejudder));
    return BuilderOutcome::Done;
}

BuilderOutcome buildFieldorder(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(
        QLatin1String(filter.FieldOrder == 0 ? FilterTables::kFieldOrderTop : FilterTables::kFieldOrderBottom));
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
