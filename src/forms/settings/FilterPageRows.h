#pragma once

// Short forms of the rows that the filter pages are made of, so that a page
// table reads as its controls: every row edits a field of the filter being
// edited (Section::Filter).

#include "forms/settings/FilterValueRanges.h"
#include "forms/settings/PageFields.h"
#include "forms/settings/PageTable.h"
#include "forms/settings/WindowFilterSettings.h"

#include <span>

namespace FilterPageRows {

using Rows = std::span<const char16_t* const>;

consteval PageField field(const char* name) { return PageFields::filter(name); }

// A field of the filter named at run time.
inline PageField fieldNamed(const char* name) { return { Section::Filter, name }; }

consteval PageRow popup(const char16_t* control, const char16_t* caption, const char* name, Rows rows,
    std::int64_t initialRow = 0)
{
    return { .control = control, .kind = RowKind::Popup, .caption = caption, .field = field(name), .rows = rows,
        .range = { .initial = initialRow } };
}

consteval PageRow combo(const char16_t* control, const char16_t* caption, const char* name, Rows rows)
{
    return { .control = control, .kind = RowKind::Combo, .caption = caption, .field = field(name), .rows = rows };
}

// A SliderHUD from `minimum` to `maximum`, at `initial`, showing its value
// divided by `divider`.
consteval PageRow slider(const char16_t* control, const char16_t* caption, const char* name, std::int64_t minimum,
    std::int64_t maximum, std::int64_t initial, std::int64_t divider = 1)
{
    return { .control = control, .kind = RowKind::Slider, .caption = caption, .field = field(name),
        .range = { minimum, maximum, initial, divider } };
}

// A SliderHUD over the values ffmpeg takes for the field (FilterValueRanges).
consteval PageRow rangedSlider(
    const char16_t* control, const char16_t* caption, const char* name, std::int64_t initial, std::int64_t divider = 1)
{
    const RowRange range = FilterValueRanges::rowRange(name, initial, divider);
    return slider(control, caption, name, range.minimum, range.maximum, range.initial, range.divider);
}

// A SliderHUDCenter: it shows (value - maximum / 2) / divider.
consteval PageRow centred(const char16_t* control, const char16_t* caption, const char* name, std::int64_t maximum,
    std::int64_t divider = 1)
{
    return { .control = control, .kind = RowKind::SliderCenter, .caption = caption, .field = field(name),
        .range = { 0, maximum, maximum / 2, divider } };
}

// A centred slider whose field holds what it shows: its value less half its
// range.
consteval PageRow storedAsShown(PageRow row)
{
    row.load = { .transform = LoadTransform::Offset, .offset = row.range.maximum / 2 };
    return row;
}

consteval PageRow check(const char16_t* control, const char16_t* caption, const char* name)
{
    return { .control = control, .kind = RowKind::CheckBox, .caption = caption, .field = field(name) };
}

consteval PageRow text(const char16_t* control, const char16_t* caption, const char* name)
{
    return { .control = control, .kind = RowKind::Text, .caption = caption, .field = field(name) };
}

// A note that the page's code shows or hides; it edits nothing.
constexpr PageRow note(const char16_t* control, const char16_t* caption)
{
    return { .control = control, .kind = RowKind::Label, .caption = caption, .place = RowPlace::Wide };
}

// The row's handler (the window's method of that name) instead of the plain
// store.
constexpr PageRow handled(PageRow row, const char* handler)
{
    row.handler = handler;
    return row;
}

constexpr PageRow withLineAbove(PageRow row)
{
    row.divider = true;
    return row;
}

constexpr PageRow withHelp(PageRow row, const char16_t* help)
{
    row.help = help;
    return row;
}

// Sets every row of `rows` that edits a field from the loaded filter, in
// the rows' order, as each row shows its field (SettingsWindow::loadRow).
void loadRows(std::span<const PageRow> rows, const FilterLoadContext& context);

template <const auto& Rows> void loadRowsOf(const FilterLoadContext& context) { loadRows(Rows, context); }

// The statements of a page whose rows say everything.
template <const auto& Rows> constexpr LoadStatement kLoadRows[] { { .special = &loadRowsOf<Rows> } };

} // namespace FilterPageRows
