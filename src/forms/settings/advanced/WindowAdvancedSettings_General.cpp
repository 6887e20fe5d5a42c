// The "General Options" page of the advanced settings window (container page 0):
// coder type, trellis, DCT, threads and scaler.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kTrellisRows[] { u"Disabled", u"Only on final encode of a MB", u"On all mode decisions" };

constexpr PageRow kRows[] {
    { .control = u"Convert_AdvancedTrellis",
        .kind = RowKind::Popup,
        .caption = u"Trellis",
        .field = kAdvanced("EncodeOption_Trellis"),
        .rows = kTrellisRows,
        .help = u"FFmpeg command: -trellis",
        .load = { .order = 2 } },
    { .control = u"Convert_AdvancedILDCT",
        .kind = RowKind::CheckBox,
        .caption = u"Interlaced DCT",
        .field = kAdvanced("EncodeOption_ILDCT"),
        .load = { .order = 6 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kGeneral { .table
    = { .title = u"General Options", .page = 0, .width = 494, .height = 580, .rows = kRows } };
