#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/TextRules.h"

// The colour description of the output video: primaries, transfer, matrix,
// range and chroma location.

namespace EncodeFunctions {

namespace {

    constexpr RowFragments<13> kPrimaries { nullptr, " -color_primaries bt709", " -color_primaries bt470m",
        " -color_primaries bt470bg", " -color_primaries smpte170m", " -color_primaries smpte240m",
        " -color_primaries film", " -color_primaries bt2020", " -color_primaries smpte428_1",
        " -color_primaries smpte431", " -color_primaries smpte432", " -color_primaries jedec-p22",
        " -color_primaries ebu3213" };
    constexpr RowFragments<17> kTransfers { nullptr, " -color_trc bt709", " -color_trc bt1361",
        " -color_trc bt2020_10bit", " -color_trc bt2020_12bit", " -color_trc gamma22", " -color_trc gamma28",
        " -color_trc smpte170m", " -color_trc smpte240m", " -color_trc linear", " -color_trc log",
        " -color_trc log_sqrt", " -color_trc iec61966_2_4", " -color_trc iec61966_2_1", " -color_trc smpte2084",
        " -color_trc smpte428_1", " -color_trc arib-std-b67" };
    constexpr RowFragments<14> kMatrices { nullptr, " -colorspace rgb", " -colorspace bt709", " -colorspace bt470bg",
        " -colorspace bt2020_ncl", " -colorspace bt2020_cl", " -colorspace smpte170m", " -colorspace smpte240m",
        " -colorspace smpte2085", " -colorspace ycocg", " -colorspace fcc", " -colorspace chroma-derived-nc",
        " -colorspace chroma-derived-c", " -colorspace ictcp" };
    constexpr RowFragments<3> kRanges { nullptr, " -color_range mpeg", " -color_range jpeg" };

} // namespace

void writeColourOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    run.text += rowFragment(kPrimaries, a.EncodeOption_ColorPrimaries);
    // The 10-bit HDR preset keeps the transfer of an HLG source as it is.
    const bool hlgKept = TextRules::contains(run.item.EncodePresetName, u"H265 Main Profile 10bit HDR")
        && TextRules::contains(run.item.VideoTransferCharacteristics, u"HLG");
    if (!hlgKept)
        run.text += rowFragment(kTransfers, a.EncodeOption_ColorTransfert);
    run.text += rowFragment(kMatrices, a.EncodeOption_ColorSpace);
    run.text += rowFragment(kRanges, a.EncodeOption_ColorRange);
    if (a.EncodeOption_chromasamplelocation >= 1)
        run.text += QStringLiteral(" -chroma_sample_location ") + integerText(a.EncodeOption_chromasamplelocation);
}

} // namespace EncodeFunctions
