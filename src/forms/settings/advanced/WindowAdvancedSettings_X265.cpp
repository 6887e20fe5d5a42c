// The "X265 Options" page of the advanced settings window (container page 7):
// the x265 encoder.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kPresetRows[] { u"Disable", u"Utra Fast", u"Super Fast", u"Very Fast", u"Faster", u"Fast",
    u"Medium", u"Slow", u"Slower", u"Very Slow", u"Placebo" };
constexpr const char16_t* kSearchRows[] { u"DIA", u"HEX", u"UMH", u"STAR", u"FULL" };
constexpr const char16_t* kSubpixelRows[] { u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7" };

constexpr PageRow kRows[] {
    { .control = u"Videox265Preset",
        .kind = RowKind::Popup,
        .caption = u"Preset",
        .field = kAdvanced("EncodeOption_265Preset"),
        .rows = kPresetRows,
        .load = { .order = 104 } },
    { .control = u"VideoX265EMRange",
        .kind = RowKind::Slider,
        .caption = u"Motion search range",
        .field = kAdvanced("EncodeOption_265EMRange"),
        .range = { .maximum = 100 },
        .help = u"x265 option: --merange",
        .load = { .order = 111 } },
    { .control = u"VideoX265ME",
        .kind = RowKind::Popup,
        .caption = u"Motion search",
        .field = kAdvanced("EncodeOption_265ME"),
        .rows = kSearchRows,
        .help = u"x265 option: --me",
        .load = { .order = 110 } },
    { .control = u"VideoX265SUBME",
        .kind = RowKind::Popup,
        .caption = u"Subpixel refinement",
        .field = kAdvanced("EncodeOption_265SUBME"),
        .rows = kSubpixelRows,
        .help = u"x265 option: --subme",
        .load = { .order = 112 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kX265 { .table
    = { .title = u"X265 Options", .page = 7, .width = 494, .height = 1920, .rows = kRows } };
