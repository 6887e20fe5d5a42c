// The "Generic Options" page of the advanced settings window (container page 5):
// macroblock decision, reference frames and B-frames.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kBFrameRows[] { u"Default", u"Auto Depending on the Encoder", u"No B-Frames", u"1 Frame",
    u"2 Frames", u"3 Frames", u"4 Frames", u"5 Frames", u"6 Frames", u"7 Frames", u"8 Frames", u"9 Frames",
    u"10 Frames", u"11 Frames", u"12 Frames", u"13 Frames", u"14 Frames", u"15 Frames", u"16 Frames" };
constexpr const char16_t* kDecisionRows[] { u"Simple", u"Fewest Bits", u"Rate Distortion" };

constexpr PageRow kRows[] {
    { .control = u"VideoBFrames",
        .kind = RowKind::Popup,
        .caption = u"B-Frames",
        .field = kAdvanced("EncodeOption_BFrames"),
        .rows = kBFrameRows,
        .help = u"FFmpeg command: -bf",
        .load = { .order = 67 } },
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
