#pragma once

// The shared functions of the main window's room: the selected item,
// closing the settings and editor windows, the settings-list rebuild and
// section removal, and the passthru checks. The loaders that fill a settings
// window from an item live in forms/settings/SettingsLoaders.h, the
// window-free functions in core/Functions.h.

#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QString>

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

} // namespace Functions
