// The "X264 Options" page of the advanced settings window (container page 6):
// the x264 encoder.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kDirectRows[] { u"None", u"Spatial", u"Temporal", u"Auto" };

constexpr PageRow kRows[] {
    { .control = u"VideoDirectPrediction",
        .kind = RowKind::Popup,
        .caption = u"Direct prediction",
        .field = kAdvanced("EncodeOption_DirectPrediction"),
        .rows = kDirectRows,
        .help = u"FFmpeg command: -directpred",
        .load = { .order = 65 } },
    { .control = u"Videox264ForceConstantFPS",
        .kind = RowKind::CheckBox,
        .caption = u"Force constant frame rate",
        .field = kAdvanced("EncodeOption_264ForceConstantFPS"),
        .load = { .order = 98 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kX264 { .table
    = { .title = u"X264 Options", .page = 6, .width = 494, .height = 1070, .rows = kRows } };
