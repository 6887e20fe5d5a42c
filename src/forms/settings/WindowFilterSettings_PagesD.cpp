// The filter pages of colour space, reverse, timestamps, pixel format and
// field, deblock, black frames, NL-means, normalize, tone map, deflicker,
// vibrance, pad frames, vague denoiser, bwdif, remove grain, NNEDI, audio
// delay, loudness, declick and exciter.

#include "forms/settings/WindowFilterSettings.h"

#include "core/TextRules.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "model/batchObject.h"
#include "forms/settings/FilterPageRows.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QDir>

using namespace FilterPageRows;

namespace {

// Colour space (67).
constexpr const char16_t* kAllPropertiesRows[] { u"Specify Manually", u"BT.470M", u"BT.470BG", u"BT.601-6 525",
    u"BT.601-6 625", u"BT.709", u"SMPTE-170M", u"SMPTE-240M", u"BT.2020" };
constexpr const char16_t* kMatrixRows[] { u"BT.709", u"FCC", u"BT.470BG or BT.601-6 625",
    u"SMPTE-170M or BT.601-6 525", u"SMPTE-240M", u"YCgCo", u"BT.2020 with non-constant luminance" };
constexpr const char16_t* kTransferRows[] { u"BT.709", u"BT.470M", u"BT.470BG", u"Constant gamma of 2.2",
    u"Constant gamma of 2.8", u"SMPTE-170M, BT.601-6 625 or BT.601-6 525", u"SMPTE-240M", u"SRGB", u"iec61966-2-1",
    u"iec61966-2-4", u"xvycc", u"BT.2020 for 10-bits content", u"BT.2020 for 12-bits content" };
constexpr const char16_t* kPrimariesRows[] { u"BT.709", u"BT.470M", u"BT.470BG or BT.601-6 625",
    u"SMPTE-170M or BT.601-6 525", u"SMPTE-240M", u"Film", u"SMPTE-431", u"SMPTE-432", u"BT.2020" };
constexpr const char16_t* kRangeRows[] { u"TV (restricted) range", u"MPEG (restricted) range", u"PC (full) range",
    u"JPEG (full) range" };
constexpr const char16_t* kFormatRows[] { u"Disable", u"YUV 4:2:0 planar 8-bits", u"YUV 4:2:0 planar 10-bits",
    u"YUV 4:2:0 planar 12-bits", u"YUV 4:2:2 planar 8-bits", u"YUV 4:2:2 planar 10-bits", u"YUV 4:2:2 planar 12-bits",
    u"YUV 4:4:4 planar 8-bits", u"YUV 4:4:4 planar 10-bits", u"YUV 4:4:4 planar 12-bits" };
constexpr const char16_t* kDitherRows[] { u"No dithering", u"Floyd-Steinberg dithering" };
constexpr const char16_t* kWhitepointRows[] { u"Identity whitepoint adaptation (i.e. no whitepoint adaptation)",
    u"Bradford whitepoint adaptation", u"von Kries whitepoint adaptation" };

constexpr PageRow kColourSpaceRows[] {
    handled(popup(u"Convert_FilterColorSpaceInAll", u"Specify all input color properties", "ColorSpaceInAll",
                kAllPropertiesRows, 1),
        "Convert_FilterColorSpaceInAll_Change"),
    handled(popup(u"Convert_FilterColorSpaceOutAll", u"Specify all output color properties", "ColorSpaceOutAll",
                kAllPropertiesRows, 1),
        "Convert_FilterColorSpaceOutAll_Change"),
    withLineAbove(popup(u"Convert_FilterColorspaceInputColorSpace", u"Specify input colorspace",
        "ColorspaceInputColorSpace", kMatrixRows)),
    popup(u"Convert_FilterColorSpaceInputtransfer", u"Specify input transfer characteristics",
        "ColorSpaceInputtransfer", kTransferRows),
    popup(u"Convert_FilterColorSpaceInPrimaries", u"Specify input color primaries", "ColorSpaceInPrimaries",
        kPrimariesRows),
    popup(u"Convert_FilterColorSpaceInRange", u"Specify input color range", "ColorSpaceInRange", kRangeRows),
    withLineAbove(popup(u"Convert_FilterColorspaceOuputColorSpace", u"Specify output colorspace",
        "ColorspaceOutputColorSpace", kMatrixRows)),
    popup(u"Convert_FilterColorSpaceOutputtransfer", u"Specify output transfer characteristics",
        "ColorSpaceoutputtransfer", kTransferRows),
    popup(u"Convert_FilterColorSpaceOutputPrimaries", u"Specify output color primaries", "ColorSpaceOutPrimaries",
        kPrimariesRows),
    popup(u"Convert_FilterColorSpaceOutputRange", u"Specify output color range", "ColorSpaceOutRange", kRangeRows),
    withLineAbove(popup(u"Convert_FilterColorSpaceOutputFormat", u"Specify output color format",
        "ColorSpaceOutFormat", kFormatRows)),
    { .control = u"Convert_FilterColorSpaceFast", .kind = RowKind::CheckBox,
        .caption = u"Do a fast conversion, which skips gamma/primary correction", .field = field("ColorSpaceFast"),
        .place = RowPlace::Wide },
    popup(u"Convert_FilterColorSpaceDither", u"Dithering mode", "ColorSpaceDither", kDitherRows),
    popup(u"Convert_FilterColorSpaceWPadapt", u"Whitepoint adaptation mode", "ColorSpaceWPadapt", kWhitepointRows),
};

// Reverse, timestamps, pixel format, field (68 to 72).
constexpr PageRow kVideoReverseRows[] { check(u"Convert_FilterVideoReverse", u"Reverse Video", "VideoReverse") };
constexpr PageRow kAudioReverseRows[] { check(u"Convert_FilterAudioReverse", u"Reverse Audio", "AudioReverse") };

constexpr const char16_t* kTimestampRows[] { u"0.25*PTS  [Time Lapse x4]", u"2.0*PTS  [Slow down x2]",
    u"N/(25*TB)  [Fixed rate of 25 FPS]", u"PTS-STARTPTS " };
constexpr PageRow kSetAudioPtsRows[] {
    combo(u"Convert_FilterASetPTSValue", u"PTS Expression", "aSetPTSValue", kTimestampRows) };

// Row 19 offers YUYV422, the packed 4:2:2 format beside UYVY422.
constexpr const char16_t* kPixelFormatRows[] { u"YUV410p", u"YUV411p", u"YUV420p", u"YUV422p", u"YUV422p10le",
    u"YUV440p ", u"YUV444p", u"YUV444p10le", u"RGB24", u"BGR24", u"RGB48le", u"BGR48le", u"Gray", u"Monow", u"Monob",
    u"YUVJ420p", u"YUVJ422p", u"YUVJ444p", u"UYVY422", u"YUYV422", u"ARGB", u"RGBA", u"ABGR", u"BGRA", u"YUVA420p",
    u"YUV420p16le", u"YUV420p16be", u"YUV422p16le", u"YUV422p16be", u"YUV444p16le", u"YUV444p16be", u"YUV420p9be",
    u"YUV420p9le", u"YUV422p9be", u"YUV422p9le", u"YUV444p9be", u"YUV444p9le", u"YUVA420p9be", u"YUVA420p9le",
    u"YUVA422p9be", u"YUVA422p9le", u"YUVA444p9be", u"YUVA444p9le", u"YUVA420p10be", u"YUVA420p10le", u"YUVA422p10be",
    u"YUVA422p10le", u"YUVA444p10be", u"YUVA444p10le", u"YUVA420p16be", u"YUVA420p16le", u"YUVA422p16be",
    u"YUVA422p16le", u"YUVA444p16be", u"YUVA444p16le", u"RGB565be", u"RGB565le", u"RGB555be", u"RGB555le",
    u"BGR565be", u"BGR565le", u"BGR555be", u"BGR555le", u"RGB444le", u"RGB444be", u"BGR444le", u"BGR444be",
    u"RGBA64be", u"RGBA64le", u"BGRA64be", u"BGRA64le ", u"XYZ12le", u"XYZ12be" };
constexpr PageRow kPixelFormatRowsOfPage[] {
    popup(u"Convert_FilterFormat", u"Pixel Format", "FormatPixelFormat", kPixelFormatRows, 1) };

constexpr const char16_t* kFieldRows[] { u"Top", u"Bottom" };
constexpr PageRow kExtractFieldRows[] { popup(u"Convert_FilterField", u"Field Extract", "Field", kFieldRows, 1) };

// Deblock (73).
constexpr const char16_t* kDeblockTypeRows[] { u"Weak", u"Strong" };
constexpr PageRow kDeblockRows[] {
    popup(u"Convert_FilterdeBlockFilterType", u"Filter Type", "deblockfiltertype", kDeblockTypeRows),
    slider(u"Convert_FilterdeBlockBlockSize", u"Size of Block", "deblockBlockSize", 4, 512, 8),
    slider(u"Convert_FilterdeBlockAlphaThreshold", u"Alpha Threshold", "deblockAlphaThreshold", 0, 1000, 98, 1000),
    slider(u"Convert_FilterdeBlockBetaThreshold", u"Beta Threshold", "deblockBetaThreshold", 0, 1000, 5, 1000),
    slider(u"Convert_FilterdeBlockGammaThreshold", u"Gamma Threshold", "deblockGammaThreshold", 0, 1000, 5, 1000),
    slider(u"Convert_FilterdeBlockDeltaThreshold", u"Delta Threshold", "deblockDeltaThreshold", 0, 1000, 5, 1000),
};

// Black frames (74): ffmpeg's blackdetect takes a pixel threshold from 0 to 1.
constexpr const char16_t* kBlackModeRows[] { u"Remove Start and End black frames", u"Remove Start black frames Only",
    u"Remove End black frames Only" };
constexpr PageRow kBlackDetectRows[] {
    popup(u"Convert_FilterBlackDetectMode", u"Mode", "blackdetectMode", kBlackModeRows),
    slider(u"Convert_FilterBlackDetectPixThreshold", u"Black Pixel Threshold", "BlackDetectPixThreshold", 0, 100, 0,
        100),
    slider(u"Convert_FilterBlackDetectPicThreshold", u"Black Picture Threshold", "BlackDetectPicThreshold", 0, 100, 0,
        100),
    slider(u"Convert_FilterBlackDetectFrameCount", u"Frames to Scan", "BlackDetectFramesCount", 0, 1000, 150),
};

// NL-means (75) and normalize (76).
constexpr PageRow kNlMeansRows[] {
    slider(u"Convert_FilterNLmeansDenoising", u"Denoising strength", "NLMeansDenoising", 1, 30, 1),
    slider(u"Convert_FilterNLmeansPatchsize", u"Patch size", "NLMeansPatchsize", 0, 99, 7),
    slider(u"Convert_FilterNLmeansResearchsize", u"Research size", "NLMeansResearchsize", 0, 99, 15),
};

constexpr PageRow kNormalizeRows[] {
    slider(u"Convert_FilterNormalizeSmoothing", u"Frames to use for smoothing", "NormalizeSmoothing", 0, 100, 0),
    slider(u"Convert_FilterNormalizeIndependence", u"Independence Ratio", "NormalizeRatio", 0, 100, 0, 100),
    slider(u"Convert_FilterNormalizeStrength", u"Strength", "NormalizeStrength", 0, 100, 0, 100),
};

// Tone map (7), deflicker (6), vibrance (5).
constexpr const char16_t* kToneMapRows[] { u"None", u"Clip", u"Linear", u"Gamma", u"Reinhard", u"Hable",
    u"Mobius" };
constexpr PageRow kToneMapPageRows[] {
    note(u"Convert_FilterToneMapZimgNote", WindowFilterSettings::kNoZimgNote),
    popup(u"Convert_FilterToneMapType", u"Tone map algorithm", "TonemapType", kToneMapRows),
    rangedSlider(u"Convert_FilterToneMapTune", u"Tune mapping algorithm", "TonemapTune", 0, 100),
    slider(u"Convert_FilterToneMapDesaturation", u"Desaturation", "TonemapDesaturation", 0, 1000, 200, 100),
    slider(u"Convert_FilterToneMapPeak", u"Override signal peak", "TonemapPeak", 0, 1000, 100, 100),
};

constexpr const char16_t* kAveragingRows[] { u"Arithmetic mean", u"Geometric mean", u"Harmonic mean",
    u"Quadratic mean", u"Cubic mean", u"Power mean", u"Median" };
constexpr PageRow kDeflickerRows[] {
    slider(u"Convert_FilterDeflickerSize", u"Size map algorithm", "DeflickerSize", 2, 129, 5),
    popup(u"Convert_FilterDeflickerMode", u"Averaging mode", "DeflickerMode", kAveragingRows),
};

constexpr PageRow kVibranceRows[] {
    centred(u"Convert_FilterVibranceIntensity", u"Strength", "vibranceIntencity", 400, 100),
    centred(u"Convert_FilterVibrancerbal", u"Red Balance", "vibrancerbal", 2000, 100),
    centred(u"Convert_FilterVibrancegbal", u"Green Balance", "vibrancegbal", 2000, 100),
    centred(u"Convert_FilterVibrancebbal", u"Blue Balance", "vibrancebbal", 2000, 100),
    check(u"Convert_FilterVibranceAlternate", u"Alternate colors", "VibranceAlternate"),
};

// Pad frames (4).
constexpr const char16_t* kFrameKindRows[] { u"Add", u"Clone" };
constexpr PageRow kPadFramesRows[] {
    slider(u"Convert_FiltertPadStartFrames", u"Number of delay frames at start", "tPadStartFrames", 0, 10000, 0),
    popup(u"Convert_FiltertPadKindFramesStart", u"Kind of frames to start", "tPadKindFramesStart", kFrameKindRows),
    slider(u"Convert_FiltertPadEndFrames", u"Number of delay frames at end", "tPadEndFrames", 0, 10000, 0),
    popup(u"Convert_FiltertPadKindFramesEnd", u"Kind of frames to end", "tPadKindFramesEnd", kFrameKindRows),
    { .control = u"Convert_FiltertpadColor", .kind = RowKind::Colour, .caption = u"Color of the padded area",
        .field = field("tPadColor") },
    handled(check(u"Convert_FiltertPadAutoAudio", u"Auto Pad Audio streams", "tPadAutoPadAudio"),
        "Convert_FiltertPadAutoAudio_ValueChanged"),
    note(u"Convert_FiltertPadAutoAudioNote", WindowFilterSettings::kNoFrameRateNote),
};

// Vague denoiser (3), bwdif (2), remove grain (1).
constexpr const char16_t* kThresholdingRows[] { u"Hard", u"Soft", u"Garrote" };
constexpr const char16_t* kPlanesRows[] { u"Everything", u"Only Luma", u"Only Chroma" };
constexpr PageRow kVagueDenoiserRows[] {
    slider(u"Convert_FiltertVaguedenoiserThreshold", u"Threshold", "VaguedenoiserThreshold", 0, 40, 2),
    popup(u"Convert_FiltertVaguedenoiserMethode", u"Filtering Method", "VaguedenoiserMethode", kThresholdingRows),
    slider(u"Convert_FiltertVaguedenoiserNsteps", u"Nsteps", "VaguedenoiserNsteps", 1, 32, 6),
    slider(u"Convert_FiltertVaguedenoiserPercent", u"Partial of full denoising", "VaguedenoiserPercent", 0, 100, 85),
    popup(u"Convert_FiltertVaguedenoiserPlanes", u"List of the planes to process", "VaguedenoiserPlanes",
        kPlanesRows),
};

constexpr const char16_t* kBwdifModeRows[] { u"Output one frame for each frame", u"Output one frame for each field" };
constexpr const char16_t* kBwdifParityRows[] { u"Assume the top field is first", u"Assume the bottom field is first",
    u"Enable automatic detection of field parity" };
constexpr const char16_t* kBwdifDeintRows[] { u"Deinterlace all frames",
    u"Only deinterlace frames marked as interlaced" };
constexpr PageRow kBwdifRows[] {
    popup(u"Convert_FilterbwdifMode", u"Interlacing Mode to Adopt", "bwdifMode", kBwdifModeRows),
    popup(u"Convert_FilterbwdifParity", u"Picture Field Parity", "bwdifParity", kBwdifParityRows),
    popup(u"Convert_FilterbwdifDeint", u"Specify frames to deinterlace", "bwdifdeint", kBwdifDeintRows),
};

constexpr const char16_t* kRemoveGrainRows[] { u"Leave input plane unchanged",
    u"Clips the pixel with the minimum and maximum of the 8 neighbour pixels",
    u"Clips the pixel with the second minimum and maximum of the 8 neighbour pixels",
    u"Clips the pixel with the third minimum and maximum of the 8 neighbour pixels",
    u"Clips the pixel with the fourth minimum and maximum of the 8 neighbour pixels. This is equivalent to a median "
    u"filter",
    u"Line-sensitive clipping giving the minimal change", u"Line-sensitive clipping, intermediate",
    u"Line-sensitive clipping, intermediate", u"Line-sensitive clipping, intermediate",
    u"Line-sensitive clipping on a line where the neighbours pixels are the closest",
    u"Replaces the target pixel with the closest neighbour", u"Horizontal and vertical kernel blur",
    u"Same as mode 11",
    u"Bob mode, interpolates top field from the line where the neighbours pixels are the closest",
    u"Bob mode, interpolates bottom field from the line where the neighbours pixels are the closest",
    u"Bob mode, interpolates top field. Same as 13 but with a more complicated interpolation formula",
    u"Bob mode, interpolates bottom field. Same as 14 but with a more complicated interpolation formula",
    u"Clips the pixel with the minimum and maximum of respectively the maximum and minimum of each pair of opposite "
    u"neighbour pixels",
    u"Line-sensitive clipping using opposite neighbours whose greatest distance from the current pixel is minimal",
    u"Replaces the pixel with the average of its 8 neighbours",
    u"Averages the 9 pixels ([1 1 1] horizontal and vertical blur)",
    u"Clips pixels using the averages of opposite neighbour", u"Same as mode 21 but simpler and faster",
    u"Small edge and halo removal, but reputed useless" };
constexpr PageRow kRemoveGrainPageRows[] {
    popup(u"Convert_FilterRemovegrainMode1", u"Mode for the first plane", "removegrainMode1", kRemoveGrainRows),
    popup(u"Convert_FilterRemovegrainMode2", u"Mode for the second plane", "removegrainMode2", kRemoveGrainRows),
    popup(u"Convert_FilterRemovegrainMode3", u"Mode for the third plane", "removegrainMode3", kRemoveGrainRows),
    popup(u"Convert_FilterRemovegrainMode4", u"Mode for the fourth plane", "removegrainMode4", kRemoveGrainRows),
};

// NNEDI (77).
constexpr const char16_t* kNnediDeintRows[] { u"All", u"Interlaced" };
constexpr const char16_t* kNnediFieldRows[] { u"Use frame flags, both fields", u"Use frame flags, single field",
    u"Use top field only", u"Use bottom field only", u"Use both fields, top first", u"Use both fields, bottom first" };
constexpr const char16_t* kNnediSizeRows[] { u"s8x6", u"s16x6", u"s32x6", u"s48x6", u"s8x4", u"s16x4", u"s32x4" };
constexpr const char16_t* kNnediNeuronRows[] { u"n16", u"n32", u"n64", u"n128", u"n256" };
constexpr const char16_t* kNnediQualityRows[] { u"Fast", u"Slow" };
constexpr const char16_t* kNnediWeightRows[] { u"Weights trained to minimize absolute error",
    u"Weights trained to minimize squared error" };
constexpr const char16_t* kNnediPrescreenerRows[] { u"None", u"Original", u"New" };
constexpr PageRow kNnediRows[] {
    { .control = u"PushButton1", .kind = RowKind::Button, .caption = u"Weights File",
        .handler = "PushButton1_Pressed" },
    { .control = u"Convert_FilterNnediWeightsFileText", .kind = RowKind::Text, .shownOnly = true,
        .help = u"Mandatory option, without binary file filter can not work.\n\n"
                u"https://github.com/dubhater/vapoursynth-nnedi3/raw/master/src/nnedi3_weights.bin",
        .place = RowPlace::Beside },
    popup(u"Convert_FilterNnediDeint", u"Frames to Deinterlace", "NnediDeint", kNnediDeintRows),
    popup(u"Convert_FilterNnediField", u"Mode of Operation", "NnediField", kNnediFieldRows),
    popup(u"Convert_FilterNnediNSize", u"Size of local neighborhood", "NnediNsize", kNnediSizeRows),
    popup(u"Convert_FilterNnediNNS", u"Number of Neurons", "NnediNNS", kNnediNeuronRows),
    popup(u"Convert_FilterNnediQual", u"Neural Network Predictions", "NnediQual", kNnediQualityRows),
    popup(u"Convert_FilterNnediEtype", u"Set of Weights", "NnediEtype", kNnediWeightRows),
    popup(u"Convert_FilterNnediPscrn", u"Prescreener", "NnediPscrn", kNnediPrescreenerRows),
};

// Audio delay (78).
constexpr const char16_t* kDelayHelp = u"Delays in milliseconds";
constexpr PageRow kAudioDelayRows[] {
    withHelp(text(u"Convert_FilterAdelayCh1", u"Channel 1", "ADelayCh1"), kDelayHelp),
    withHelp(text(u"Convert_FilterAdelayCh2", u"Channel 2", "ADelayCh2"), kDelayHelp),
    withHelp(text(u"Convert_FilterAdelayCh3", u"Channel 3", "ADelayCh3"), kDelayHelp),
    withHelp(text(u"Convert_FilterAdelayCh4", u"Channel 4", "ADelayCh4"), kDelayHelp),
    withHelp(text(u"Convert_FilterAdelayCh5", u"Channel 5", "ADelayCh5"), kDelayHelp),
    withHelp(text(u"Convert_FilterAdelayCh6", u"Channel 6", "ADelayCh6"), kDelayHelp),
    withHelp(text(u"Convert_FilterAdelayCh7", u"Channel 7", "ADelayCh7"), kDelayHelp),
    check(u"Convert_FilterAdelayAll", u"Use last set delay for all remaining channels", "ADelayAll"),
};

// Loudness (79, 80), declick (81), exciter (82).
constexpr const char16_t* kLufsRows[] { u"-14 LUFS", u"-16 LUFS", u"-18 LUFS", u"-23 LUFS (EBU R128)",
    u"-24 LUFS (ATSC A/85)" };
constexpr PageRow kEbuR128Rows[] { popup(u"Convert_FilterEBUR128", u"LUFS Target", "EBUR128", kLufsRows) };

constexpr const char16_t* kPassRows[] { u"Single Pass", u"Dual Pass" };
constexpr PageRow kLoudNormRows[] {
    popup(u"Convert_FilterLoudNormMode", u"Mode", "LoudNormMode", kPassRows),
    slider(u"Convert_FilterLoudNormI", u"Loudness Target", "LoudNormI", 50, 700, 160, -10),
    slider(u"Convert_FilterLoudNormLRA", u"Loudness Range Target", "LoudNormLRA", 10, 200, 110, 10),
    slider(u"Convert_FilterLoudNormTP", u"Maximum True Peak", "LoudNormTP", 0, 90, 20, -10),
    check(u"Convert_FilterLoudnormLinear", u"Normalize by linearly scaling the source audio", "LoudNormLinear"),
    check(u"Convert_FilterLoudnormDualMono", u"Treat mono input files as \"dual-mono\"", "LoudNormDualMono"),
};

constexpr PageRow kDeclickRows[] {
    slider(u"Convert_FilteradeclickWindow", u"Window size", "ADeclickWindow", 10, 100, 55),
    slider(u"Convert_FilteradeclickOverlap", u"Window overlap", "ADeclickOverlap", 50, 95, 75),
    slider(u"Convert_FilteradeclickArorder", u"Autoregression order", "ADeclickArorder", 0, 25, 2),
    slider(u"Convert_FilteradeclickThreshold", u"Threshold", "ADeclickThreshold", 1, 100, 2),
    slider(u"Convert_FilteradeclickBurst", u"Burst fusion", "ADeclickBurst", 0, 10, 2),
};

constexpr PageRow kExciterRows[] {
    slider(u"Convert_FilteraexciterLevelin", u"Input Level", "aExciterLevelin", 0, 64, 1),
    slider(u"Convert_FilteraexciterLevelOut", u"Output Level", "aExciterLevelOut", 0, 64, 1),
    slider(u"Convert_FilteraexciterAmount", u"Amount of harmonics added", "aExciterAmount", 0, 64, 1),
    rangedSlider(u"Convert_FilteraexciterDrive", u"Amount of newly created harmonics", "aExciterDrive", 85, 10),
    storedAsShown(centred(u"Convert_FilteraexciterBlend", u"Octave of newly created harmonics", "aExciterBlend", 20)),
    slider(u"Convert_FilteraexciterFreq", u"Lower frequency limit", "aExciterFreq", 200, 1200, 750),
    rangedSlider(u"Convert_FilteraexciterCeil", u"Upper frequency limit", "aExciterCeil", 1000),
};

// The loader's statements of a page: its rows in order, then what the rows
// cannot say.
void loadColourSpaceRules(const FilterLoadContext& context) { context.window.showColourSpaceGroups(); }
void loadPadAudioNote(const FilterLoadContext& context) { context.window.showPadAudioNote(context.item); }
void loadZimgNotes(const FilterLoadContext& context) { context.window.showZimgNotes(); }
// The text is always set, so that no name of an earlier filter stays.
void loadWeightsName(const FilterLoadContext& context)
{
    const FileRef& weights = context.filter.NnediWeightsFile;
    context.window.control<TextField>(QStringLiteral("Convert_FilterNnediWeightsFileText"))
        ->setText(weights.isAbsent() ? QString() : weights.name());
}
constexpr LoadStatement kColourSpaceLoad[] { { .special = &FilterPageRows::loadRowsOf<kColourSpaceRows> },
    { .special = &loadColourSpaceRules } };
constexpr LoadStatement kToneMapLoad[] { { .special = &FilterPageRows::loadRowsOf<kToneMapPageRows> },
    { .special = &loadZimgNotes } };
constexpr LoadStatement kPadFramesLoad[] { { .special = &FilterPageRows::loadRowsOf<kPadFramesRows> },
    { .special = &loadPadAudioNote } };
constexpr LoadStatement kNnediLoad[] { { .special = &loadWeightsName },
    { .special = &FilterPageRows::loadRowsOf<kNnediRows> } };

} // namespace

const FilterPage WindowFilterSettings::kPageColorSpace { kColourSpaceRows, kColourSpaceLoad };
const FilterPage WindowFilterSettings::kPageVideoReverse { kVideoReverseRows, FilterPageRows::kLoadRows<kVideoReverseRows> };
const FilterPage WindowFilterSettings::kPageAudioReverse { kAudioReverseRows, FilterPageRows::kLoadRows<kAudioReverseRows> };
const FilterPage WindowFilterSettings::kPageSetAudioPts { kSetAudioPtsRows, FilterPageRows::kLoadRows<kSetAudioPtsRows> };
const FilterPage WindowFilterSettings::kPagePixelFormat { kPixelFormatRowsOfPage, FilterPageRows::kLoadRows<kPixelFormatRowsOfPage> };
const FilterPage WindowFilterSettings::kPageExtractField { kExtractFieldRows, FilterPageRows::kLoadRows<kExtractFieldRows> };
const FilterPage WindowFilterSettings::kPageDeblock { kDeblockRows, FilterPageRows::kLoadRows<kDeblockRows> };
const FilterPage WindowFilterSettings::kPageBlackframeDetection { kBlackDetectRows, FilterPageRows::kLoadRows<kBlackDetectRows> };
const FilterPage WindowFilterSettings::kPageDenoiseNLMeans { kNlMeansRows, FilterPageRows::kLoadRows<kNlMeansRows> };
const FilterPage WindowFilterSettings::kPageNormalize { kNormalizeRows, FilterPageRows::kLoadRows<kNormalizeRows> };
const FilterPage WindowFilterSettings::kPageTonemap { kToneMapPageRows, kToneMapLoad };
const FilterPage WindowFilterSettings::kPageDeflicker { kDeflickerRows, FilterPageRows::kLoadRows<kDeflickerRows> };
const FilterPage WindowFilterSettings::kPageVibrance { kVibranceRows, FilterPageRows::kLoadRows<kVibranceRows> };
const FilterPage WindowFilterSettings::kPagePadFrames { kPadFramesRows, kPadFramesLoad };
const FilterPage WindowFilterSettings::kPageVaguedenoiser { kVagueDenoiserRows, FilterPageRows::kLoadRows<kVagueDenoiserRows> };
const FilterPage WindowFilterSettings::kPageBobWeaverDeinterlacing { kBwdifRows, FilterPageRows::kLoadRows<kBwdifRows> };
const FilterPage WindowFilterSettings::kPageRemoveGrain { kRemoveGrainPageRows, FilterPageRows::kLoadRows<kRemoveGrainPageRows> };
const FilterPage WindowFilterSettings::kPageDeinterlaceNeuralNetwork { kNnediRows, kNnediLoad };
const FilterPage WindowFilterSettings::kPageAudioDelay { kAudioDelayRows, FilterPageRows::kLoadRows<kAudioDelayRows> };
const FilterPage WindowFilterSettings::kPageEbuR128 { kEbuR128Rows, FilterPageRows::kLoadRows<kEbuR128Rows> };
const FilterPage WindowFilterSettings::kPageLoudnessNormalization { kLoudNormRows, FilterPageRows::kLoadRows<kLoudNormRows> };
const FilterPage WindowFilterSettings::kPageDeclick { kDeclickRows, FilterPageRows::kLoadRows<kDeclickRows> };
const FilterPage WindowFilterSettings::kPageExciter { kExciterRows, FilterPageRows::kLoadRows<kExciterRows> };


namespace {

const QString kInAll = QStringLiteral("Convert_FilterColorSpaceInAll");
const QString kOutAll = QStringLiteral("Convert_FilterColorSpaceOutAll");
const QStringList kInputGroup { QStringLiteral("Convert_FilterColorspaceInputColorSpace"),
    QStringLiteral("Convert_FilterColorSpaceInputtransfer"), QStringLiteral("Convert_FilterColorSpaceInPrimaries"),
    QStringLiteral("Convert_FilterColorSpaceInRange") };
const QStringList kOutputGroup { QStringLiteral("Convert_FilterColorspaceOuputColorSpace"),
    QStringLiteral("Convert_FilterColorSpaceOutputtransfer"), QStringLiteral("Convert_FilterColorSpaceOutputPrimaries"),
    QStringLiteral("Convert_FilterColorSpaceOutputRange"), QStringLiteral("Convert_FilterColorSpaceOutputFormat") };
const QString kWeightsText = QStringLiteral("Convert_FilterNnediWeightsFileText");
const QString kPadColour = QStringLiteral("Convert_FiltertpadColor");
const QString kPadAutoAudio = QStringLiteral("Convert_FiltertPadAutoAudio");

} // namespace

void WindowFilterSettings::wirePagesD()
{
    control<TextField>(kWeightsText)->setReadOnly(true);
    for (int channel = 1; channel <= 7; ++channel)
        control<TextField>(QStringLiteral("Convert_FilterAdelayCh%1").arg(channel))->setMask(QString::fromUtf16(kEightDigits));
    control<Control>(kInAll)->setChangeHandler([this] { Convert_FilterColorSpaceInAll_Change(); });
    control<Control>(kOutAll)->setChangeHandler([this] { Convert_FilterColorSpaceOutAll_Change(); });
    control<ColourSwatch>(kPadColour)->setChangeHandler([this] { Convert_FiltertpadColor_MouseUp(); });
    control<Control>(kPadAutoAudio)->setChangeHandler([this] { Convert_FiltertPadAutoAudio_ValueChanged(); });
    control<Control>(QStringLiteral("PushButton1"))->setChangeHandler([this] { PushButton1_Pressed(); });
    control<Label>(QStringLiteral("Convert_FilterToneMapZimgNote"))->setVisible(false);
    control<Label>(QStringLiteral("Convert_FiltertPadAutoAudioNote"))->setVisible(false);
}

// Row 0 ("Specify Manually") lets the group's own popups speak; a standard
// row speaks for the whole group, and the popups keep their rows for a
// return to row 0. The output format belongs to the output group here,
// although the filter writes it whatever the row.
void WindowFilterSettings::showColourSpaceGroups()
{
    const bool manualIn = control<PopupMenu>(kInAll)->SelectedRowIndex() < 1;
    for (const QString& name : kInputGroup)
        control<Control>(name)->setEnabled(manualIn);
    const bool manualOut = control<PopupMenu>(kOutAll)->SelectedRowIndex() < 1;
    for (const QString& name : kOutputGroup)
        control<Control>(name)->setEnabled(manualOut);
}

void WindowFilterSettings::Convert_FilterColorSpaceInAll_Change()
{
    showColourSpaceGroups();
    if (!Properties::dontChange)
        storeField(field("ColorSpaceInAll"), Integer(control<PopupMenu>(kInAll)->SelectedRowIndex()));
}

void WindowFilterSettings::Convert_FilterColorSpaceOutAll_Change()
{
    showColourSpaceGroups();
    if (!Properties::dontChange)
        storeField(field("ColorSpaceOutAll"), Integer(control<PopupMenu>(kOutAll)->SelectedRowIndex()));
}

void WindowFilterSettings::Convert_FiltertpadColor_MouseUp()
{
    auto* swatch = control<ColourSwatch>(kPadColour);
    const std::optional<QColor> chosen = DialogService::current().chooseColour(
        QStringLiteral("Choose a color"), QColor::fromRgb(QRgb(swatch->FillColor().rgb)));
    if (chosen)
        swatch->setFillColor(Colour { quint32(chosen->rgb()) & 0xFFFFFFu });
    // A cancel stores the swatch's colour again.
    if (!Properties::dontChange)
        storeField(field("tPadColor"), QVariant::fromValue(swatch->FillColor()));
}

// The audio delay of the added frames is their count over the source's frame
// rate; a source without one gets no delay, and the page says so.
void WindowFilterSettings::showPadAudioNote(const batchObject& item)
{
    const bool noRate = TextRules::numberValue(item.VideoFPS) <= 0;
    control<Label>(QStringLiteral("Convert_FiltertPadAutoAudioNote"))
        ->setVisible(noRate && control<CheckBox>(kPadAutoAudio)->value());
}

void WindowFilterSettings::Convert_FiltertPadAutoAudio_ValueChanged()
{
    if (const BatchItem item = Functions::selectedItem())
        showPadAudioNote(*item);
    if (!Properties::dontChange)
        storeField(field("tPadAutoPadAudio"), control<CheckBox>(kPadAutoAudio)->value());
}

void WindowFilterSettings::PushButton1_Pressed()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = QStringLiteral("Select a Weights Binary File");
    request.initialFolder = Paths::desktopFolder();
    request.extensions = { QStringLiteral("bin") };
    const QString path = DialogService::chooseFile(request);
    if (path.isEmpty())
        return;
    // The chosen file is stored whatever Properties::dontChange says: only a
    // click gets here.
    const FileRef file(path);
    if (storeField(field("NnediWeightsFile"), QVariant::fromValue(file)))
        control<TextField>(kWeightsText)->setText(file.name());
}


void WindowFilterSettings::showZimgNotes()
{
    control<Label>(QStringLiteral("Convert_FilterToneMapZimgNote"))->setVisible(!Properties::zscalesupport);
    control<Label>(QStringLiteral("Convert_FilterZscaleZimgNote"))->setVisible(!Properties::zscalesupport);
}

