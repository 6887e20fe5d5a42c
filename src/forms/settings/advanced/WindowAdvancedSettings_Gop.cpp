// The "GOP, Timestamp and TimeScale Options" page of the advanced settings window (container page 3):
// GOP size, look-ahead, timestamps, timescale and timecode.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "forms/settings/WindowAdvancedSettings.h"

namespace {

constexpr const char16_t* kMultiplierRows[] { u"x1", u"x2", u"x10", u"x0.5" };

constexpr PageRow kRows[] {
    { .control = u"Convert_AdvancedGOPAutoSet",
        .kind = RowKind::CheckBox,
        .caption = u"Auto set GOP size and length",
        .field = kAdvanced("EncodeOption_GOPAutoSet"),
        .handler = "Convert_AdvancedGOPAutoSetChanged",
        .load = { .order = 41 } },
    { .control = u"Convert_AdvancedGOPAutoMultiplier",
        .kind = RowKind::Popup,
        .caption = u"Auto GOP multiplier",
        .field = kAdvanced("EncodeOption_AutoGOPMultiplier"),
        .rows = kMultiplierRows,
        .load = { .order = 42 } },
    { .control = u"VideoGOPSize",
        .kind = RowKind::Text,
        .caption = u"GOP size",
        .field = kAdvanced("EncodeOption_GOPSize"),
        .help = u"FFmpeg command: -g",
        .load = { .order = 43 },
        .backdrop = u"PopupMenuBack1413" },
    { .control = u"VideoKeyintMin",
        .kind = RowKind::Slider,
        .caption = u"Minimum GOP size",
        .field = kAdvanced("EncodeOption_KeyintMin"),
        .range = { .maximum = 250 },
        .help = u"FFmpeg command: -keyint_min",
        .load = { .order = 44 } },
    { .control = u"VideoRCLookAhead",
        .kind = RowKind::Text,
        .caption = u"Look-ahead frames",
        .field = kAdvanced("EncodeOption_RCLookAhead"),
        .help = u"FFmpeg command: -rc_lookahead",
        .load = { .order = 45 },
        .backdrop = u"PopupMenuBack14131" },
    { .control = u"Convert_AdvancedCopyTimestamp",
        .kind = RowKind::CheckBox,
        .caption = u"Copy timestamps",
        .field = kAdvanced("EncodeOption_CopyTimestamp"),
        .divider = true,
        .help = u"FFmpeg command: -copyts",
        .load = { .order = 48 } },
};

// Automatic GOP sizes take the multiplier in place of a typed size.
void Convert_AdvancedGOPAutoSetChanged(WindowAdvancedSettings& window)
{
    ContainerControladvanced& c = window.ContainerControladvanced1;
    const bool automatic = c.Convert_AdvancedGOPAutoSet.value();
    c.Convert_AdvancedGOPAutoMultiplier.setEnabled(automatic);
    c.VideoGOPSize.setEnabled(!automatic);
}

constexpr AdvancedHook kHooks[] {
    { "Convert_AdvancedGOPAutoSetChanged", Convert_AdvancedGOPAutoSetChanged },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kGop { .table
    = { .title = u"GOP, Timestamp and TimeScale Options", .page = 3, .width = 494, .height = 620, .rows = kRows },
    .hooks = kHooks };
