// The "Animated GIF/APNG Options" page of the advanced settings window (container page 13):
// animated GIF and APNG.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kLoopRows[] { u"Indefinitely", u"No loop", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9",
    u"10", u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19", u"20" };

constexpr PageRow kRows[] {
    { .control = u"Convert_GIFLoops",
        .kind = RowKind::Combo,
        .caption = u"Count Loops",
        .field = kAdvanced("EncodeOption_GIFLoops"),
        .rows = kLoopRows,
        .load = { .order = 272, .transform = LoadTransform::DefaultIfEmpty, .emptyDefault = u"Indefinitely" } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kAnimated { .table
    = { .title = u"Animated GIF/APNG Options", .page = 13, .width = 494, .height = 580, .rows = kRows } };
