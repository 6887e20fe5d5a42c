// The "WEBP Options" page of the advanced settings window (container page 20):
// the WebP encoder.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

// The encoder's preset is the row less one.
constexpr const char16_t* kPresetRows[] { u"Do not use a preset", u"Use the encoder default",
    u"Digital picture, like portrait, inner shot", u"Outdoor photograph, with natural lighting",
    u"Hand or line drawing, with high-contrast details", u"Small-sized colorful images", u"Text-like" };

constexpr PageRow kRows[] {
    { .control = u"Convert_WEBP_Lossless",
        .kind = RowKind::CheckBox,
        .caption = u"Enable Lossless Mode",
        .field = kAdvanced("EncodeOptionWebpLossless"),
        .place = RowPlace::Wide,
        .load = { .order = 360 } },
    { .control = u"Convert_WEBP_CompressionLevel",
        .kind = RowKind::Slider,
        .caption = u"Compression Level",
        .field = kAdvanced("EncodeOptionWebpCompressionLevel"),
        .range = { .maximum = 6, .initial = 4 },
        .load = { .order = 361 } },
    { .control = u"Convert_WEBP_Preset",
        .kind = RowKind::Popup,
        .caption = u"Configuration preset",
        .field = kAdvanced("EncodeOptionWebpPreset"),
        .rows = kPresetRows,
        .range = { .initial = 1 },
        .load = { .order = 362 } },
    { .control = u"Convert_WEBP_Loop",
        .kind = RowKind::CheckBox,
        .caption = u"Enable Loop",
        .field = kAdvanced("EncodeOptionWebpLoop"),
        .place = RowPlace::Wide,
        .load = { .order = 363 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kWebP { .table
    = { .title = u"WEBP Options", .page = 20, .width = 494, .height = 580, .rows = kRows } };
