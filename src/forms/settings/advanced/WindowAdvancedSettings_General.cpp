// The "General Options" page of the advanced settings window (container page 0):
// coder type, trellis, DCT, threads and scaler.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kCoderRows[] { u"None", u"No CABAC", u"Huffman", u"Arithmetic (CABAC)", u"Raw", u"Run_lenght",
    u"Deflate-based" };
constexpr const char16_t* kTrellisRows[] { u"Disabled", u"Only on final encode of a MB", u"On all mode decisions" };
constexpr const char16_t* kFieldDominanceRows[] { u"Auto", u"Top", u"Bottom" };
constexpr const char16_t* kDctRows[] { u"Disable", u"Auto", u"Fast Integer", u"Accurate Integer", u"Floating point" };
constexpr const char16_t* kThreadTypeRows[] { u"Slices+Frame (Default)", u"Slices", u"Frame" };
// Stored as their text: the command line reads the number from it.
constexpr const char16_t* kSliceRows[] { u"Disable", u"2 slices", u"4 slices", u"6 slices", u"8 slices", u"10 slices",
    u"12 slices", u"14 slices", u"16 slices", u"18 slices", u"20 slices", u"22 slices", u"24 slices", u"26 slices",
    u"28 slices", u"30 slices" };
constexpr const char16_t* kScalerRows[] { u"Fast Bilinear", u"Bilinear", u"Bicubic", u"Experimental", u"Neighbor",
    u"Averaging area", u"Bicublin spline", u"Gaussian", u"Sinc", u"Lanczos", u"Natural bicubic spline",
    u"Accurate rounding", u"Error Diffusion Dither", u"Full chroma interpolation", u"Full chroma input", u"Bitexact",
    u"Default" };
constexpr const char16_t* kDitherRows[] { u"Auto", u"Bayer Dither ", u"Error Diffusion",
    u"Arithmetic dither, based using addition", u"Arithmetic dither, based using xor", u"None" };

constexpr PageRow kRows[] {
    { .control = u"Convert_AdvancedCoderType",
        .kind = RowKind::Popup,
        .caption = u"Coder type",
        .field = kAdvanced("EncodeOption_CoderType"),
        .rows = kCoderRows,
        .help = u"FFmpeg command: -coder\n\nThe CABAC entropy coder is x264's default. It is somewhat slower to "
                u"encode and decode, but compresses live-action sources 10 to 15 per cent better and animated "
                u"sources considerably better, above all at low bitrates. Trellis quantisation requires it; "
                u"turning it off may speed up decoding at high bitrates. The Baseline profile does not allow it. "
                u"Keep CABAC on (coder 1) unless you need otherwise.",
        .load = { .order = 1 } },
    { .control = u"Convert_AdvancedTrellis",
        .kind = RowKind::Popup,
        .caption = u"Trellis",
        .field = kAdvanced("EncodeOption_Trellis"),
        .rows = kTrellisRows,
        .help = u"FFmpeg command: -trellis\n\nTrellis quantisation chooses how each coefficient is rounded for "
                u"the best rate-distortion score. It gains about 5 per cent quality for the bitrate at a small "
                u"cost in speed and should generally be on.",
        .load = { .order = 2 } },
    { .control = u"Convert_AdvancedPsyTrellis",
        .kind = RowKind::Slider,
        .caption = u"Psycho visual trellis",
        .field = kAdvanced("EncodeOption_PsyTrellis"),
        .range = { .maximum = 100, .divider = 100, .offAt = 0 },
        .help = u"FFmpeg command: -psy-trellis",
        .load = { .order = 3, .transform = LoadTransform::Times100 } },
    { .control = u"VideoPsyStrength",
        .kind = RowKind::Slider,
        .caption = u"Psycho visual strength",
        .field = kAdvanced("EncodeOption_PsyStrength"),
        .range = { .maximum = 100, .divider = 100 },
        .help = u"FFmpeg command: -psy_rd",
        .load = { .order = 72 } },
    { .control = u"Convert_AdvancedFieldDominance",
        .kind = RowKind::Popup,
        .caption = u"Field dominance",
        .field = kAdvanced("EncodeOption_FieldDominance"),
        .rows = kFieldDominanceRows,
        .help = u"FFmpeg command: -top",
        .load = { .order = 4 } },
    { .control = u"Convert_AdvancedDCTalgorithm",
        .kind = RowKind::Popup,
        .caption = u"DCT algorithm",
        .field = kAdvanced("EncodeOption_DCTalgorithm"),
        .rows = kDctRows,
        .help = u"FFmpeg command: -dct",
        .load = { .order = 5 } },
    { .control = u"Convert_AdvancedILDCT",
        .kind = RowKind::CheckBox,
        .caption = u"Interlaced DCT",
        .field = kAdvanced("EncodeOption_ILDCT"),
        .help = u"FFmpeg command: -ildct\n\nUse it when encoding interlaced footage, so that the DCT is not "
                u"field-merged. It affects interlaced footage only.",
        .load = { .order = 6 } },
    { .control = u"Convert_AdvancedThreadType",
        .kind = RowKind::Popup,
        .caption = u"Multithreading type",
        .field = kAdvanced("EncodeOption_ThreadType"),
        .rows = kThreadTypeRows,
        .divider = true,
        .help = u"FFmpeg command: -thread_type\n\nSlices+Frame: slices and frames together where possible "
                u"(the default).\n\nFrame: more than one frame is decoded at once.\n\nSlices: more than one "
                u"part of a single frame is decoded at once.",
        .load = { .order = 7 } },
    { .control = u"Convert_AdvancedThreadSlides",
        .kind = RowKind::Popup,
        .caption = u"Number of slices",
        .field = kAdvanced("EncodeOption_ThreadSlides"),
        .rows = kSliceRows,
        .help = u"FFmpeg command: -slices\n\nSets the number of slices used in parallelised decoding.\n\nThis "
                u"threading method gives lower quality than the default method, in compression and in "
                u"efficiency, but adds no encoding latency.",
        .load = { .order = 7.5, .transform = LoadTransform::RowByText } },
    { .control = u"Convert_AdvancedScaler",
        .kind = RowKind::Popup,
        .caption = u"Scaler",
        .field = kAdvanced("EncodeOption_Scaler"),
        .rows = kScalerRows,
        .divider = true,
        .help = u"FFmpeg command: -sws_flags",
        .load = { .order = 8 } },
    { .control = u"Convert_AdvancedScalerDither",
        .kind = RowKind::Popup,
        .caption = u"Scaler dithering algorithm",
        .field = kAdvanced("EncodeOption_ScalerDither"),
        .rows = kDitherRows,
        .help = u"FFmpeg command: -sws_dither",
        .load = { .order = 9 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kGeneral { .table
    = { .title = u"General Options", .page = 0, .width = 494, .height = 580, .rows = kRows } };
