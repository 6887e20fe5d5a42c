#pragma once

// The filter section of a preset file: the selected item's filter chain.

#include <QString>

namespace Functions {

// Replaces the selected item's filter chain by FilterStreamsCount new
// filters (none for a count of 0 or less, at most kMaxPresetFilters). A new
// filter is enabled when the text holds no "Filter_filterEnabled" entry at
// all, else by its own entry. The filters' parameter keys are not read yet:
// they keep the values of a new filter. False when no item is selected.
bool UserPresets_Load_FiltersOptions(const QString& presetText);

// The most filters a preset can give an item; a larger count, which only a
// damaged or hand-made file holds, is cut to it.
inline constexpr long long kMaxPresetFilters = 1000;

} // namespace Functions
