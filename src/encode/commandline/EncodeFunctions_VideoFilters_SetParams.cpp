// Stream parameters: the builder of the setparams filter.

#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/ApplicationLog.h"
#include "model/Properties.h"
#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    // The ffmpeg words of the popup rows; row 0 of each popup is "Auto".
    constexpr std::array kFieldModes { "auto", "bff", "tff", "prog" };
    constexpr std::array kRanges { "auto", "unspecified", "limited", "full" };
    constexpr std::array kPrimaries { "auto", "bt709", "unknown", "bt470m", "bt470bg", "smpte170m", "smpte240m", "film",
        "bt2020", "smpte428", "smpte431", "smpte432", "jedec-p22" };
    constexpr std::array kTransfers { "auto", "bt709", "unknown", "bt470m", "bt470bg", "smpte170m", "smpte240m",
        "linear", "log100", "log316", "iec61966-2-4", "bt1361e", "iec61966-2-1", "bt2020-10", "bt2020-12", "smpte2084",
        "smpte428", "arib-std-b67" };
    constexpr std::array kColourSpaces { "auto", "gbr", "bt709", "unknown", "fcc", "bt470bg", "smpte170m", "smpte240m",
        "ycgco", "bt2020nc", "bt2020c", "smpte2085", "chroma-derived-nc", "chroma-derived-c", "ictcp" };
    constexpr std::array kChromaLocations { "auto", "unspecified", "left", "center", "topleft", "top", "bottomleft",
        "bottom" };

    // ":name=word", or nothing for a row outside the table.
    template <std::size_t N> QString option(const char* name, const std::array<const char*, N>& table, Integer row)
    {
        const char* word = Rows::literal(table, row);
        return *word ? QLatin1Char(':') + QLatin1String(name) + QLatin1Char('=') + QLatin1String(word) : QString();
    }

} // namespace

BuilderOutcome buildSetParams(VideoFilterRun& run, FilterObject& filter)
{
    // A field mode outside the popup counts as its first row, so the
    // options always have their filter name in front.
    const char* fieldMode = Rows::literal(kFieldModes, filter.SetParamsFieldMode);
    QString text = QStringLiteral("setparams=field_mode=") + QLatin1String(*fieldMode ? fieldMode : kFieldModes[0]);
    text += option("range", kRanges, filter.SetParamsRange);
    text += option("color_primaries", kPrimaries, filter.SetParamsColorprimaries);
    text += option("color_trc", kTransfers, filter.SetParamsColorTransfer);
    text += option("colorspace", kColourSpaces, filter.SetParamsColorspace);
    // Row 0 keeps the frames' chroma location, as the filter does without
    // the option; ffmpeg 5.1's filter does not have it.
    if (Properties::setparamsChromaLocationSupport)
        text += option("chroma_location", kChromaLocations, filter.SetParamsChromeLocation);
    else if (filter.SetParamsChromeLocation > 0)
        ApplicationLog::addEntry(QStringLiteral("Set Params: the installed FFmpeg cannot set the chroma location; "
                                                "the frames keep theirs."));
    run.chain.add(text);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
