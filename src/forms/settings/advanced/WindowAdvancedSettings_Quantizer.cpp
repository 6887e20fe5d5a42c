// The "Quantizer Options" page of the advanced settings window (container page 1):
// quantizer range, curve and blur.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr PageRow kRows[] {
    { .control = u"Convert_AdvancedQcompress",
        .kind = RowKind::Slider,
        .caption = u"Qcompress",
        .field = kAdvanced("EncodeOption_Qcompress"),
        .range = { .maximum = 100, .divider = 100 },
        .help = u"FFmpeg command: -qcomp",
        .load = { .order = 14, .transform = LoadTransform::Times100 } },
    { .control = u"Convert_AdvancedQDiff",
        .kind = RowKind::Slider,
        .caption = u"Max diff.between quantizer scale",
        .field = kAdvanced("EncodeOption_QDiff"),
        .range = { .maximum = 100, .offAt = 0 },
        .help = u"FFmpeg command: -qdiff",
        .load = { .order = 16, .transform = LoadTransform::Truncated } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kQuantizer { .table
    = { .title = u"Quantizer Options", .page = 1, .width = 494, .height = 580, .rows = kRows } };
