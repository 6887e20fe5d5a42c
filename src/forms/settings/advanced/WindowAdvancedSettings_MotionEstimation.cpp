// The "Motion Estimation Options" page of the advanced settings window (container page 4):
// motion estimation method, compare functions, quality, range and prediction.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kMethodRows[] { u"EPZS motion estimation", u"Full motion estimation",
    u"ESA motion estimation", u"TESA motion estimation", u"DIA motion estimation", u"PHODS motion estimation",
    u"X1 motion estimation", u"HEX motion estimation", u"UMH motion estimation", u"ITER motion estimation",
    u"ZERO motion estimation" };
// The compare functions: the same functions in the same order under three
// wordings; every popup stores its row index.
constexpr const char16_t* kMotionCompareRows[] { u"Absolute Diff.", u"Squared errors", u"Hadamard transformed diff.",
    u"Absolute DCT transformed diff.", u"Squared quantisation errors", u"Number of bits needed for the block",
    u"Rate distortion optimal", u"Absolute Vertical Diff.", u"Squared Vertical Diff.", u"Noise preserving", u"Chroma",
    u"Zero" };
constexpr const char16_t* kPreCompareRows[] { u"Absolute Diff.", u"Squared Errors", u"Hadamard transformed diff.",
    u"Absolute DCT transformed diff.", u"Squared quantisation errors", u"Number of bits needed for the block",
    u"Rate distortion optimal", u"Absolute vertical diff.", u"Squared vertical diff.", u"Noise preserving", u"Chroma",
    u"Zero" };
constexpr const char16_t* kBlockCompareRows[] { u"Absolute Diff.", u"Squared errors", u"Hadamard transformed diff.",
    u"DCT transformed diff.", u"Squared quantization errors", u"Number of bits", u"Rate distortion optimal",
    u"Absolute vertical diff.", u"Squared vertical differences", u"Noise preserving", u"Chroma", u"Zero" };
constexpr const char16_t* kQualityRows[] { u"Default", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10",
    u"11" };
constexpr const char16_t* kPredictionRows[] { u"None", u"Left", u"Plane", u"Median" };

constexpr PageRow kRows[] {
    { .control = u"VideoMotionEstimation",
        .kind = RowKind::Popup,
        .caption = u"Motion estimation method",
        .field = kAdvanced("EncodeOption_MotionEstimation"),
        .rows = kMethodRows,
        .help = u"  FFmpeg command: -me_method\n\nOne of the most important settings for speed and quality.\n\n"
                u"- DIA / EPZS: the simplest search, a small diamond around the best candidate; fastest.\n\n"
                u"- HEX: a hexagon of radius 2; a good balance of speed and quality.\n\n"
                u"- UMH: uneven multi-hexagon; slower, finds complex motion better.\n\n"
                u"- FULL: an exhaustive search of the whole range; very slow.\n\n"
                u"- ZERO: no search at all.\n  ",
        .load = { .order = 56 } },
    { .control = u"VideoCMP",
        .kind = RowKind::Popup,
        .caption = u"Global motion estimation",
        .field = kAdvanced("EncodeOption_CMP"),
        .rows = kMotionCompareRows,
        .help = u"FFmpeg command: -cmp",
        .load = { .order = 57 } },
    { .control = u"VideoSubCMP",
        .kind = RowKind::Popup,
        .caption = u"Sub motion estimation",
        .field = kAdvanced("EncodeOption_SubCMP"),
        .rows = kMotionCompareRows,
        .help = u"FFmpeg command: -subcmp",
        .load = { .order = 58 } },
    { .control = u"VideoPreCMP",
        .kind = RowKind::Popup,
        .caption = u"Pre motion estimation",
        .field = kAdvanced("EncodeOption_PreCMP"),
        .rows = kPreCompareRows,
        .help = u"FFmpeg command: -precmp",
        .load = { .order = 59 } },
    { .control = u"VideoMBcmp",
        .kind = RowKind::Popup,
        .caption = u"Macroblock compare function",
        .field = kAdvanced("EncodeOption_MBcmp"),
        .rows = kBlockCompareRows,
        .help = u"FFmpeg command: -mbcmp",
        .load = { .order = 62 } },
    { .control = u"VideoILDCTcmp",
        .kind = RowKind::Popup,
        .caption = u"Interlaced dct comp. function",
        .field = kAdvanced("EncodeOption_ILDCTcmp"),
        .rows = kBlockCompareRows,
        .help = u"FFmpeg command: -ildctcmp",
        .load = { .order = 63 } },
    { .control = u"VideoMotionQuality",
        .kind = RowKind::Popup,
        .caption = u"Motion estimation quality",
        .field = kAdvanced("EncodeOption_MotionQuality"),
        .rows = kQualityRows,
        .help = u"  FFmpeg command: -subq\n\nDecides the algorithms of the subpixel motion search and of the "
                u"partition decision.\n\n1: fastest, lowest quality.\n\n2-5: gradually slower and better.\n\n"
                u"6-7: rate-distortion optimisation of the mode decision; 6 is the default.\n\n"
                u"8-9: rate-distortion refinement as well; slowest, best.  ",
        .load = { .order = 60 } },
    { .control = u"VideoMERange",
        .kind = RowKind::Slider,
        .caption = u"Limit motion vectors range",
        .field = kAdvanced("EncodeOption_MERange"),
        .range = { .maximum = 64, .offAt = 0 },
        .help = u"FFmpeg command: -me_range       This is needed for compatibility with some hardware players. "
                u"Mostly 16 is a good value.",
        .load = { .order = 61 } },
    { .control = u"VideoPredictionMethode",
        .kind = RowKind::Popup,
        .caption = u"Prediction method",
        .field = kAdvanced("EncodeOption_PredictionMethode"),
        .rows = kPredictionRows,
        .help = u"FFmpeg command: -pred",
        .load = { .order = 64 } },
    { .control = u"Convert_AdvancedPelMotion",
        .kind = RowKind::CheckBox,
        .caption = u"Use 1/4 pel motion compensation",
        .field = kAdvanced("EncodeOption_PelMotion"),
        .load = { .order = 29 } },
    { .control = u"Convert_AdvancedGlobalMotionCompensation",
        .kind = RowKind::CheckBox,
        .caption = u"Global motion compensation",
        .field = kAdvanced("EncodeOption_GlobalMotionCompensation"),
        .load = { .order = 22 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kMotionEstimation { .table
    = { .title = u"Motion Estimation Options", .page = 4, .width = 494, .height = 580, .rows = kRows } };
