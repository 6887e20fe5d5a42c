// The "X265 Options" page of the advanced settings window (container page 7):
// the x265 encoder.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/MasteringDisplay.h"
#include "core/TextRules.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "forms/settings/advanced/ProfilePixelFormat.h"
#include "model/AdvancedObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace {

constexpr const char16_t* kProfileRows[] { u"Disable", u"Main", u"Main-Intra", u"Mainstillpicture", u"Main444-8",
    u"Main444-Intra", u"Main444-Stillpicture", u"Main10", u"Main10-Intra", u"Main422-10", u"Main422-10-Intra",
    u"Main444-10", u"Main444-10-Intra", u"Main12", u"Main12-Intra", u"Main422-12", u"Main422-12-Intra",
    u"Main444-12", u"Main444-12-Intra" };
constexpr const char16_t* kPresetRows[] { u"Disable", u"Utra Fast", u"Super Fast", u"Very Fast", u"Faster", u"Fast",
    u"Medium", u"Slow", u"Slower", u"Very Slow", u"Placebo" };
constexpr const char16_t* kTuneRows[] { u"Disable", u"PSNR", u"SSIM", u"Grain", u"Fast decode", u"Zero latency",
    u"Animation" };
constexpr const char16_t* kLevelRows[] { u"Disable", u"1", u"2", u"2.1", u"3", u"3.1", u"4", u"4.1", u"5", u"5.1",
    u"5.2", u"6", u"6.1", u"6.2", u"8.5" };
constexpr const char16_t* kCuSizeRows[] { u"Disable", u"64", u"32", u"16" };
constexpr const char16_t* kMinCuSizeRows[] { u"Disable", u"64", u"32", u"16", u"8" };
constexpr const char16_t* kDepthRows[] { u"Default", u"1", u"2", u"3", u"4" };
constexpr const char16_t* kRdoqRows[] { u"Default", u"Disable", u"Rate-Distortion cost is not considered in quant",
    u"Rate-Distortion cost is used to find optimal rounding values for each level",
    u"Rate-distortion cost is used to make decimate decisions on each 4x4 coding group" };
constexpr const char16_t* kBAdaptRows[] { u"None", u"Fast", u"Full (Trellis) " };
constexpr const char16_t* kSearchRows[] { u"DIA", u"HEX", u"UMH", u"STAR", u"FULL" };
constexpr const char16_t* kSubpixelRows[] { u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7" };
constexpr const char16_t* kMergeRows[] { u"1", u"2", u"3", u"4", u"5" };
constexpr const char16_t* kReferenceRows[] { u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11",
    u"12", u"13", u"14", u"15", u"16" };
constexpr const char16_t* kAqModeRows[] { u"Disabled", u"Enabled", u"Enabled with auto-variance",
    u"Enabled with auto-variance and bias to dark scenes", u"Enabled with auto-variance and edge information" };
constexpr const char16_t* kInterlaceRows[] { u"Progressive Pictures (default)", u"Top Field First",
    u"Bottom Field First" };
constexpr const char16_t* kRdoRows[] { u"SA8D mode and split decisions, intra w/ source pixels",
    u"Recon generated (better intra), RDO merge/skip selection", u"RDO splits and merge/skip selection",
    u"RDO mode and split decisions, chroma residual used for SA8D (default)", u"Adds RDO prediction decisions" };
constexpr const char16_t* kTuSizeRows[] { u"32", u"16", u"8", u"4" };
constexpr const char16_t* kRdPenaltyRows[] { u"Disabled", u"RD-penalty", u"Maximum" };
constexpr const char16_t* kLimitRefsRows[] { u"Disable", u"Ref_Limit_Depth", u"Ref_Limit_CU",
    u"Ref_Limit_Depth & REF_Limit_CU" };
// Row k stands for the offset k - 6.
constexpr const char16_t* kDeblockRows[] { u"-6", u"-5", u"-4", u"-3", u"-2", u"-1", u"0", u"1", u"2", u"3", u"4",
    u"5", u"6" };
constexpr const char16_t* kDolbyVisionRows[] { u"Disabled", u"5.0", u"8.1", u"8.2" };
constexpr const char16_t* kTransferRows[] { u"Disabled", u"Undef", u"Auto", u"BT709", u"SMPTE170m", u"BT470m",
    u"BT470bg", u"SMPTE240m", u"Linear", u"Log100", u"Log316", u"IEC61966-2-4", u"BT1361e", u"IEC61966-2-1",
    u"BT2020-10", u"BT2020-12", u"SMPTE2084", u"SMPTE428", u"ARIB-STD-B67" };

constexpr const char16_t* kMasteringPresetRows[] { u"DCI-P3", u"Rec.709", u"Rec.2020" };

constexpr const char16_t* kDeblockHelp
    = u"X265 Option: \u2014deblock\nToggle deblocking loop filter, optionally specify deblocking strength offsets.";

constexpr PageRow kRows[] {
    { .control = u"Videox265Profile",
        .kind = RowKind::Popup,
        .caption = u"Profile",
        .field = kAdvanced("EncodeOption_265Profile"),
        .handler = "Videox265Profile_Change",
        .rows = kProfileRows,
        .help = u"Enforces the requirements of the chosen profile on the output stream.",
        .load = { .order = 136 } },
    { .control = u"Videox265Preset",
        .kind = RowKind::Popup,
        .caption = u"Preset",
        .field = kAdvanced("EncodeOption_265Preset"),
        .rows = kPresetRows,
        .help = u"Sets parameters to preselected values, trading off compression efficiency against encoding speed.",
        .load = { .order = 104 } },
    { .control = u"Videox265Tune",
        .kind = RowKind::Popup,
        .caption = u"Tune",
        .field = kAdvanced("EncodeOption_265Tune"),
        .rows = kTuneRows,
        .help = u"Tune the settings for a particular type of source or situation.",
        .load = { .order = 105 } },
    { .control = u"Videox265Level",
        .kind = RowKind::Popup,
        .caption = u"Level",
        .field = kAdvanced("EncodeOption_265Level"),
        .rows = kLevelRows,
        .help = u"x265 option: \u2014level\nThe minimum level a decoder needs. The encoder keeps the stream within "
                u"it, and warns and stops where it cannot; a higher level than needed is signalled as asked. A level "
                u"puts rate-buffer (VBV) limits on constant rate factor encodes, which may then vary from run to "
                u"run.",
        .load = { .order = 132 } },
    { .control = u"Videox265CUSize",
        .kind = RowKind::Popup,
        .caption = u"Maximum CU size",
        .field = kAdvanced("EncodeOption_265CUSize"),
        .rows = kCuSizeRows,
        .help = u"x265 option: --ctu\nThe width and height of the largest coding unit. Larger units encode flat "
                u"areas more efficiently, with large savings, at a loss of parallelism across rows and frames.",
        .load = { .order = 106 } },
    { .control = u"Videox265MinCUSize",
        .kind = RowKind::Popup,
        .caption = u"Minimum CU size",
        .field = kAdvanced("EncodeOption_265MinCUSize"),
        .rows = kMinCuSizeRows,
        .help = u"x265 option: --min-cu\nAt 16 or 32 smaller units are not analysed, which saves much computation "
                u"for a predictable rise in bitrate; it matters most with the faster presets.",
        .load = { .order = 107 } },
    { .control = u"Videox265intradepth",
        .kind = RowKind::Popup,
        .caption = u"Intra CU recursion depth limit",
        .field = kAdvanced("EncodeOption_265intradepth"),
        .rows = kDepthRows,
        .help = u"x265 option: --tu-intra-depth\nHow far transform units of intra-coded units may split below the "
                u"coding-unit depth.",
        .load = { .order = 108 } },
    { .control = u"Videox265interdepth",
        .kind = RowKind::Popup,
        .caption = u"Inter CU recursion depth limit",
        .field = kAdvanced("EncodeOption_265interdepth"),
        .rows = kDepthRows,
        .help = u"x265 option: --tu-inter-depth\nThe same limit for inter-coded units (the encoder's default is 1, "
                u"plus the split that rectangular or asymmetric partitions imply).",
        .load = { .order = 109 } },
    { .control = u"Videox265RDOQLevel",
        .kind = RowKind::Popup,
        .caption = u"Rate-distortion analysis",
        .field = kAdvanced("EncodeOption_265rdoqlevel"),
        .rows = kRdoqRows,
        .help = u"x265 option: --rdoq-level\nLevel 0 leaves rate-distortion cost out of quantization; level 1 rounds "
                u"levels by it, which lets psycho-visual RDOQ act; level 2 decimates 4x4 coefficient groups by it, "
                u"where psycho-visual RDOQ does less.",
        .load = { .order = 151 } },
    { .control = u"Videox265badapt",
        .kind = RowKind::Popup,
        .caption = u"B frame placement",
        .field = kAdvanced("EncodeOption_265BframePlacement"),
        .rows = kBAdaptRows,
        .range = { .initial = 2 },
        .help = u"x265 option: --b-adapt\nNone: a fixed GOP from the keyframe interval and B-frame count. Fast: a "
                u"light lookahead. Full: a Viterbi path selection.",
        .load = { .order = 134 } },
    { .control = u"VideoX265ME",
        .kind = RowKind::Popup,
        .caption = u"Motion search method",
        .field = kAdvanced("EncodeOption_265ME"),
        .rows = kSearchRows,
        .help = u"x265 option: --me\nFrom the simplest (diamond) to the exhaustive full search, which is much "
                u"slower and hardly better than UMH or star.",
        .load = { .order = 110 } },
    { .control = u"VideoX265EMRange",
        .kind = RowKind::Slider,
        .caption = u"Motion search range",
        .field = kAdvanced("EncodeOption_265EMRange"),
        .range = { .maximum = 100 },
        .help = u"x265 option: --merange    The default, 57, is a coding-tree unit of 64 less the luma interpolation "
                u"half-length 4, the largest sub-pixel distance 2 and one pixel for the hexagon search; a larger "
                u"range costs reference frames another row of coding-tree units of latency.",
        .load = { .order = 111 } },
    { .control = u"VideoX265SUBME",
        .kind = RowKind::Popup,
        .caption = u"Subpel refinement to perform",
        .field = kAdvanced("EncodeOption_265SUBME"),
        .rows = kSubpixelRows,
        .help = u"x265 option: --subme\nHigher values run more sub-pixel refinement iterations and steps.",
        .load = { .order = 112 } },
    { .control = u"VideoX265maxmerge",
        .kind = RowKind::Popup,
        .caption = u"Max number of candidate blocks",
        .field = kAdvanced("EncodeOption_265maxmerge"),
        .rows = kMergeRows,
        .help = u"x265 option: --max-merge\nHow many spatial and temporal merge candidates are tried; one without "
                u"residual is taken as a skip. The number is signalled in the sequence parameter set.",
        .load = { .order = 113 } },
    { .control = u"VideoX265maxref",
        .kind = RowKind::Popup,
        .caption = u"Max number of L0 references",
        .field = kAdvanced("EncodeOption_265maxref"),
        .rows = kReferenceRows,
        .help = u"x265 option: --ref\nEach reference multiplies the motion search work, and generally improves "
                u"compression.",
        .load = { .order = 114 } },
    { .control = u"VideoX265aqmode",
        .kind = RowKind::Popup,
        .caption = u"Adaptive quantization mode",
        .field = kAdvanced("EncodeOption_265AQMode"),
        .rows = kAqModeRows,
        .help = u"x265 option: --aq-mode\nAdaptive Quantization operating mode. Raise or lower per-block "
                u"quantization based on complexity analysis of the source image. The more complex the block, the "
                u"more quantization is used. This offsets the tendency of the encoder to spend too many bits on "
                u"complex areas and not enough in flat areas.",
        .load = { .order = 131 } },
    { .control = u"VideoX265AQStrength",
        .kind = RowKind::Slider,
        .caption = u"Strength of adaptive quant offsets",
        .field = kAdvanced("EncodeOption_265AQStrength"),
        .range = { .maximum = 300, .initial = 100, .divider = 100 },
        .help = u"X265 Option: --aq-strength",
        .load = { .order = 143 } },
    { .control = u"VideoX265HEVCAQ",
        .kind = RowKind::CheckBox,
        .caption = u"Enable adaptive quantization",
        .field = kAdvanced("EncodeOption_265HEVCAQ"),
        .help = u"x265 option: --hevc-aq\nEnable adaptive quantization It scales the quantization step size "
                u"according to the spatial activity of one coding unit relative to frame average spatial activity. "
                u"This AQ method utilizes the minimum variance of sub-unit in each coding unit to represent the "
                u"spatial complexity of the coding unit.\n\nNote: filesize is considerably smaller with a small "
                u"quality hit.",
        .place = RowPlace::Wide,
        .load = { .order = 177 } },
    { .control = u"VideoX265Interlaced",
        .kind = RowKind::Popup,
        .caption = u"Encode interlaced content as fields",
        .field = kAdvanced("EncodeOption_265Interlaced"),
        .rows = kInterlaceRows,
        .help = u"x265 option: \u2014interlace\nHEVC codes interlaced content as fields: they must reach the encoder "
                u"in temporal order, at field size and field rate, and the decoder puts them together again.",
        .load = { .order = 135 } },
    { .control = u"VideoX265RDO",
        .kind = RowKind::Popup,
        .caption = u"Level of RDO in mode decision",
        .field = kAdvanced("EncodeOption_265RDO"),
        .rows = kRdoRows,
        .range = { .initial = 3 },
        .help = u"x265 option: \u2014rd\nA higher level analyses more exhaustively: a slower encode and, in general, "
                u"a smaller stream.",
        .load = { .order = 137 } },
    { .control = u"VideoX265NRIntra",
        .kind = RowKind::Slider,
        .caption = u"Noise reduction",
        .field = kAdvanced("EncodeOption_265NRIntra"),
        .range = { .maximum = 2000 },
        .help = u"X265 Option: --nr-intra          Noise reduction as an adaptive dead zone applied to the transform "
                u"coefficients before quantization; higher values are stronger.\n\nThe output then differs between "
                u"numbers of frame threads.",
        .load = { .order = 139 } },
    { .control = u"VideoX265MaxTUSize",
        .kind = RowKind::Popup,
        .caption = u"Maximum TU size",
        .field = kAdvanced("EncodeOption_265MaxTUSize"),
        .rows = kTuSizeRows,
        .help = u"x265 option: --max-tu-size\nA larger transform unit compresses the residual better at more "
                u"computation; the transform quad-tree starts at this size where it is below the CU size.",
        .load = { .order = 140 } },
    { .control = u"VideoX265rdpenalty",
        .kind = RowKind::Popup,
        .caption = u"Penalty 32x32 Intra TU",
        .field = kAdvanced("EncodeOption_265rdpenalty"),
        .rows = kRdPenaltyRows,
        .help = u"x265 option: --rdpenalty\n1: 32x32 transform units of intra CUs in P and B slices cost four times "
                u"the bits.\n2: they are not tried unless the recursion depth needs them.",
        .load = { .order = 115 } },
    { .control = u"VideoX265LimitRefs",
        .kind = RowKind::Popup,
        .caption = u"Limit references",
        .field = kAdvanced("EncodeOption_265LimitRefs"),
        .rows = kLimitRefsRows,
        .help = u"x265 option: --limit-refs\nLimits the references searched by those the sub-blocks of the next "
                u"depth chose, by the 2Nx2N search, or both; intra is then evaluated only where a sub-block chose "
                u"it. More references become affordable.",
        .load = { .order = 142 } },
    { .control = u"VideoX265PSYRD",
        .kind = RowKind::Slider,
        .caption = u"Rate distortion optimizated mode",
        .field = kAdvanced("EncodeOption_265psyrd"),
        .range = { .maximum = 500, .initial = 200, .divider = 100 },
        .help = u"X265 option: --psy-rd           Favours higher energy in the reconstructed image, which looks better "
                u"at the cost of lower quality-metric scores.",
        .load = { .order = 145 } },
    { .control = u"Videox265DeblocktC",
        .kind = RowKind::Popup,
        .caption = u"Deblocking loop filter tC offset",
        .field = kAdvanced("EncodeOption_265DeblocktC"),
        .rows = kDeblockRows,
        .range = { .initial = 6 },
        .help = kDeblockHelp,
        .load = { .order = 146 } },
    { .control = u"Videox265DeblockBeta",
        .kind = RowKind::Popup,
        .caption = u"Deblocking loop filter beta offset",
        .field = kAdvanced("EncodeOption_265DeblockBeta"),
        .rows = kDeblockRows,
        .range = { .initial = 6 },
        .help = kDeblockHelp,
        .load = { .order = 147 } },
    { .control = u"VideoX265nohightier",
        .kind = RowKind::CheckBox,
        .caption = u"Disable high tier",
        .field = kAdvanced("EncodeOption_265NoHighTier"),
        .divider = true,
        .help = u"x265 option: --no-high-tier\nx265 encodes at the chosen level in the main tier first and turns to "
                u"the high tier only where the level needs and offers it.",
        .place = RowPlace::Wide,
        .load = { .order = 153 } },
    { .control = u"VideoX265uhdbd",
        .kind = RowKind::CheckBox,
        .caption = u"Enable Ultra HD Blu-ray format support",
        .field = kAdvanced("EncodeOption_265UHDBD"),
        .help = u"x265 option: --uhd-bd\nIf specified with incompatible encoding options, the encoder will attempt "
                u"to modify/set the right encode specifications. If the encoder is unable to do so, this option will "
                u"be turned OFF",
        .place = RowPlace::Wide,
        .load = { .order = 152 } },
    { .control = u"VideoX265bpyramid",
        .kind = RowKind::CheckBox,
        .caption = u"Disable B-frames as references",
        .field = kAdvanced("EncodeOption_265bpyramid"),
        .help = u"x265 option: --no-b-pyramid\nB-frames otherwise serve as references where they can.",
        .place = RowPlace::Wide,
        .load = { .order = 116 } },
    { .control = u"VideoX265pmode",
        .kind = RowKind::CheckBox,
        .caption = u"Enable parallel mode decision, or distributed mode analysis",
        .field = kAdvanced("EncodeOption_265pmode"),
        .help = u"x265 option : \u2014pmode\nSpreads the analysis of each CU over worker threads: worth it only where "
                u"x265 does not already keep every core busy, and at RD levels 3 and 4 best with rectangular "
                u"partitions.",
        .place = RowPlace::Wide,
        .load = { .order = 117 } },
    { .control = u"VideoX265earlyskip",
        .kind = RowKind::CheckBox,
        .caption = u"Skip measuring full CU size merge candidates first",
        .field = kAdvanced("EncodeOption_265earlyskip"),
        .help = u"x265 option: --early-skip\n2Nx2N merge candidates are measured first; where they leave no "
                u"residual, the other modes of that depth are skipped.",
        .place = RowPlace::Wide,
        .load = { .order = 118 } },
    { .control = u"VideoX265WaveFrontParallel",
        .kind = RowKind::CheckBox,
        .caption = u"Disable wavefront parallel processing",
        .field = kAdvanced("EncodeOption_265WaveFrontParallel"),
        .place = RowPlace::Wide,
        .load = { .order = 119 } },
    { .control = u"VideoX265MotionPartitions",
        .kind = RowKind::CheckBox,
        .caption = u"Enable analysis rectangular motion partitions Nx2N and 2NxN ",
        .field = kAdvanced("EncodeOption_265MotionPartitions"),
        .help = u"x265 option: \u2014no-rect\nAnalyses the Nx2N and 2NxN partitions (50/50 splits in two "
                u"directions).",
        .place = RowPlace::Wide,
        .load = { .order = 120 } },
    { .control = u"VideoX265AsymmetricMotionPartitions",
        .kind = RowKind::CheckBox,
        .caption = u"Enable analysis of asymmetric motion partitions",
        .field = kAdvanced("EncodeOption_265AsymmetricMotionPartitions"),
        .help = u"x265 option: --amp\nAnalyses 75/25 splits in four directions, at the CU sizes each RD level "
                u"considers, following the best inter partition found so far.",
        .place = RowPlace::Wide,
        .load = { .order = 121 } },
    { .control = u"VideoX265noweightp",
        .kind = RowKind::CheckBox,
        .caption = u"Disable weighted prediction in P slices",
        .field = kAdvanced("EncodeOption_265noweightp"),
        .help = u"x265 option: --no-weightp\nWeighting analysis of P references in the lookahead and the encoder: a "
                u"large gain in video with lighting changes.",
        .place = RowPlace::Wide,
        .load = { .order = 122 } },
    { .control = u"VideoX265noweightb",
        .kind = RowKind::CheckBox,
        .caption = u"Enable weighted prediction in B slices",
        .field = kAdvanced("EncodeOption_265noweightb"),
        .help = u"x265 option: --weightb\nWeighted prediction in B slices.",
        .place = RowPlace::Wide,
        .load = { .order = 123 } },
    { .control = u"VideoX265tskip",
        .kind = RowKind::CheckBox,
        .caption = u"Enable intra transform skipping for intra coded blocks",
        .field = kAdvanced("EncodeOption_265tskip"),
        .help = u"x265 option: --tskip\nTransform skip (no DCT, quantization kept) is evaluated for 4x4 transform "
                u"units.",
        .place = RowPlace::Wide,
        .load = { .order = 124 } },
    { .control = u"VideoX265tskipfast",
        .kind = RowKind::CheckBox,
        .caption = u"Enable fast intra transform skip decisions",
        .field = kAdvanced("EncodeOption_265tskipfast"),
        .help = u"x265 option: --tskip-fast\nTransform skip is evaluated only for 4x4 intra predictions, only with "
                u"transform skip on, and for chroma only where luma used it.",
        .place = RowPlace::Wide,
        .load = { .order = 125 } },
    { .control = u"VideoX265noconstrainedintra",
        .kind = RowKind::CheckBox,
        .caption = u"Enable constrained intra prediction",
        .field = kAdvanced("EncodeOption_265noconstrainedintra"),
        .help = u"x265 option: --constrained-intra\nIntra prediction in inter slices uses only intra-coded reference "
                u"pixels, against the spread of reference errors.",
        .place = RowPlace::Wide,
        .load = { .order = 126 } },
    { .control = u"VideoX265nostrongintrasmoothing",
        .kind = RowKind::CheckBox,
        .caption = u"Disable strong intra smoothing for 32x32 Intra Blocks",
        .field = kAdvanced("EncodeOption_265nostrongintrasmoothing"),
        .help = u"x265 option: --no-strong-intra-smoothing\nStrong intra smoothing interpolates the corner reference "
                u"samples of 32x32 intra blocks bilinearly, against blocking and banding.",
        .place = RowPlace::Wide,
        .load = { .order = 127 } },
    { .control = u"VideoX265fastintra",
        .kind = RowKind::CheckBox,
        .caption = u"Perform an initial scan of every fifth intra angular mode",
        .field = kAdvanced("EncodeOption_265fastintra"),
        .help = u"x265 option: --fast-intra\nA coarse-to-fine search of the angular modes: 10 modes tried instead of "
                u"all 33.",
        .place = RowPlace::Wide,
        .load = { .order = 128 } },
    { .control = u"VideoX265bintra",
        .kind = RowKind::CheckBox,
        .caption = u"Enables the evaluation of intra modes in B slices",
        .field = kAdvanced("EncodeOption_265bintra"),
        .help = u"x265 option: --b-intra\nThe evaluation of intra modes in B slices.",
        .place = RowPlace::Wide,
        .load = { .order = 129 } },
    { .control = u"VideoX265culossless",
        .kind = RowKind::CheckBox,
        .caption = u"Evaluate lossless encode of best non-lossless mode",
        .field = kAdvanced("EncodeOption_265culossless"),
        .help = u"x265 option: --cu-lossless\nFor each CU, lossless coding of its best mode is weighed as a "
                u"rate-distortion choice; lossless mode makes every CU lossless anyway.",
        .place = RowPlace::Wide,
        .load = { .order = 130 } },
    { .control = u"VideoX265rdrefine",
        .kind = RowKind::CheckBox,
        .caption = u"For each CU, calculate R-D for a range of QP values",
        .field = kAdvanced("EncodeOption_265rdrefine"),
        .help = u"x265 option: --rd-refine\nThe R-D cost of each CU's best partition is computed over a range of QP "
                u"values, for the best rounding.",
        .place = RowPlace::Wide,
        .load = { .order = 138 } },
    { .control = u"VideoX265psnr",
        .kind = RowKind::CheckBox,
        .caption = u"Calculate and report Peak Signal to Noise Ratio",
        .field = kAdvanced("EncodeOption_265psnr"),
        .help = u"x265 option: --psnr\nMeasure PSNR with the PSNR tune.",
        .place = RowPlace::Wide,
        .load = { .order = 133 } },
    { .control = u"VideoX265repeatheaders",
        .kind = RowKind::CheckBox,
        .caption = u"Emit VPS, SPS, and PPS headers with every keyframe",
        .field = kAdvanced("EncodeOption_265repeatheaders"),
        .help = u"x265 option: --repeat-headers\nFor streams without a container that keeps the headers: every "
                u"keyframe becomes a random access point.",
        .place = RowPlace::Wide,
        .load = { .order = 171 } },
    { .control = u"VideoX265Lossless",
        .kind = RowKind::CheckBox,
        .caption = u"Enable lossless mode",
        .field = kAdvanced("EncodeOption_265lossless"),
        .help = u"x265 option: --lossless",
        .place = RowPlace::Wide,
        .load = { .order = 172 } },
    { .control = u"VideoX265NoSignhide",
        .kind = RowKind::CheckBox,
        .caption = u"Disable hide sign bit of one coeff per TU (rdo)",
        .field = kAdvanced("EncodeOption_265NoSignhide"),
        .help = u"x265 option: --no-signhide\nThe last sign of a transform unit is otherwise implied, at the cost of "
                u"analysing every coefficient.",
        .place = RowPlace::Wide,
        .load = { .order = 148 } },
    { .control = u"VideoX265CUTree",
        .kind = RowKind::CheckBox,
        .caption = u"Disable the use of lookahead\u2019s lowres motion vector fields",
        .field = kAdvanced("EncodeOption_265cutree"),
        .help = u"x265 option: --no-cutree\nThe lookahead's low-resolution motion vectors measure how often each "
                u"block is referenced, and much-referenced blocks get a lower QP.",
        .place = RowPlace::Wide,
        .load = { .order = 144 } },
    { .control = u"VideoX265NoTemporalMVP",
        .kind = RowKind::CheckBox,
        .caption = u"Disable temporal motion vector predictors in P and B slices",
        .field = kAdvanced("EncodeOption_265NoTemporalMVP"),
        .help = u"x265 option: --no-temporal-mvp\nThe motion vector of the collocated block in the previous frame "
                u"serves as a predictor.",
        .place = RowPlace::Wide,
        .load = { .order = 141 } },
    { .control = u"VideoX265SaoNonDeblock",
        .kind = RowKind::CheckBox,
        .caption = u"Specify how to handle depencency between SAO and deblocking filter",
        .field = kAdvanced("EncodeOption_265saonondeblock"),
        .help = u"x265 option: --sao-non-deblock\nOn, the SAO analysis uses pixels before deblocking; off, it skips "
                u"the right and bottom boundary areas. Off by default.",
        .place = RowPlace::Wide,
        .load = { .order = 150 } },
    { .control = u"VideoX265NoSao",
        .kind = RowKind::CheckBox,
        .caption = u"Disable toggle sample adaptive offset loop filter",
        .field = kAdvanced("EncodeOption_265NoSao"),
        .help = u"x265 option: --no-sao\nToggle Sample Adaptive Offset loop filter, default enabled",
        .place = RowPlace::Wide,
        .load = { .order = 149 } },
    { .control = u"VideoX265MasterDisplay",
        .kind = RowKind::CheckBox,
        .caption = u"SMPTE ST 2086 mastering display color volume SEI info",
        .field = kAdvanced("EncodeOption_265MasterDisplay"),
        .handler = "VideoX265MasterDisplay_ValueChanged",
        .divider = true,
        .help = u"x265 option: --master-display\nSMPTE ST 2086 mastering display color volume SEI info, specified as "
                u"a string which is parsed when the stream header SEI are emitted",
        .place = RowPlace::Wide,
        .load = { .order = 154 } },
    { .control = u"PopupMenu1",
        .kind = RowKind::Popup,
        .caption = u"Presets",
        .handler = "PopupMenu1_Change",
        .rows = kMasteringPresetRows },
    { .control = u"VideoX265MasterRX",
        .kind = RowKind::Text,
        .caption = u" X and Y display primaries for R",
        .field = kAdvanced("EncodeOption_265MasterRX"),
        .handler = "VideoX265MasterRX_TextChanged",
        .load = { .order = 158, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterRY",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_265MasterRY"),
        .handler = "VideoX265MasterRY_TextChanged",
        .place = RowPlace::Beside,
        .load = { .order = 159, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterGX",
        .kind = RowKind::Text,
        .caption = u" X and Y display primaries for G",
        .field = kAdvanced("EncodeOption_265MasterGX"),
        .handler = "VideoX265MasterGX_TextChanged",
        .load = { .order = 160, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterGY",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_265MasterGY"),
        .handler = "VideoX265MasterGY_TextChanged",
        .place = RowPlace::Beside,
        .load = { .order = 161, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterBX",
        .kind = RowKind::Text,
        .caption = u" X and Y display primaries for B",
        .field = kAdvanced("EncodeOption_265MasterBX"),
        .handler = "VideoX265MasterBX_TextChanged",
        .load = { .order = 162, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterBY",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_265MasterBY"),
        .handler = "VideoX265MasterBY_TextChanged",
        .place = RowPlace::Beside,
        .load = { .order = 163, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterWPX",
        .kind = RowKind::Text,
        .caption = u"X,Y display primaries white point",
        .field = kAdvanced("EncodeOption_265MasterWPX"),
        .handler = "VideoX265MasterWPX_TextChanged",
        .load = { .order = 164, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterWPY",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_265MasterWPY"),
        .handler = "VideoX265MasterWPY_TextChanged",
        .place = RowPlace::Beside,
        .load = { .order = 165, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterLMax",
        .kind = RowKind::Text,
        .caption = u"Max and Min Luminance",
        .field = kAdvanced("EncodeOption_265MasterLMax"),
        .handler = "VideoX265MasterLMax_TextChanged",
        .load = { .order = 166, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MasterLMin",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_265MasterLMin"),
        .handler = "VideoX265MasterLMin_TextChanged",
        .place = RowPlace::Beside,
        .load = { .order = 167, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MaxCLL",
        .kind = RowKind::CheckBox,
        .caption = u"Max. content and max. frame average light level",
        .field = kAdvanced("EncodeOption_265MaxCLL"),
        .handler = "VideoX265MaxCLL_ValueChanged",
        .help = u"x265 option: --max-cll\nMaximum content light level (MaxCLL) and maximum frame average light level "
                u"(MaxFALL) as required by CEA-861.3.",
        .place = RowPlace::Wide,
        .load = { .order = 168 } },
    { .control = u"VideoX265MaxCLLValue",
        .kind = RowKind::Text,
        .caption = u"MaxCLL,MaxFALL",
        .field = kAdvanced("EncodeOption_265MaxCLLValue"),
        .help = u"Maximum content light level (MaxCLL)",
        .load = { .order = 169, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265MaxFALLvalue",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_265MaxFALLValue"),
        .help = u"Maximum frame average light level (MaxFALL)",
        .place = RowPlace::Beside,
        .load = { .order = 170, .transform = LoadTransform::DecimalText } },
    { .control = u"VideoX265ForceHDR",
        .kind = RowKind::CheckBox,
        .caption = u"Force signalling of HDR parameters in SEI packets",
        .field = kAdvanced("EncodeOption_265ForceHDR"),
        .divider = true,
        .help = u"x265 option: --hdr10\nHDR parameters are always signalled in SEI packets, for example to signal "
                u"content light levels of zero.",
        .place = RowPlace::Wide,
        .load = { .order = 155 } },
    { .control = u"VideoX265LumaHDR",
        .kind = RowKind::CheckBox,
        .caption = u"Add luma and chroma offsets for HDR/WCG content",
        .field = kAdvanced("EncodeOption_265LumaHDR"),
        .help = u"x265 option: --hdr10-opt\nLuma and chroma offsets for HDR and wide-gamut content; the input should "
                u"be 10-bit 4:2:0.",
        .place = RowPlace::Wide,
        .load = { .order = 156 } },
    { .control = u"VideoX265SEILimitsFrames",
        .kind = RowKind::CheckBox,
        .caption = u"Limits frames for tone mapping information inserted as SEI message",
        .field = kAdvanced("EncodeOption_265SEILimitsFrames"),
        .help = u"x265 option: --dhdr10-opt\nTone-mapping SEI messages go only into IDR frames and frames whose "
                u"tone-mapping information changed.",
        .place = RowPlace::Wide,
        .load = { .order = 157 } },
    { .control = u"VideoX265DolbyVisionProfile",
        .kind = RowKind::Popup,
        .caption = u"Dolby Vision Profile",
        .field = kAdvanced("EncodeOption_265DolbyVisionProfile"),
        .handler = "VideoX265DolbyVisionProfile_Change",
        .rows = kDolbyVisionRows,
        .help = u"x265 option: -dolby-vision-profile",
        .load = { .order = 173 } },
    { .control = u"PushButton1",
        .kind = RowKind::Button,
        .caption = u"Select Tone Mapping File",
        .handler = "PushButton1_Pressed" },
    { .control = u"VideoX265dhdr10InfoFile",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_265ToneMappingFiledisplay"),
        .shownOnly = true,
        .place = RowPlace::Beside,
        .load = { .order = 174 } },
    // Its caption is longer than the label column: a line of its own above.
    { .control = u"Label318",
        .kind = RowKind::Label,
        .caption = u"Alternative transfer char. SEI message",
        .place = RowPlace::Wide },
    { .control = u"VideoX265atcsei",
        .kind = RowKind::Popup,
        .field = kAdvanced("EncodeOption_265atcsei"),
        .rows = kTransferRows,
        .help = u"x265 option: -atc-sei\nEmit the alternative transfer characteristics SEI message where the integer "
                u"is the preferred transfer characteristics. Required for HLG (Hybrid Log Gamma) signaling.",
        .load = { .order = 175 } },
    { .control = u"VideoX265PicStruct",
        .kind = RowKind::Slider,
        .caption = u"Picture structure in SEI",
        .field = kAdvanced("EncodeOption_265picstruct"),
        .range = { .minimum = -1, .maximum = 12, .initial = -1 },
        .help = u"X265 option: --pic-struct\nSet the picture structure and emits it in the picture timing SEI "
                u"message. Values in the range 0..12. See annex D.3.3 of ITU-T H.265 for a detailed explanation. "
                u"Required for HLG (Hybrid Log Gamma) signalling.",
        .load = { .order = 176 } },
};

// Every profile takes the pixel format of its chroma format and bit depth.
void Videox265Profile_Change(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    const int profile = window.control<PopupMenu>(QStringLiteral("Videox265Profile"))->SelectedRowIndex();
    ProfilePixelFormat::select(ProfilePixelFormat::forX265Profile(profile));
}

// Dolby Vision and a constant rate factor do not go together: the user
// chooses between bitrate mode and no profile.
void VideoX265DolbyVisionProfile_Change(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    auto* popup = window.control<PopupMenu>(QStringLiteral("VideoX265DolbyVisionProfile"));
    const BatchItem item = Functions::selectedItem();
    if (popup->SelectedRowIndex() < 1 || !item || item->EncodeVideoStreamsObjects.empty())
        return;
    VideoObject& stream = *item->EncodeVideoStreamsObjects.front();
    if (stream.videomode != 2)
        return;
    MessageDialogRequest request;
    request.icon = DialogIcon::Caution;
    request.message = QStringLiteral("Dolby Vision encoding does not work when Constant Rate Factor is enabled.");
    request.actionCaption = QStringLiteral("Disable CRF");
    request.cancelVisible = true;
    request.defaultButton = DialogButton::Action;
    switch (DialogService::current().showDialog(request)) {
    case DialogButton::Action: {
        // Bitrate mode at "High Quality", shown as the video window shows
        // the stream; its quality factors stay as they were.
        WindowVideoSettings& video = FormWindow::instance<WindowVideoSettings>();
        video.VideoMode3.setValue(true);
        stream.videomode = 3;
        video.VideoBitRatePreset.setSelectedRowIndex(5);
        stream.bitratePreset = 5;
        break;
    }
    case DialogButton::Cancel:
        // The popup's own change stores "Disabled".
        popup->setSelectedRowIndex(0);
        break;
    case DialogButton::Alternate:
        break;
    }
}

// The tone-mapping information file: the file for the command line, its
// name for the page.
void PushButton1_Pressed(WindowAdvancedSettings& window)
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = QStringLiteral("Select tone mapping information json file.");
    request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.extensions = { QStringLiteral("json") };
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    const BatchItem item = Functions::selectedItem();
    if (!item || item->EncodeAdvancedObject.empty())
        return;
    AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
    advanced.EncodeOption_265ToneMappingFile = FileRef(chosen);
    advanced.EncodeOption_265ToneMappingFiledisplay = QFileInfo(chosen).fileName();
    window.control<TextField>(QStringLiteral("VideoX265dhdr10InfoFile"))
        ->setText(advanced.EncodeOption_265ToneMappingFiledisplay);
}


// The mastering display's ten fields, in the order the presets fill them.
constexpr const char16_t* kMasteringFields[MasteringDisplay::kValueCount] { u"VideoX265MasterRX",
    u"VideoX265MasterRY", u"VideoX265MasterGX", u"VideoX265MasterGY", u"VideoX265MasterBX", u"VideoX265MasterBY",
    u"VideoX265MasterWPX", u"VideoX265MasterWPY", u"VideoX265MasterLMax", u"VideoX265MasterLMin" };

// The presets' texts, row by row, in the fields' order.
constexpr const char16_t* kMasteringPresets[3][MasteringDisplay::kValueCount] {
    { u"0.680", u"0.320", u"0.265", u"0.690", u"0.150", u"0.060", u"0.3127", u"0.329", u"1000", u"0.0000" },
    { u"0.640", u"0.330", u"0.30", u"0.60", u"0.150", u"0.060", u"0.3127", u"0.329", u"1000", u"0.0000" },
    { u"0.708", u"0.292", u"0.170", u"0.797", u"0.131", u"0.046", u"0.3127", u"0.329", u"1000", u"0.0000" },
};

TextField& masteringField(WindowAdvancedSettings& window, int index)
{
    return *window.control<TextField>(QString::fromUtf16(kMasteringFields[index]));
}

// The ten fields and the presets take part while the box is on (also while
// a load fills the page).
void VideoX265MasterDisplay_ValueChanged(WindowAdvancedSettings& window)
{
    const bool on = window.control<CheckBox>(QStringLiteral("VideoX265MasterDisplay"))->value();
    for (int index = 0; index < MasteringDisplay::kValueCount; ++index)
        masteringField(window, index).setEnabled(on);
    window.control<PopupMenu>(QStringLiteral("PopupMenu1"))->setEnabled(on);
}

void VideoX265MaxCLL_ValueChanged(WindowAdvancedSettings& window)
{
    const bool on = window.control<CheckBox>(QStringLiteral("VideoX265MaxCLL"))->value();
    window.control<TextField>(QStringLiteral("VideoX265MaxFALLvalue"))->setEnabled(on);
    window.control<TextField>(QStringLiteral("VideoX265MaxCLLValue"))->setEnabled(on);
}

// A preset fills the ten fields; their own changes store the numbers.
void PopupMenu1_Change(WindowAdvancedSettings& window)
{
    const int row = window.control<PopupMenu>(QStringLiteral("PopupMenu1"))->SelectedRowIndex();
    if (row < 0 || row >= 3)
        return;
    for (int index = 0; index < MasteringDisplay::kValueCount; ++index)
        masteringField(window, index).setText(QString::fromUtf16(kMasteringPresets[row][index]));
}


// The number the field's text begins with, checked: a field whose text is
// no number or a number out of its range keeps it and stores nothing.
template <int Index> QString masteringRefusal(WindowAdvancedSettings& window)
{
    const auto leadingNumber = [](const QString& text) -> double {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || !(trimmed.front().isDigit() || trimmed.front() == u'.' || trimmed.front() == u'-'
                || trimmed.front() == u'+'))
            return std::nan("");
        const QChar second = trimmed.size() > 1 ? trimmed.at(1) : QChar();
        if (!trimmed.front().isDigit() && !second.isDigit() && !(second == u'.' && trimmed.size() > 2))
            return std::nan("");
        return TextRules::numberValue(trimmed);
    };
    const double maximum
        = leadingNumber(masteringField(window, int(MasteringDisplay::Value::MaximumLuminance)).text());
    return MasteringDisplay::problem(
        MasteringDisplay::Value(Index), leadingNumber(masteringField(window, Index).text()), maximum);
}

// A typed comma is the decimal point ("0,3127" becomes "0.3127"); the
// change that sets the new text stores it. A new maximum luminance judges
// the minimum again: it is refused at its field while it is not below the
// maximum, and stored once it is.
template <int Index> void masteringTextChanged(WindowAdvancedSettings& window)
{
    TextField& field = masteringField(window, Index);
    if (field.text().contains(u','))
        field.setText(TextRules::replaceFirst(field.text(), u",", u"."));
    if constexpr (Index == int(MasteringDisplay::Value::MaximumLuminance)) {
        constexpr int kMinimum = int(MasteringDisplay::Value::MinimumLuminance);
        const QString refused = masteringRefusal<kMinimum>(window);
        masteringField(window, kMinimum).setNote(refused);
        if (refused.isEmpty())
            window.storeRow(QString::fromUtf16(kMasteringFields[kMinimum]));
    }
}

// After every load the switched fields follow their boxes, changed or not.
void enableSwitchedFields(WindowAdvancedSettings& window)
{
    VideoX265MasterDisplay_ValueChanged(window);
    VideoX265MaxCLL_ValueChanged(window);
}

constexpr AdvancedHook kHooks[] {
    { "Videox265Profile_Change", Videox265Profile_Change },
    { "VideoX265DolbyVisionProfile_Change", VideoX265DolbyVisionProfile_Change },
    { "PushButton1_Pressed", PushButton1_Pressed },
    { "VideoX265MasterDisplay_ValueChanged", VideoX265MasterDisplay_ValueChanged },
    { "VideoX265MaxCLL_ValueChanged", VideoX265MaxCLL_ValueChanged },
    { "PopupMenu1_Change", PopupMenu1_Change },
    { "VideoX265MasterRX_TextChanged", masteringTextChanged<0>, masteringRefusal<0> },
    { "VideoX265MasterRY_TextChanged", masteringTextChanged<1>, masteringRefusal<1> },
    { "VideoX265MasterGX_TextChanged", masteringTextChanged<2>, masteringRefusal<2> },
    { "VideoX265MasterGY_TextChanged", masteringTextChanged<3>, masteringRefusal<3> },
    { "VideoX265MasterBX_TextChanged", masteringTextChanged<4>, masteringRefusal<4> },
    { "VideoX265MasterBY_TextChanged", masteringTextChanged<5>, masteringRefusal<5> },
    { "VideoX265MasterWPX_TextChanged", masteringTextChanged<6>, masteringRefusal<6> },
    { "VideoX265MasterWPY_TextChanged", masteringTextChanged<7>, masteringRefusal<7> },
    { "VideoX265MasterLMax_TextChanged", masteringTextChanged<8>, masteringRefusal<8> },
    { "VideoX265MasterLMin_TextChanged", masteringTextChanged<9>, masteringRefusal<9> },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kX265 {
    .table = { .title = u"X265 Options", .page = 7, .width = 494, .height = 1920, .rows = kRows }, .hooks = kHooks,
    .refresh = enableSwitchedFields
};
