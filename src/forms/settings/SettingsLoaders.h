#pragma once

// The loaders that fill the settings windows from an item, the filter page
// selection and the add-section menus of the settings room.

#include "model/FieldTypes.h"

#include <QString>

#include <vector>

struct FilterPage;

namespace Functions {

// The loaders: fill a settings window from the item with
// Properties::dontChange set. False, changing nothing, when the item has no
// element of that section.
bool Load_WindowGeneralOptions(Integer itemIndex);
bool Load_WindowAdvancedOptions(Integer itemIndex);
bool Load_WindowMetadataOptions(Integer itemIndex);
bool Load_WindowChaptersOptions(Integer itemIndex);
// The video window edits output video stream `videoStream` (the sidebar's
// row n stands for stream n).
bool Load_WindowVideoOptions(Integer itemIndex, Integer videoStream = 0);
bool Load_WindowAudioOptions(Integer itemIndex, Integer audioStream);
// Appends to the audio window's channel specifier the rows of the channel
// layout that a stream description names ("Default (...)" and one row per
// channel) and selects the first; the selected item records the layout's name
// unless Properties::dontChange is set. Always true.
bool Load_ChannelLayout(const QString& description);
bool Load_WindowSoftSubtitleOptions(Integer itemIndex, Integer subtitleStream);
bool Load_WindowHardSubtitleOptions(Integer itemIndex, Integer subtitleStream);
// The filter window and the editor windows show filter `filterIndex` of the
// item; Properties::selectedFilterStream becomes that index. False when the
// item or the filter is missing (no control changes).
bool Load_WindowFilterOptions(Integer itemIndex, Integer filterIndex);
// The filter window's pages in the order the loader fills them.
std::vector<const FilterPage*> filterLoadPages();
// The "Add Subtitles" and "Add Filters" menus: add what the user chooses to
// the selected item. The release point is not used.
void showMenuSubtitles(Integer x, Integer y);
void showMenuFilters(Integer x, Integer y);

// Prepares the place where the filter that `caption` names (its sidebar
// caption) is edited: the filter window's page, title and size, or the crop,
// overlay or logo-removal editor. Does not show the filter window; always true.
bool showWindowFilter(const QString& caption);

} // namespace Functions
