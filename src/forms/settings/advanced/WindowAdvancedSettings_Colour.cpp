// The "Color Options" page of the advanced settings window (container page 12):
// colour range, space, primaries, transfer and chroma location, and the
// colours of the source.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/ColoursFromSource.h"
#include "forms/kit/CheckBox.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/Properties.h"

namespace {

constexpr const char16_t* kRangeRows[] { u"Default", u"MPEG (16-235) (TV)", u"JPEG (0-255) (PC)" };
constexpr const char16_t* kSpaceRows[] { u"Default", u"RGB", u"BT.709", u"BT.470 BG", u"BT.2020 NCL", u"BT.2020 CL",
    u"SMPTE 170 M", u"SMPTE 240 M", u"SMPTE 2085", u"YCOCG", u"FourCC", u"CHROMA DERIVED NC", u"CHROMA DERIVED C",
    u"ICTCP" };
constexpr const char16_t* kPrimariesRows[] { u"Default", u"BT.709", u"BT.470 M", u"BT.470 BG", u"SMPTE 170 M",
    u"SMPTE 240 M", u"Film", u"BT.2020", u"SMPTE 428-1", u"SMPTE 431-2", u"SMPTE 422-1", u"JEDEC P22",
    u"EBU 3213-E" };
constexpr const char16_t* kTransferRows[] { u"Default", u"BT.709", u"BT.1361", u"BT.2020 - 10 bit",
    u"BT.2020 - 12 bit", u"Gamma 2.2", u"Gamma 2.8", u"SMPTE 170 M", u"SMPTE 240 M", u"Linear", u"LOG",
    u"Log Square Root", u"IEC 61966-2-4", u"IEC 61966-2-1", u"SMPTE ST 2084", u"SMPTE ST 428-1", u"ARIB STD-B67" };
constexpr const char16_t* kChromaRows[] { u"Default", u"Left", u"Center", u"Topleft", u"Top", u"Bottomleft",
    u"Bottom" };

constexpr PageRow kRows[] {
    { .control = u"Convert_VideoUseColorsFromSource",
        .kind = RowKind::CheckBox,
        .caption = u"Use color setting from source (when available)",
        .field = kAdvanced("EncodeOption_ColorUseSource"),
        .handler = "Convert_VideoUseColorsFromSource_ValueChanged",
        .place = RowPlace::Wide,
        .load = { .order = 245 } },
    { .control = u"VideoColorRange",
        .kind = RowKind::Popup,
        .caption = u"Color range",
        .field = kAdvanced("EncodeOption_ColorRange"),
        .rows = kRangeRows,
        .load = { .order = 243 } },
    { .control = u"VideoColorSpace",
        .kind = RowKind::Popup,
        .caption = u"Colorspace",
        .field = kAdvanced("EncodeOption_ColorSpace"),
        .rows = kSpaceRows,
        .load = { .order = 242 } },
    { .control = u"VideoColorPrimaries",
        .kind = RowKind::Popup,
        .caption = u"Color primaries",
        .field = kAdvanced("EncodeOption_ColorPrimaries"),
        .rows = kPrimariesRows,
        .load = { .order = 240 } },
    { .control = u"VideoColorTransfert",
        .kind = RowKind::Popup,
        .caption = u"Color transfer characteristic",
        .field = kAdvanced("EncodeOption_ColorTransfert"),
        .rows = kTransferRows,
        .load = { .order = 241 } },
    { .control = u"VideoChromaSampleLocation",
        .kind = RowKind::Popup,
        .caption = u"Chroma sample location",
        .field = kAdvanced("EncodeOption_chromasamplelocation"),
        .rows = kChromaRows,
        .load = { .order = 244 } },
};

// Ticked by the user, the source's colours choose the popups' rows (whose
// own changes store them); groups the source says nothing of stay. A load
// only shows what the item holds.
void Convert_VideoUseColorsFromSource_ValueChanged(WindowAdvancedSettings& window)
{
    if (Properties::dontChange || !window.control<CheckBox>(QStringLiteral("Convert_VideoUseColorsFromSource"))->value())
        return;
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return;
    const ColoursFromSource::Rows rows = ColoursFromSource::rowsFor(item->VideoColorRange,
        item->VideoMatrixCoefficients, item->VideoColorPrimaries, item->VideoTransferCharacteristics);
    const std::pair<const char*, std::optional<int>> choices[] { { "VideoColorRange", rows.range },
        { "VideoColorSpace", rows.space }, { "VideoColorPrimaries", rows.primaries },
        { "VideoColorTransfert", rows.transfer } };
    for (const auto& [popup, row] : choices) {
        if (row)
            window.control<PopupMenu>(QString::fromLatin1(popup))->setSelectedRowIndex(*row);
    }
}

constexpr AdvancedHook kHooks[] {
    { "Convert_VideoUseColorsFromSource_ValueChanged", Convert_VideoUseColorsFromSource_ValueChanged },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kColour {
    .table = { .title = u"Color Options", .page = 12, .width = 494, .height = 580, .rows = kRows }, .hooks = kHooks
};
