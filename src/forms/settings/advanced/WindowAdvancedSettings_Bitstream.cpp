// The "Bitstream Filters" page of the advanced settings window (container page 18):
// bitstream filters.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr PageRow kRows[] {
    { .control = u"Convert_H264Bitstream",
        .kind = RowKind::CheckBox,
        .caption = u"Convert H264 or HEVC bitstream from length to start code prefixed mode",
        .field = kGeneralOption("EncodeOption_H264Bitstream"),
        .place = RowPlace::Wide,
        .load = { .order = 316 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kBitstream { .table
    = { .title = u"Bitstream Filters", .page = 18, .width = 494, .height = 580, .rows = kRows } };
