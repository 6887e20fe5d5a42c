// The filter pages of MPDecimate, the block-matching denoiser, 360-degree
// video, zscale, decimate, telecine, frame rate, negate, set-params, video
// noise, photosensitivity and DC shift.

#include "forms/settings/WindowFilterSettings.h"

#include "forms/kit/Label.h"
#include "forms/kit/SliderControl.h"
#include "forms/kit/TextField.h"
#include "forms/settings/FilterPageRows.h"
#include "forms/settings/SectionFields.h"
#include "model/Properties.h"

using namespace FilterPageRows;

namespace {

// MPDecimate (83), block-matching denoiser (84).
constexpr PageRow kMpDecimateRows[] {
    slider(u"Convert_FiltermpdecimateMax", u"Max. frames to be dropped", "mpdecimateMax", 0, 50, 0),
    slider(u"Convert_FiltermpdecimateHi", u"Hi Threshold", "mpdecimateHi", 0, 3000, 768),
    slider(u"Convert_FiltermpdecimateLo", u"Lo Threshold", "mpdecimateLo", 0, 2000, 320),
    slider(u"Convert_FiltermpdecimateFrac", u"Frac Threshold", "mpdecimateFrac", 0, 100, 33, 100),
    check(u"Convert_FilterMPDecimatePTS", u"Fix Timestamps for smooth playback", "mpdecimatePTS"),
};

constexpr const char16_t* kEstimationRows[] { u"Basic", u"Final" };
constexpr PageRow kBm3dRows[] {
    slider(u"Convert_Filterbm3dSigma", u"Denoising strength", "bm3dSigma", 1, 999, 1),
    rangedSlider(u"Convert_Filterbm3dBlock", u"Local Patch Size", "bm3dBlock", 4),
    slider(u"Convert_Filterbm3dBstep", u"Sliding step for processing blocks", "bm3dBstep", 1, 64, 4),
    slider(u"Convert_Filterbm3dGroup", u"Max. number of similar blocks", "bm3dGroup", 1, 256, 1),
    slider(u"Convert_Filterbm3dRange", u"Radius block matching", "bm3dRange", 1, 100, 9),
    slider(u"Convert_Filterbm3dMstep", u"Step between two locations", "bm3dMstep", 1, 64, 1),
    slider(u"Convert_Filterbm3dThmse", u"Threshold error", "bm3dThmse", 0, 500, 0),
    slider(u"Convert_Filterbm3dHdthr", u"Thresholding for hard thresholding", "bm3dHdthr", 0, 100, 0),
    popup(u"Convert_Filterbm3dEstim", u"Filtering estimation mode", "bm3dEstim", kEstimationRows),
    check(u"Convert_Filterbm3dRef", u"Use 2nd stream for block matching", "bm3dRef"),
};

// 360-degree video (85).
constexpr const char16_t* kProjectionRows[] { u"Equirectangular", u"Cubemap with 3x2 layout",
    u"Cubemap with 6x1 layout", u"Cubemap with 1x6 layout", u"Equi-Angular Cubemap", u"Flat", u"Gnomonic", u"Regular",
    u"Fisheye", u"Dual Fisheye", u"Barrel", u"Barrelsplit", u"Stereographic", u"Mercator", u"Ball", u"Hammer-Aitoff",
    u"Sinusoidal ", u"Pannini", u"Cylindrical", u"Perspective", u"Tetrahedron", u"Truncated square pyramid",
    u"Half equirectangular", u"Equisolid", u"Orthographic", u"Octahedron" };
constexpr const char16_t* kInterpolationRows[] { u"Nearest neighbour", u"Line", u"Bilinear", u"Lagrange9",
    u"Bicubic", u"Lanczos", u"Spline16", u"Gaussian", u"Mitchell" };
constexpr const char16_t* kStereoRows[] { u"2D mono", u"Side by side", u"Top bottom" };
constexpr const char16_t* kRotationOrderRows[] { u"ypr", u"yrp", u"ryp", u"rpy", u"pyr", u"pry" };
constexpr PageRow kV360Rows[] {
    popup(u"Convert_Filterv360Input", u"Input Format", "v360Input", kProjectionRows),
    popup(u"Convert_Filterv360Output", u"Output Format", "v360Output", kProjectionRows),
    popup(u"Convert_Filterv360Interp", u"Interpolation method", "v360Interp", kInterpolationRows),
    popup(u"Convert_Filterv360Instereo", u"Input stereo format", "v360Instereo", kStereoRows),
    popup(u"Convert_Filterv360Outstereo", u"Output stereo format", "v360Outstereo", kStereoRows),
    storedAsShown(centred(u"Convert_Filterv360Yaw", u"Yaw", "v360Yaw", 360)),
    storedAsShown(centred(u"Convert_Filterv360Pitch", u"Pitch", "v360Pitch", 360)),
    storedAsShown(centred(u"Convert_Filterv360Roll", u"Roll", "v360Roll", 360)),
    popup(u"Convert_Filterv360RoOrder", u"Rotation order", "v360RoOrder", kRotationOrderRows),
    check(u"Convert_Filterv360FlipH", u"Flip the output video horizontally", "v360FlipH"),
    check(u"Convert_Filterv360FlipV", u"Flip the output video vertically", "v360FlipV"),
    check(u"Convert_Filterv360FlipD", u"Flip the output video depth", "v360FlipD"),
    check(u"Convert_Filterv360Intrans", u"Input video is transposed", "v360Intrans"),
    check(u"Convert_Filterv360Outtrans", u"Output video is transposed", "v360Outtrans"),
    check(u"Convert_Filterv360Alphamask", u"Build mask in alpha plane", "v360Alphamask"),
};

// Zscale (86). Its controls carry the tone map's names; they edit the
// Zscale fields.
constexpr const char16_t* kZDitherRows[] { u"None", u"Ordered", u"Random", u"Error_diffusion" };
constexpr const char16_t* kZFilterRows[] { u"Point", u"Bilinear", u"Bicubic", u"Spline16", u"Spline36",
    u"Lanczos" };
constexpr const char16_t* kZRangeRows[] { u"Same as input", u"Limited", u"Full" };
constexpr const char16_t* kZPrimariesRows[] { u"Same as input", u"BT.709", u"SMPTE-170M", u"SMPTE-240M",
    u"BT.2020" };
constexpr const char16_t* kZTransferRows[] { u"Same as input", u"BT.709", u"BT.601", u"Linear", u"BT.2020_10",
    u"BT.2020_12", u"SMPTE2084", u"IEC61966-2-1", u"ARIB-STD-b67" };
constexpr const char16_t* kZTransferInRows[] { u"Same as input", u"BT.709", u"BT.601", u"Linear", u"BT.2020_10",
    u"BT.2020_12" };
constexpr const char16_t* kZMatrixRows[] { u"Same as input", u"BT.709", u"BT.470BG", u"SMPTE-170M",
    u"BT.2020_NCL", u"BT.2020_CL" };
constexpr const char16_t* kZChromaRows[] { u"Same as input", u"Left", u"Center", u"Topleft", u"Top",
    u"Bottomleft", u"Bottom" };
constexpr PageRow kZscaleRows[] {
    note(u"Convert_FilterZscaleZimgNote", WindowFilterSettings::kNoZimgNote),
    text(u"Convert_FilterToneMapWidth", u"Video size", "ZscaleWidth"),
    { .control = u"Convert_FilterToneMapHeight", .kind = RowKind::Text, .field = field("ZscaleHeight"),
        .place = RowPlace::Beside },
    popup(u"Convert_FilterToneMapDither", u"Dither type", "ZscaleDither", kZDitherRows),
    popup(u"Convert_FilterToneMapFilter", u"Resize filter type", "ZscaleFilter", kZFilterRows, 1),
    popup(u"Convert_FilterToneMapRange", u"Color Range", "ZscaleRange", kZRangeRows),
    popup(u"Convert_FilterToneMapPrimaries", u"Color Primaries", "ZscalePrimaries", kZPrimariesRows),
    popup(u"Convert_FilterToneMapTransfer", u"Transfer Characteristics", "ZscaleTransfer", kZTransferRows),
    popup(u"Convert_FilterToneMapMatrix", u"Colorspace Matrix", "ZscaleMatrix", kZMatrixRows),
    popup(u"Convert_FilterToneMapRangeIn", u"Input Color Range", "ZscaleRangeIn", kZRangeRows),
    popup(u"Convert_FilterToneMapPrimariesIn", u"Input Color Primaries", "ZscalePrimariesIn", kZPrimariesRows),
    popup(u"Convert_FilterToneMapTransferIn", u"Input Transfer Characteristics", "ZscaleTransferIn",
        kZTransferInRows),
    popup(u"Convert_FilterToneMapMatrixIn", u"Input Colorspace Matrix", "ZscaleMatrixIn", kZMatrixRows),
    popup(u"Convert_FilterToneMapChromal", u"Output Chroma Location", "ZscaleChromal", kZChromaRows),
    popup(u"Convert_FilterToneMapChromalin", u"Input Chroma location", "ZscaleChromalin", kZChromaRows),
};

// Decimate (87), telecine (88), frame rate (89), negate (90), set-params (91).
constexpr PageRow kDecimateRows[] {
    rangedSlider(u"Convert_FilterDecimateCycle", u"Frames which be dropped", "decimatecycle", 5),
    slider(
        u"Convert_FilterDecimateDupthresh", u"Threshold for duplicate detection", "decimatedupthresh", 0, 100, 11, 100),
    slider(u"Convert_FilterDecimateScthresh", u"Scene change threshold", "decimatescthresh", 0, 100, 11),
    check(u"Convert_FilterDecimateChroma", u"Chroma is not considered in the metric calculations", "decimatechroma"),
};

constexpr const char16_t* kFirstFieldRows[] { u"Top field first", u"Bottom field first" };
constexpr const char16_t* kPatternRows[] { u"32222 (27.5p)", u"23 (classic)", u"2332 (preferred)", u"33 (20p)",
    u"334 (18p)", u"3444 (16p)", u"12222 (27.5p)", u"222222222223 (\"Euro pulldown\")", u"33 (16.67p)",
    u"33333334 (16p)" };
constexpr PageRow kTelecineRows[] {
    popup(u"Convert_FilterTelecine2Field", u"First Field", "Telecine2Field", kFirstFieldRows),
    combo(u"Convert_FilterTelecine2Pattern", u"Pattern", "Telecine2Pattern", kPatternRows),
};

constexpr const char16_t* kRateRows[] { u"12fps", u"15fps", u"20fps", u"23.976fps NTSC", u"25fps PAL",
    u"29.97fps NTSC", u"50fps", u"59.94fps", u"24fps" };
constexpr PageRow kFpsRows[] { combo(u"Convert_FilterFPS", u"FPS", "FPS", kRateRows) };

// The field holds the row, so the control offers rows only: a typed text
// would have no row to store.
constexpr const char16_t* kNegateRows[] { u"All", u"Y", u"U", u"V", u"A", u"R", u"G", u"B" };
constexpr PageRow kNegateRowsOfPage[] { popup(u"Convert_FilterNegate", u"Negate/Invert", "Negate", kNegateRows) };

constexpr const char16_t* kFieldModeRows[] { u"Auto", u"Bottom-field-first", u"Top-field-first", u"Progressive" };
constexpr const char16_t* kSetRangeRows[] { u"Auto", u"Unspecified color range", u"Limited (tv, mpeg) range",
    u"Full (pc, jpeg) range" };
constexpr const char16_t* kSetPrimariesRows[] { u"Auto", u"bt709", u"unknown", u"bt470m", u"bt470bg",
    u"smpte170m", u"smpte240m", u"film", u"bt2020", u"smpte428", u"smpte431", u"smpte432", u"jedec-p22" };
constexpr const char16_t* kSetTransferRows[] { u"Auto", u"bt709", u"unknown", u"bt470m", u"bt470bg", u"smpte170m",
    u"smpte240m", u"linear", u"log100", u"log316", u"iec61966-2-4", u"bt1361e", u"iec61966-2-1", u"bt2020-10",
    u"bt2020-12", u"smpte2084", u"smpte428", u"arib-std-b67" };
constexpr const char16_t* kSetSpaceRows[] { u"Auto", u"gbr", u"bt709", u"unknown", u"fcc", u"bt470bg",
    u"smpte170m", u"smpte240m", u"ycgco", u"bt2020nc", u"bt2020c", u"smpte2085", u"chroma-derived-nc",
    u"chroma-derived-c", u"ictcp" };
constexpr const char16_t* kSetChromaRows[] { u"Auto", u"unspecified, unknown", u"left", u"center", u"topleft",
    u"top", u"bottomleft", u"bottom" };
constexpr const char16_t* kAlphaModeRows[] { u"Auto", u"unspecified, unknown", u"premultiplied", u"straight" };
constexpr PageRow kSetParamsRows[] {
    popup(u"Convert_FilterSetParamsFieldMode", u"Field mode", "SetParamsFieldMode", kFieldModeRows),
    popup(u"Convert_FilterSetParamsRange", u"Range", "SetParamsRange", kSetRangeRows),
    popup(u"Convert_FilterSetParamsColorPrimaries", u"Color primaries", "SetParamsColorprimaries",
        kSetPrimariesRows),
    popup(u"Convert_FilterSetParamsColorTransfer", u"Color transfer", "SetParamsColorTransfer", kSetTransferRows),
    popup(u"Convert_FilterSetParamsColorspace", u"Colorspace", "SetParamsColorspace", kSetSpaceRows),
    popup(u"Convert_FilterSetParamsChromeLocation", u"Chroma location", "SetParamsChromeLocation", kSetChromaRows),
    popup(u"Convert_FilterSetParamsAlphaMode", u"Alpha mode", "SetParamsAlphaMode", kAlphaModeRows),
};

// Video noise (0), photosensitivity (8), DC shift (23).
constexpr PageRow kNoiseRows[] {
    slider(u"Convert_FiltertNoiseAllSeed", u"Set Noise Seed", "NoiseAllSeed", 0, 300000, 0),
    slider(u"Convert_FiltertNoiseAllStrength", u"Set Noise Strength", "NoiseAllStrength", 0, 100, 0),
    check(u"Convert_FiltertNoiseAveraged", u"Averaged temporal noise (smoother)", "NoiseAveraged"),
    check(u"Convert_FiltertNoiseMix", u"Mix random noise with a (semi)regular pattern", "NoiseMix"),
    check(u"Convert_FiltertNoiseTemp", u"Temporal noise (noise pattern changes between frames)", "NoiseTemp"),
    check(u"Convert_FiltertNoiseUniform", u"Uniform noise (gaussian otherwise)", "NoiseUniform"),
};

constexpr PageRow kPhotosensitivityRows[] {
    rangedSlider(u"Convert_FilterPhotosensitivityFrames", u"Frames to use when filtering", "photosensitivityFrames", 0),
    rangedSlider(
        u"Convert_FilterPhotosensitivityThreshold", u"Detection threshold factor", "photosensitivityTreshold", 0, 100),
    slider(
        u"Convert_FilterPhotosensitivitySkip", u"Skip Pixels when sampling frames", "photosensitivitySkip", 1, 1024, 1),
};

constexpr PageRow kDcShiftRows[] {
    centred(u"Convert_FilterADCShift", u"DC shift", "ADCShift", 200, 100),
    slider(u"Convert_FilterADCLimiter", u"Limiter gain ", "ADCLimiter", 0, 100, 5, 100),
};

void loadZimgNotes(const FilterLoadContext& context) { context.window.showZimgNotes(); }
constexpr LoadStatement kZscaleLoad[] { { .special = &FilterPageRows::loadRowsOf<kZscaleRows> },
    { .special = &loadZimgNotes } };

} // namespace

const FilterPage WindowFilterSettings::kPageVideoNoise { kNoiseRows, FilterPageRows::kLoadRows<kNoiseRows> };
const FilterPage WindowFilterSettings::kPagePhotosensitivity { kPhotosensitivityRows, FilterPageRows::kLoadRows<kPhotosensitivityRows> };
const FilterPage WindowFilterSettings::kPageDcShift { kDcShiftRows, FilterPageRows::kLoadRows<kDcShiftRows> };
const FilterPage WindowFilterSettings::kPageMpDecimate { kMpDecimateRows, FilterPageRows::kLoadRows<kMpDecimateRows> };
const FilterPage WindowFilterSettings::kPageBlockMatchingDenoiser { kBm3dRows, FilterPageRows::kLoadRows<kBm3dRows> };
const FilterPage WindowFilterSettings::kPageConvert360Video { kV360Rows, FilterPageRows::kLoadRows<kV360Rows> };
const FilterPage WindowFilterSettings::kPageZscale { kZscaleRows, kZscaleLoad };
const FilterPage WindowFilterSettings::kPageDecimate { kDecimateRows, FilterPageRows::kLoadRows<kDecimateRows> };
const FilterPage WindowFilterSettings::kPageTelecine2 { kTelecineRows, FilterPageRows::kLoadRows<kTelecineRows> };
const FilterPage WindowFilterSettings::kPageFps { kFpsRows, FilterPageRows::kLoadRows<kFpsRows> };
const FilterPage WindowFilterSettings::kPageNegate { kNegateRowsOfPage, FilterPageRows::kLoadRows<kNegateRowsOfPage> };
const FilterPage WindowFilterSettings::kPageSetParams { kSetParamsRows, FilterPageRows::kLoadRows<kSetParamsRows> };


void WindowFilterSettings::wirePagesE()
{
    control<Label>(QStringLiteral("Convert_FilterZscaleZimgNote"))->setVisible(false);
    control<TextField>(QStringLiteral("Convert_FilterToneMapWidth"))->setMask(QString::fromUtf16(kEightDigits));
    control<TextField>(QStringLiteral("Convert_FilterToneMapHeight"))->setMask(QString::fromUtf16(kEightDigits));
}


void FilterPageRows::loadRows(std::span<const PageRow> rows, const FilterLoadContext& context)
{
    for (const PageRow& row : rows) {
        if (row.field.isSet() && !row.shownOnly)
            context.window.loadRow(row, SectionFields::get(context.item, row.field, context.filterIndex));
    }
}
