#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

// The production codecs of the advanced compiler: ProRes, DNxHR, HAP,
// CineForm and JPEG 2000.

namespace EncodeFunctions {

namespace {

    const RowFragments<7> kProresProfiles { nullptr, " -profile:v 0", " -profile:v 1", " -profile:v 2", " -profile:v 3",
        " -profile:v 4", " -profile:v 5" };
    const RowFragments<6> kProresMatrices { nullptr, " -quant_mat proxy", " -quant_mat lt", " -quant_mat standard",
        " -quant_mat hq", " -quant_mat default" };
    // The bit budgets the settings page lists, rows 1 to 14.
    const RowFragments<15> kProresBitsPerMacroblock { nullptr, " -bits_per_mb 1", " -bits_per_mb 2", " -bits_per_mb 4",
        " -bits_per_mb 8", " -bits_per_mb 16", " -bits_per_mb 32", " -bits_per_mb 64", " -bits_per_mb 128",
        " -bits_per_mb 256", " -bits_per_mb 512", " -bits_per_mb 1028", " -bits_per_mb 2056", " -bits_per_mb 4112",
        " -bits_per_mb 8192" };
    const RowFragments<4> kProresAlphaBits { nullptr, " -alpha_bits 4", " -alpha_bits 8", " -alpha_bits 16" };

    const RowFragments<5> kDnxhrProfiles { " -profile:v dnxhr_lb", " -profile:v dnxhr_sq", " -profile:v dnxhr_hq",
        " -profile:v dnxhr_hqx", " -profile:v dnxhr_444" };

    const RowFragments<3> kHapFormats { " -format hap", " -format hap_alpha", " -format hap_q" };

    const RowFragments<12> kCineformQualities { " -quality low", " -quality low+", " -quality medium",
        " -quality medium+", " -quality high", " -quality high+", " -quality film1", " -quality film1+",
        " -quality film2", " -quality film2+", " -quality film3", " -quality film3+" };

    // The JPEG 2000 encoder of the video options is ffmpeg's own (jpeg2000),
    // whose progression orders are named after -prog. Row 0 is its default
    // order, lrcp.
    const RowFragments<5> kJpeg2000Orders { nullptr, " -prog rlcp", " -prog rpcl", " -prog pcrl", " -prog cprl" };

} // namespace

void writeProresOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    if (codecIs(run, { u"Prores" }))
        run.text += rowFragment(kProresProfiles, a.EncodeOption_ProresProfile);
    run.text += rowFragment(kProresMatrices, a.EncodeOption_ProresQuantizer);
    if (a.EncodeOption_ProresSlice >= 1)
        run.text += QStringLiteral(" -mbs_per_slice ") + integerText(a.EncodeOption_ProresSlice);
    run.text += rowFragment(kProresBitsPerMacroblock, a.EncodeOption_ProresBitsMacro);
    if (a.EncodeOption_ProresVendor.size() >= 2)
        run.text += QStringLiteral(" -vendor ") + typedWord(a.EncodeOption_ProresVendor);
    run.text += rowFragment(kProresAlphaBits, a.EncodeOption_ProressAlphaBits);
}

void writeDnxhrOptions(AdvancedRun& run)
{
    run.text += rowFragment(kDnxhrProfiles, run.advanced.EncodeOption_DNXHRProfile);
}

void writeHapOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    run.text += rowFragment(kHapFormats, a.EncodeOption_HAPQuality);
    if (a.EncodeOption_HAPChunks >= 2)
        run.text += QStringLiteral(" -chunks ") + integerText(a.EncodeOption_HAPChunks);
    if (a.EncodeOption_HAPCompressor >= 1)
        run.text += QStringLiteral(" -compressor none");
}

void writeCineformOptions(AdvancedRun& run)
{
    run.text += rowFragment(kCineformQualities, run.advanced.EncodeOption_CineformQuality);
}

// Only the settings that ffmpeg's own JPEG 2000 encoder has: the progression
// order and the irreversible (9/7) wavelet. It knows no cinema profiles or
// modes, no resolution count and no fixed quality, so those settings write
// nothing rather than options the encoder would ignore.
void writeJpeg2000Options(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    run.text += rowFragment(kJpeg2000Orders, a.EncodeOption_JPEG2000ProgOrder);
    if (a.EncodeOption_JPEG2000Irreversible)
        run.text += QStringLiteral(" -pred dwt97int");
}

} // namespace EncodeFunctions
