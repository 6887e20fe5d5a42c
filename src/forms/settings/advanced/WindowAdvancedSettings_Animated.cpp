// The "Animated GIF/APNG Options" page of the advanced settings window (container page 13):
// animated GIF and APNG.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kLoopRows[] { u"Indefinitely", u"No loop", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9",
    u"10", u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19", u"20" };
constexpr const char16_t* kDelayRows[] { u"No delay", u"100ms", u"200ms", u"300ms", u"400ms", u"500ms", u"1000ms",
    u"2000ms" };
constexpr const char16_t* kPlayRows[] { u"Indefinitely", u"5", u"10", u"15", u"20", u"25", u"30" };

constexpr PageRow kRows[] {
    { .control = u"Label47", .kind = RowKind::Label, .caption = u"GIF options", .place = RowPlace::Wide },
    { .control = u"Convert_GIFpictureoffsetting",
        .kind = RowKind::CheckBox,
        .caption = u"Enable picture offsetting",
        .field = kAdvanced("EncodeOption_GIFpictureOffsetting"),
        .place = RowPlace::Wide,
        .load = { .order = 269 } },
    { .control = u"Convert_GIFtransparencydetection",
        .kind = RowKind::CheckBox,
        .caption = u"Enable transparency detection between frames",
        .field = kAdvanced("EncodeOption_GIFtransparencyDetection"),
        .place = RowPlace::Wide,
        .load = { .order = 270 } },
    { .control = u"Convert_GIFAlpha",
        .kind = RowKind::CheckBox,
        .caption = u"Preserve alpha channel",
        .field = kAdvanced("EncodeOption_GIFAlpha"),
        .place = RowPlace::Wide,
        .load = { .order = 271 } },
    { .control = u"Convert_GIFLoops",
        .kind = RowKind::Combo,
        .caption = u"Count Loops",
        .field = kAdvanced("EncodeOption_GIFLoops"),
        .rows = kLoopRows,
        .load = { .order = 272, .transform = LoadTransform::DefaultIfEmpty, .emptyDefault = u"Indefinitely" } },
    { .control = u"Convert_GIFLoopDelay",
        .kind = RowKind::Combo,
        .caption = u"Loop Delay",
        .field = kAdvanced("EncodeOption_GIFLoopDelay"),
        .rows = kDelayRows,
        .load = { .order = 274, .transform = LoadTransform::DefaultIfEmpty, .emptyDefault = u"No delay" } },
    { .control = u"Label49",
        .kind = RowKind::Label,
        .caption = u"APNG options",
        .divider = true,
        .place = RowPlace::Wide },
    // How often the picture plays: a row's text or the number typed.
    { .control = u"Convert_APNGLoop",
        .kind = RowKind::Combo,
        .caption = u"Looping",
        .field = kAdvanced("EncodeOption_APNGLoop"),
        .rows = kPlayRows,
        .load = { .order = 273, .transform = LoadTransform::DefaultIfEmpty, .emptyDefault = u"Indefinitely" } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kAnimated { .table
    = { .title = u"Animated GIF/APNG Options", .page = 13, .width = 494, .height = 580, .rows = kRows } };
