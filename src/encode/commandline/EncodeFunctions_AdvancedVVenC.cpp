#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

// The libvvenc (H.266) family of the advanced compiler. Whether the ffmpeg
// program has the encoder at all is the video options' business.

namespace EncodeFunctions {

namespace {

    constexpr RowFragments<5> kHdrModes { nullptr, "hdr=hdr10", "hdr=hdr10_2020", "hdr=hlg", "hdr=hlg_2020" };
    constexpr RowFragments<4> kSdrModes { nullptr, "sdr=sdr_709", "sdr=sdr_2020", "sdr=sdr_470bg" };
    constexpr RowFragments<3> kRefreshTypes { nullptr, "refreshtype=cra_cre", "refreshtype=idr" };

} // namespace

void writeVvencOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    run.text += QStringLiteral(" -preset ") + integerText(a.EncodeOptionVVencPreset) + QStringLiteral(" -tier ")
        + integerText(a.EncodeOptionVVencTier) + QStringLiteral(" -period ") + integerText(a.EncodeOptionVVencPeriod);
    if (!a.EncodeOptionVVencQPA)
        run.text += QStringLiteral(" -qpa 0");
    ParameterList list;
    list.add(rowFragment(kHdrModes, a.EncodeOptionVVencHDRMode));
    list.add(rowFragment(kSdrModes, a.EncodeOptionVVencSDRMode));
    list.add(rowFragment(kRefreshTypes, a.EncodeOptionVVencRefreshType));
    if (!list.isEmpty())
        run.text += QStringLiteral("  -vvenc-params ") + list.text();
}

} // namespace EncodeFunctions
