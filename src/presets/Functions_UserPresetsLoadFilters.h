#pragma once

// The filter section of a preset file: the selected item's filter chain.

#include <QString>

namespace Functions {

// Replaces the selected item's filter chain by FilterStreamsCount new
// filters (none for a count of 0 or less, at most kMaxPresetFilters) and
// fills each from the entries that carry its position in the chain, as the
// rows of presets/FilterPresetKeys.h say. A new filter is enabled when the
// text holds no "Filter_filterEnabled" entry at all, else by its own entry.
// A missing entry gives the empty value of its field's type (a default-on
// switch: on); a value its field cannot take, and a kind or type that names
// no filter, give a new filter's value and are listed in one log entry.
// A curves or weights file read is also shown in the filter settings
// window's text field for it. False when no item is selected.
bool UserPresets_Load_FiltersOptions(const QString& presetText);

// The most filters a preset can give an item; a larger count, which only a
// damaged or hand-made file holds, is cut to it.
inline constexpr long long kMaxPresetFilters = 1000;

} // namespace Functions
