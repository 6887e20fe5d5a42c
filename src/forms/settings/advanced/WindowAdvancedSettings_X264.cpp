// The "X264 Options" page of the advanced settings window (container page 6):
// the x264 encoder.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/advanced/ProfilePixelFormat.h"
#include "model/Properties.h"

namespace {

constexpr const char16_t* kProfileRows[] { u"Disable", u"Baseline", u"Main", u"High", u"High10", u"High422",
    u"High444" };
constexpr const char16_t* kPresetRows[] { u"Disable", u"Utra Fast", u"Super Fast", u"Very Fast", u"Faster", u"Fast",
    u"Medium", u"Slow", u"Slower", u"Very Slow", u"Placebo" };
constexpr const char16_t* kTuneRows[] { u"Disable", u"Film", u"Animation", u"Grain", u"PSNR", u"SSIM",
    u"Fast decode", u"Zero Latency" };
// Stored as their text.
constexpr const char16_t* kLevelRows[] { u"Disable", u"1.0", u"1.1", u"1.2", u"1.3", u"2.0", u"2.1", u"2.2", u"3.0",
    u"3.1", u"3.2", u"4.0", u"4.1", u"4.2", u"5.0", u"5.1" };
constexpr const char16_t* kWeightedPRows[] { u"Default", u"None", u"Simple", u"Smart" };
// Stored as their text; the command line takes it in lower case.
constexpr const char16_t* kPartitionRows[] { u"Default", u"partp4x4", u"partp8x8", u"partp8x8+partp4x4",
    u"partp4x4+partp8x8+partb8x8", u"parti4x4+partp8x8+partb8x8", u"partb8x8+partp4x4+partp8x8+parti8x8",
    u"parti4x4+parti8x8+partp8x8+partb8x8", u"parti8x8+partb8x8+partp4x4+partp8x8+parti4x4", u"All", u"None" };
constexpr const char16_t* kAqModeRows[] { u"None", u"Variance", u"Auto Variance", u"Auto-variance with bias" };
// Row k stands for k - 6.
constexpr const char16_t* kDeblockRows[] { u"-6", u"-5", u"-4", u"-3", u"-2", u"-1", u"0", u"1", u"2", u"3", u"4",
    u"5", u"6" };
constexpr const char16_t* kHrdRows[] { u"None", u"VBR", u"CBR" };
constexpr const char16_t* kDirectRows[] { u"None", u"Spatial", u"Temporal", u"Auto" };
constexpr const char16_t* kPyramidRows[] { u"None", u"Strictly hierarchical pyramid", u"Non-strict" };
constexpr const char16_t* kIntraClassRows[] { u"Default", u"50", u"100", u"200" };
constexpr const char16_t* kFramePackingRows[] { u"Disabled", u"Checkerboard", u"Column alternation",
    u"Row alternation", u"Side by side", u"Top bottom", u"Frame alternation" };

constexpr const char16_t* kDeblockHelp
    = u"\n\nH.264's in-loop deblocker keeps blocking artefacts from disturbing motion estimation, at a small cost in "
      u"decoding, and raises quality in nearly every case. Its strength (alpha) and threshold (beta) can be raised "
      u"to remove more artefacts or lowered to keep more detail. The loop filter must be on.";
constexpr const char16_t* kDeadzoneHelp
    = u"The deadzone (0 to 32) sets how much fine detail x264 drops without trying to keep it: detail that is hard "
      u"to see and costly to encode.";

constexpr PageRow kRows[] {
    { .control = u"Videox264Profile",
        .kind = RowKind::Popup,
        .caption = u"Profile",
        .field = kAdvanced("EncodeOption_264Profile"),
        .handler = "Videox264Profile_Change",
        .rows = kProfileRows,
        .help = u"FFmpeg command: -profile\n\nLimits the output stream to a profile. It overrides every other "
                u"setting, which guarantees a compatible stream.",
        .load = { .order = 74 } },
    { .control = u"Videox264Preset",
        .kind = RowKind::Popup,
        .caption = u"Preset",
        .field = kAdvanced("EncodeOption_264Preset"),
        .rows = kPresetRows,
        .help = u"FFmpeg command: -preset\n\nTrades compression efficiency against encoding speed; applied before "
                u"every other setting.",
        .load = { .order = 75 } },
    { .control = u"Videox264Tune",
        .kind = RowKind::Popup,
        .caption = u"Tune options",
        .field = kAdvanced("EncodeOption_264Tune"),
        .rows = kTuneRows,
        .help = u"FFmpeg command: -tune\n\nOptimises the settings further for the kind of source; applied after the "
                u"preset and before every other setting.",
        .load = { .order = 76 } },
    { .control = u"Videox264Level",
        .kind = RowKind::Popup,
        .caption = u"Level",
        .field = kAdvanced("EncodeOption_264Level"),
        .rows = kLevelRows,
        .help = u"FFmpeg command: -level\n\nThe level flag of the stream (Annex A of H.264). Level 4.1 is often the "
                u"highest that desktop hardware can be relied on to play, and Blu-ray discs take only 4.1.",
        .load = { .order = 76.5, .transform = LoadTransform::RowByText } },
    { .control = u"Videox264WeightedP",
        .kind = RowKind::Popup,
        .caption = u"Weighted prediction method",
        .field = kAdvanced("EncodeOption_264WeightedP"),
        .rows = kWeightedPRows,
        .help = u"FFmpeg command: -wpredp\n\nExplicit weighted prediction improves the compression of P-frames and "
                u"fades; higher modes are slower. Simple analyses fades without duplicating references, Smart "
                u"analyses fades and duplicates references.",
        .load = { .order = 77 } },
    { .control = u"Videox264Partitions",
        .kind = RowKind::Popup,
        .caption = u"Data partitioning",
        .field = kAdvanced("EncodeOption_264Partitions"),
        .rows = kPartitionRows,
        .help = u"FFmpeg command: -partitions\n\nWhich subdivisions of P-, B- and I-macroblocks are analysed: more "
                u"partitions, more quality, less speed. The default analyses all but p4x4; i8x8 needs the 8x8 "
                u"transform (High profile); p8x8 costs the most and helps the most.",
        .load = { .order = 77.5, .transform = LoadTransform::RowByText } },
    { .control = u"Videox264AQMode",
        .kind = RowKind::Popup,
        .caption = u"AQ method",
        .field = kAdvanced("EncodeOption_264AQMode"),
        .rows = kAqModeRows,
        .help = u"FFmpeg command: -aq_mode\n\nWithout adaptive quantization x264 gives too few bits to flat "
                u"areas.\n\nNone: no adaptive quantization.\nVariance: bits are spread over the whole video and "
                u"within frames.\nAuto Variance: the strength adapts per frame.\nAuto-variance with bias: as auto "
                u"variance, favouring dark scenes.",
        .load = { .order = 78 } },
    { .control = u"Videox264AQStrengthSlider",
        .kind = RowKind::Slider,
        .caption = u"AQ strength",
        .field = kAdvanced("EncodeOption_264AQStrength"),
        .range = { .maximum = 300, .initial = 100, .divider = 100 },
        .help = u"FFmpeg command: -aq-strength         Higher values take bits from complex areas and edges and give "
                u"them to flatter areas, keeping fine detail.",
        .load = { .order = 79 } },
    { .control = u"Videox264DeadzoneInter",
        .kind = RowKind::Slider,
        .caption = u"Set seadzone-inter",
        .field = kAdvanced("EncodeOption_264DeadzoneInter"),
        .range = { .maximum = 32 },
        .help = u"x264 option: --deadzone-inter                          ",
        .load = { .order = 100 } },
    { .control = u"Videox264DeadzoneIntra",
        .kind = RowKind::Slider,
        .caption = u"Set deadzone-intra",
        .field = kAdvanced("EncodeOption_264DeadzoneIntra"),
        .range = { .maximum = 32 },
        .help = u"x264 option: --deadzone-intra         ",
        .load = { .order = 101 } },
    { .control = u"Convert_Advancedchromaoffset",
        .kind = RowKind::SliderCenter,
        .caption = u"Chroma QP offset from luma",
        .field = kAdvanced("EncodeOption_Chromaoffset"),
        .range = { .maximum = 24, .initial = 12 },
        .help = u"x264 option:--chroma-qp-offset                       Added to the quantizers of both chroma planes: "
                u"positive values favour brightness, negative values colour. Luma and chroma share one quantizer "
                u"only up to 29; above it chroma is quantized progressively less, as H.264 requires.",
        .load = { .order = 17, .transform = LoadTransform::Offset, .offset = 12 } },
    { .control = u"Videox264DeblockAlpha",
        .kind = RowKind::Popup,
        .caption = u"Deblocking filter alpha",
        .field = kAdvanced("EncodeOption_264DeblockAlpha"),
        .rows = kDeblockRows,
        .range = { .initial = 6 },
        .help = u"FFmpeg command: -deblockalpha",
        .load = { .order = 80 } },
    { .control = u"Videox264DeblockBeta",
        .kind = RowKind::Popup,
        .caption = u"Deblocking filter beta",
        .field = kAdvanced("EncodeOption_264DeblockBeta"),
        .rows = kDeblockRows,
        .range = { .initial = 6 },
        .help = u"FFmpeg command: -deblockbeta",
        .load = { .order = 81 } },
    { .control = u"Videox264Nalhrd",
        .kind = RowKind::Popup,
        .caption = u"Signal HRD information",
        .field = kAdvanced("EncodeOption_264Nalhrd"),
        .rows = kHrdRows,
        .help = u"FFmpeg command: -nal-hrd",
        .load = { .order = 85 } },
    { .control = u"VideoDirectPrediction",
        .kind = RowKind::Popup,
        .caption = u"Direct mv prediction",
        .field = kAdvanced("EncodeOption_DirectPrediction"),
        .rows = kDirectRows,
        .help = u"FFmpeg command: -directpred\n\nB-frames choose between spatial and temporal prediction by whichever "
                u"allows more skipped macroblocks. Auto should generally be used.",
        .load = { .order = 65 } },
    { .control = u"Videox264PyramidBframes",
        .kind = RowKind::Popup,
        .caption = u"Pyramidal B-frames",
        .field = kAdvanced("EncodeOption_264PyramidBframes"),
        .rows = kPyramidRows,
        .help = u"x264 option:\u2014b-pyramid\n\nB-frames may serve as references for other frames; such B-frames get "
                u"a quantizer halfway between that of P-frames and that of normal B-frames.",
        .load = { .order = 82 } },
    { .control = u"Videox264avcintra",
        .kind = RowKind::Popup,
        .caption = u"AVC-Intra class",
        .field = kAdvanced("EncodeOption_264EncodeOption_avcintraclass"),
        .rows = kIntraClassRows,
        .help = u"x264 option:\u2014avcintra-class\n\nAVC-Intra class 50/100/200",
        .load = { .order = 83 } },
    { .control = u"Videox264framepacking",
        .kind = RowKind::Popup,
        .caption = u"Frame-packing",
        .field = kAdvanced("EncodeOption_264EncodeOption_framepacking"),
        .rows = kFramePackingRows,
        .help = u"x264 option:\u2014frame-packing\nFor stereoscopic videos define frame arrangement",
        .load = { .order = 84 } },
    { .control = u"Convert_AdvancedMacroblockTree",
        .kind = RowKind::CheckBox,
        .caption = u"Disable macroblock tree ratecontrol",
        .field = kAdvanced("EncodeOption_MacroblockTree"),
        .divider = true,
        .help = u"X264 command: -no-mbtree",
        .place = RowPlace::Wide,
        .load = { .order = 30 } },
    { .control = u"Videox264ForceBluray",
        .kind = RowKind::CheckBox,
        .caption = u"Force Blu-ray format",
        .field = kAdvanced("EncodeOption_264ForceBluray"),
        .help = u"X264 command: -bluray-compat\n\nForces a Blu-ray compatible stream.",
        .place = RowPlace::Wide,
        .load = { .order = 86 } },
    { .control = u"Videox264ForceInterlaced",
        .kind = RowKind::CheckBox,
        .caption = u"Force interlaced encoding",
        .field = kAdvanced("EncodeOption_264ForceInterlaced"),
        .place = RowPlace::Wide,
        .load = { .order = 87 } },
    { .control = u"Videox264ForceNoInterlaced",
        .kind = RowKind::CheckBox,
        .caption = u"Force progressive encoding",
        .field = kAdvanced("EncodeOption_264ForceNoInterlaced"),
        .place = RowPlace::Wide,
        .load = { .order = 88 } },
    { .control = u"Videox264ForceConstantFPS",
        .kind = RowKind::CheckBox,
        .caption = u"Force constant frame rate",
        .field = kAdvanced("EncodeOption_264ForceConstantFPS"),
        .place = RowPlace::Wide,
        .load = { .order = 98 } },
    { .control = u"Videox264FakeInterlaced",
        .kind = RowKind::CheckBox,
        .caption = u"Enable fake interlaced",
        .field = kAdvanced("EncodeOption_264FakeInterlaced"),
        .place = RowPlace::Wide,
        .load = { .order = 99 } },
    { .control = u"Videox264FastFirstPass",
        .kind = RowKind::CheckBox,
        .caption = u"Use fast settings when encoding first pass",
        .field = kAdvanced("EncodeOption_264FastFirstPass"),
        .place = RowPlace::Wide,
        .load = { .order = 89 } },
    { .control = u"Videox264PsyVisOptimazation",
        .kind = RowKind::CheckBox,
        .caption = u"Psycho visual optimization",
        .field = kAdvanced("EncodeOption_264PsyVisOptimazation"),
        .help = u"FFmpeg command: -psy",
        .place = RowPlace::Wide,
        .load = { .order = 90 } },
    { .control = u"Videox264IntraRefresh",
        .kind = RowKind::CheckBox,
        .caption = u"Periodic insertion of intra blocks instead of keyframes",
        .field = kAdvanced("EncodeOption_264IntraRefresh"),
        .place = RowPlace::Wide,
        .load = { .order = 91 } },
    { .control = u"Videox264SSim",
        .kind = RowKind::CheckBox,
        .caption = u"SSIM will be calculated during encoding",
        .field = kAdvanced("EncodeOption_264SSim"),
        .help = u"FFmpeg command: -ssim",
        .place = RowPlace::Wide,
        .load = { .order = 92 } },
    { .control = u"Videox264WeightedBframes",
        .kind = RowKind::CheckBox,
        .caption = u"Weighted biprediction B-frames",
        .field = kAdvanced("EncodeOption_264WeightedBframes"),
        .help = u"FFmpeg command: -wpred\n\nB-frames may use weighted prediction other than the default, at no real "
                u"cost in speed: keep it on.",
        .place = RowPlace::Wide,
        .load = { .order = 93 } },
    { .control = u"Videox264HighTransform",
        .kind = RowKind::CheckBox,
        .caption = u"High profile 8x8 transform",
        .field = kAdvanced("EncodeOption_264HighTransform"),
        .help = u"FFmpeg command: -dct8x8\n\nChoosing between 8x8 and 4x4 transforms gains notable quality at almost "
                u"no cost in speed, and i8x8 partitions need it. Turn it off only for a device without High profile.",
        .place = RowPlace::Wide,
        .load = { .order = 94 } },
    { .control = u"Videox264MixedRefs",
        .kind = RowKind::CheckBox,
        .caption = u"One reference per partition",
        .field = kAdvanced("EncodeOption_264MixedRefs"),
        .place = RowPlace::Wide,
        .load = { .order = 95 } },
    { .control = u"Videox264FastPskip",
        .kind = RowKind::CheckBox,
        .caption = u"Fast P-skip",
        .field = kAdvanced("EncodeOption_264FastPskip"),
        .help = u"FFmpeg command: -fastpskip\n\nSkipping P-frame macroblocks that barely change speeds encoding up. "
                u"Without it every P-block is analysed, for a slight gain in quality at a high cost in speed, above "
                u"all with many reference frames. B-skip cannot be turned off.",
        .place = RowPlace::Wide,
        .load = { .order = 96 } },
    { .control = u"Videox264AcessUnitDelimiters",
        .kind = RowKind::CheckBox,
        .caption = u"Access unit delimiters",
        .field = kAdvanced("EncodeOption_264AcessUnitDelimiters"),
        .help = u"FFmpeg command: -aud",
        .place = RowPlace::Wide,
        .load = { .order = 97 } },
    { .control = u"Videox264nodctdecimate",
        .kind = RowKind::CheckBox,
        .caption = u"Disable decimate P-blocks",
        .field = kAdvanced("EncodeOption_264nodctdecimate"),
        .help = u"x264 option: \u2014no-dct-decimate\nx264 removes every coefficient of nearly empty P-blocks, which "
                u"helps efficiency at little visible cost but can work against keeping grain. Keep decimation on "
                u"without a good reason.",
        .place = RowPlace::Wide,
        .load = { .order = 102 } },
    { .control = u"Videox264A53CC",
        .kind = RowKind::CheckBox,
        .caption = u"Use A53 Closed Captions",
        .field = kAdvanced("EncodeOption_264a53cc"),
        .help = u"x264 option: \u2014a53cc",
        .place = RowPlace::Wide,
        .load = { .order = 103 } },
};

// The three high profiles take the pixel format they are made for.
void Videox264Profile_Change(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    const int profile = window.control<PopupMenu>(QStringLiteral("Videox264Profile"))->SelectedRowIndex();
    ProfilePixelFormat::select(ProfilePixelFormat::forX264Profile(profile));
}

constexpr AdvancedHook kHooks[] {
    { "Videox264Profile_Change", Videox264Profile_Change },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kX264 {
    .table = { .title = u"X264 Options", .page = 6, .width = 494, .height = 1070, .rows = kRows }, .hooks = kHooks
};
