// The "VVEnc Options" page of the advanced settings window (container page 22):
// the VVenC encoder (H.266).
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/FFmpegCapabilities.h"
#include "forms/settings/WindowAdvancedSettings.h"

namespace {

constexpr const char16_t* kPresetRows[] { u"Faster", u"Fast", u"Medium", u"Slow", u"Slower" };
constexpr const char16_t* kTierRows[] { u"Main", u"High" };
constexpr const char16_t* kHdrRows[] { u"OFF", u"HDR10 BT.709", u"HDR10 BT.2020", u"HLG", u"HLG BT.2020" };
constexpr const char16_t* kSdrRows[] { u"OFF", u"SDR BT.709", u"SDR BT.2020", u"SDR BT.470BG" };
constexpr const char16_t* kRefreshRows[] { u"CRA", u"CRA_CRE", u"IDR" };

constexpr PageRow kRows[] {
    { .control = u"VideoVVEncUnavailable",
        .kind = RowKind::Label,
        .caption = u"This FFmpeg cannot encode H.266 (VVC).",
        .place = RowPlace::Wide },
    { .control = u"VideoVVEncPreset",
        .kind = RowKind::Popup,
        .caption = u"Preset",
        .field = kAdvanced("EncodeOptionVVencPreset"),
        .rows = kPresetRows,
        .load = { .order = 383 } },
    { .control = u"VideoVVEncTier",
        .kind = RowKind::Popup,
        .caption = u"Tier",
        .field = kAdvanced("EncodeOptionVVencTier"),
        .rows = kTierRows,
        .load = { .order = 384 } },
    { .control = u"VideoVVEncQPA",
        .kind = RowKind::CheckBox,
        .caption = u"Set subjective (perceptually motivated) optimization",
        .field = kAdvanced("EncodeOptionVVencQPA"),
        .place = RowPlace::Wide,
        .load = { .order = 387 } },
    { .control = u"VideoVVEncPeriod",
        .kind = RowKind::Slider,
        .caption = u"Set (intra) refresh period (sec)",
        .field = kAdvanced("EncodeOptionVVencPeriod"),
        .range = { .maximum = 60, .initial = 1 },
        .load = { .order = 388 } },
    { .control = u"VideoVVEncHDRMode",
        .kind = RowKind::Popup,
        .caption = u"HDR Mode",
        .field = kAdvanced("EncodeOptionVVencHDRMode"),
        .rows = kHdrRows,
        .divider = true,
        .load = { .order = 385 } },
    { .control = u"VideoVVEncSDRMode",
        .kind = RowKind::Popup,
        .caption = u"SDR Mode",
        .field = kAdvanced("EncodeOptionVVencSDRMode"),
        .rows = kSdrRows,
        .load = { .order = 386 } },
    // Loaded too, so that it shows the item's refresh type and not the one
    // of the item shown before.
    { .control = u"VideoVVEncRefreshType",
        .kind = RowKind::Popup,
        .caption = u"Intra refresh type",
        .field = kAdvanced("EncodeOptionVVencRefreshType"),
        .rows = kRefreshRows,
        .load = { .order = 388.5 } },
};

// Without libvvenc the page still loads, stores and compiles its fields
// (presets and other programs keep them), but shows itself disabled with a
// note.
void showVVenCAvailability(WindowAdvancedSettings& window)
{
    const bool available = FFmpegCapabilities::canEncode(QStringLiteral("libvvenc"));
    for (const PageRow& row : kRows) {
        Control* control = window.FormWindow::control(row.name());
        if (!control)
            continue;
        if (row.isInput())
            control->setEnabled(available);
        else
            control->setVisible(!available);
    }
}

} // namespace

constinit const AdvancedPage AdvancedPages::kVVenC { .table
    = { .title = u"VVEnc Options", .page = 22, .width = 494, .height = 880, .rows = kRows },
    .refresh = showVVenCAvailability };
