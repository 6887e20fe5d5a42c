// The "Generic Options" page of the advanced settings window (container page 5):
// B-frames, the P/I quantiser factor and offset, the B-frame strategy,
// reference frames, the scene-change threshold and macroblock decision.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kBFrameRows[] { u"Default", u"Auto Depending on the Encoder", u"No B-Frames", u"1 Frame",
    u"2 Frames", u"3 Frames", u"4 Frames", u"5 Frames", u"6 Frames", u"7 Frames", u"8 Frames", u"9 Frames",
    u"10 Frames", u"11 Frames", u"12 Frames", u"13 Frames", u"14 Frames", u"15 Frames", u"16 Frames" };
constexpr const char16_t* kStrategyRows[] { u"Disabled", u"Very fast", u"Fast", u"Slow" };
constexpr const char16_t* kRefRows[] { u"Default", u"#Option_None", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8",
    u"9", u"10", u"11", u"12", u"13", u"14", u"15" };
constexpr const char16_t* kDecisionRows[] { u"Simple", u"Fewest Bits", u"Rate Distortion" };

constexpr PageRow kRows[] {
    { .control = u"VideoBFrames",
        .kind = RowKind::Popup,
        .caption = u"B-frames",
        .field = kAdvanced("EncodeOption_BFrames"),
        .rows = kBFrameRows,
        .help = u"FFmpeg command: -bf\nx265: --bframes\n\nSome targets limit how many B-frames may follow one "
                u"another. At most 16; the Baseline profile allows none.  ",
        .load = { .order = 67 } },
    { .control = u"VideoPIQFactor",
        .kind = RowKind::Slider,
        .caption = u"QP factor P/I frames",
        .field = kAdvanced("EncodeOption_PIQFactor"),
        .range = { .maximum = 100, .divider = 100 },
        .help = u"FFmpeg command: -i_qfactor\nThe qscale difference between I-frames and P-frames.",
        .load = { .order = 66 } },
    { .control = u"VideoPIQOffset",
        .kind = RowKind::Slider,
        .caption = u"QP offset P/I frames",
        .field = kAdvanced("EncodeOption_PIQOffset"),
        .range = { .maximum = 100, .divider = 100 },
        .help = u"FFmpeg command: i_qoffset\nThe QP offset between P and I frames.",
        .load = { .order = 68 } },
    { .control = u"VideoStrategy",
        .kind = RowKind::Popup,
        .caption = u"I/P/B strategy to choose",
        .field = kAdvanced("EncodeOption_Strategy"),
        .rows = kStrategyRows,
        .help = u"  FFmpeg command: -b_strategy\n\nDecides where B-frames go by a look-ahead at a lower "
                u"resolution. Disabling it is not recommended; 1 is the recommended default.\n\nVery fast: "
                u"fast, whatever the number of B-frames.\n\nFast: slower, better placed B-frames.\n\nSlow: "
                u"the slowest and most exact decision.\n  ",
        .load = { .order = 69 } },
    { .control = u"VideoRefs",
        .kind = RowKind::Popup,
        .caption = u"Reference frames",
        .field = kAdvanced("EncodeOption_Refs"),
        .rows = kRefRows,
        .help = u"  FFmpeg command: -refs\n\nHow many earlier frames a P-frame may refer to, at most 16. More "
                u"references raise the decoded picture buffer that hardware players limit; 4 to 8 suffice for "
                u"live action, up to 16 helps cartoons. Each reference costs motion search time.  ",
        .load = { .order = 70 } },
    { .control = u"VideoSCThresholdSlider",
        .kind = RowKind::Slider,
        .caption = u"Scene change threshold",
        .field = kAdvanced("EncodeOption_SCThreshold"),
        .range = { .minimum = -1, .maximum = 500, .offAt = -1 },
        .help = u"FFmpeg command: -sc_threshold      Adjusts the sensitivity of x264's scenecut detection.",
        .load = { .order = 71 } },
    { .control = u"VideoMBD",
        .kind = RowKind::Popup,
        .caption = u"Macroblock decision algorithm",
        .field = kAdvanced("EncodeOption_MBD"),
        .rows = kDecisionRows,
        .help = u"FFmpeg command: -mbd",
        .load = { .order = 73 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kGeneric { .table
    = { .title = u"Generic Options", .page = 5, .width = 494, .height = 580, .rows = kRows } };
