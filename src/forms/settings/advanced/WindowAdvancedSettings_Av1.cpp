// The "AV1 Options" page of the advanced settings window (container page 19):
// the AV1 encoders (SVT-AV1 and AOM).
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kEncoderRows[] { u"AOM-AV1", u"SVT-AV1" };
constexpr const char16_t* kLevelRows[] { u"3 Level", u"4 Level" };
constexpr const char16_t* kPresetRows[] { u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11",
    u"12", u"13" };

constexpr PageRow kRows[] {
    { .control = u"Convert_AV1Encoder",
        .kind = RowKind::Popup,
        .caption = u"Use AV Encoder",
        .field = kAdvanced("EncodeOption_AV1Encoder"),
        .rows = kEncoderRows,
        .load = { .order = 321 } },
    { .control = u"Convert_AVHieLevel",
        .kind = RowKind::Popup,
        .caption = u"Hierarchical prediction levels",
        .field = kAdvanced("EncodeOptionAV1HieLevel"),
        .rows = kLevelRows,
        .load = { .order = 351 } },
    { .control = u"Convert_AV1Preset",
        .kind = RowKind::Popup,
        .caption = u"Encoding preset",
        .field = kAdvanced("EncodeOptionAV1Preset"),
        .rows = kPresetRows,
        .load = { .order = 353 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kAv1 { .table
    = { .title = u"AV1 Options", .page = 19, .width = 494, .height = 1130, .rows = kRows } };
