#pragma once

// The shared functions that reach the program's windows: the selected item,
// closing the settings and editor windows, the settings-list rebuild and
// section removal, the passthru checks, and the loaders that fill a settings
// window from an item. The window-free ones live in core/Functions.h.

#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QString>

#include <vector>

struct FilterPage;

namespace Functions {

// Properties::selectedBatch's item, or none when it names no item.
BatchItem selectedItem();

// Whether the item's filter chain holds a filter of kind "Audio".
bool hasAudioFilter(const batchObject& item);

// True, after telling the user, when copying the stream named by `what`
// ("Video" or "HardburnSubtitles") is impossible for the selected item: a
// video filter other than the "Time Trimmer", or a burnt-in subtitle.
bool checkPassthruIsPossible(const QString& what);

// True when the selected item's settings list shows `name` (after saying
// so when `showMessage`): a filter row whose filter kind is `name`, or
// another row whose title holds it. "Draw Text" may be added any number of
// times.
bool checkIfAlreadyAdded(const QString& name, bool showMessage);

// True, after telling the user, when no video (audio) filter may be added to
// the item: it has no such stream, or its first one is copied ("PassThru").
bool checkPassThruForVideoFilter(Integer itemIndex);
bool checkPassThruForAudioFilter(Integer itemIndex);

// Closes, in a fixed order, the settings and editor windows that are shown.
void CloseAllWindows();

// Removes the section that the sidebar row at `pos` with tag `tag` stands
// for from the selected item, then rebuilds the sidebar. Always true.
bool removeandupdateViewStacks(Integer pos, const QString& tag);

// Marks the selected item's row in the batch tables again.
void highlightRow();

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
