// Colour space conversion: a branch of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "model/FilterTables.h"
#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    // Matrices; row 6 is the window's BT.2020 with non-constant luminance.
    constexpr std::array kMatrices { "bt709", "fcc", "bt470bg", "smpte170m", "smpte240m", "ycgco", "bt2020ncl",
        "bt2020ncl" };
    constexpr std::array kTransfers { "bt709", "bt470m", "bt470bg", "gamma22", "gamma28", "smpte170m", "smpte240m",
        "srgb", "iec61966-2-1", "iec61966-2-4", "xvycc", "bt2020-10", "bt2020-12" };
    constexpr std::array kPrimaries { "bt709", "bt470m", "bt470bg", "smpte170m", "smpte240m", "film", "smpte431",
        "smpte432", "bt2020" };
    constexpr std::array kRanges { "tv", "mpeg", "pc", "jpeg" };
    // Row 0 writes no format.
    constexpr std::array kFormats { "", "yuv420p", "yuv420p10", "yuv420p12", "yuv422p", "yuv422p10", "yuv422p12",
        "yuv444p", "yuv444p10", "yuv444p12" };
    // Row 0 (identity) writes no adaptation.
    constexpr std::array kWhitePointAdaptation { "", "bradford", "vonkries" };

    // "name=" and the row's literal; nothing for a row outside the table or
    // with an empty literal.
    template <std::size_t N>
    void addOption(QStringList& options, const char* name, const std::array<const char*, N>& table, Integer value)
    {
        const QLatin1String literal(Rows::literal(table, value));
        if (!literal.isEmpty())
            options << QLatin1String(name) + QLatin1Char('=') + literal;
    }

} // namespace

void branchColorSpace(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // A side is described by one preset (rows 1 to 8) or, at row 0, by its
    // four separate settings; any other preset row describes nothing. The
    // options are joined by ":", so a row outside its table leaves no empty
    // option behind.
    QStringList options;
    addOption(options, "iall", FilterTables::kImageFxColourSpaces, filter.ColorSpaceInAll);
    addOption(options, "all", FilterTables::kImageFxColourSpaces, filter.ColorSpaceOutAll);
    if (filter.ColorSpaceInAll == 0) {
        addOption(options, "ispace", kMatrices, filter.ColorspaceInputColorSpace);
        addOption(options, "itrc", kTransfers, filter.ColorSpaceInputtransfer);
        addOption(options, "iprimaries", kPrimaries, filter.ColorSpaceInPrimaries);
        addOption(options, "irange", kRanges, filter.ColorSpaceInRange);
    }
    if (filter.ColorSpaceOutAll == 0) {
        addOption(options, "space", kMatrices, filter.ColorspaceOutputColorSpace);
        addOption(options, "trc", kTransfers, filter.ColorSpaceoutputtransfer);
        addOption(options, "primaries", kPrimaries, filter.ColorSpaceOutPrimaries);
        addOption(options, "range", kRanges, filter.ColorSpaceOutRange);
    }
    addOption(options, "format", kFormats, filter.ColorSpaceOutFormat);
    if (filter.ColorSpaceFast)
        options << QStringLiteral("fast=1");
    if (filter.ColorSpaceDither == 1)
        options << QStringLiteral("dither=fsb");
    addOption(options, "wpadapt", kWhitePointAdaptation, filter.ColorSpaceWPadapt);
    result.add(QStringLiteral("colorspace=") + options.join(QLatin1Char(':')));
}

} // namespace EncodeFunctions
