// The "MOV/MP4 Options" page of the advanced settings window (container page 21):
// the MOV and MP4 muxer flags (fields of the general settings).
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr PageRow kRows[] {
    { .control = u"Convert_WriteMoovAtom",
        .kind = RowKind::CheckBox,
        .caption = u"Write Moov Atom at start of file (Optimize video for streaming)",
        .field = kGeneralOption("EncodeOption_WriteMoovAtom"),
        .help = u"FFmpeg option: -movflags +faststart",
        .place = RowPlace::Wide,
        .load = { .order = 365 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kMov { .table
    = { .title = u"MOV/MP4 Options", .page = 21, .width = 494, .height = 580, .rows = kRows } };
