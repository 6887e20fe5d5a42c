// The "MPEG Options" page of the advanced settings window (container page 2):
// the MPEG-2 and MPEG-4 encoder flags.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr PageRow kRows[] {
    { .control = u"Convert_AdvancedLoop",
        .kind = RowKind::CheckBox,
        .caption = u"Loop filter",
        .field = kAdvanced("EncodeOption_Loop"),
        .load = { .order = 21 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kMpeg { .table
    = { .title = u"MPEG Options", .page = 2, .width = 494, .height = 580, .rows = kRows } };
