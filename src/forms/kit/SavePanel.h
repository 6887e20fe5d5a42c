#pragma once

// The save panel in which the user names a new user preset. User presets
// live in the application-data folder, and the panel keeps the user there:
// moving to any other folder brings it straight back.

#include "forms/kit/DialogService.h"

#include <QString>

namespace SavePanel {

// The folder the panel must return to after the user moved to `path`: the
// pinned folder when `path` names another folder (letter case ignored), empty
// when it is the pinned folder itself, which leaves the panel alone.
QString directoryDidChange(const QString& path, const QString& pinnedFolder);

// The panel for a user preset: only ".prf" files, no new folders, the name
// field labelled "User Preset Name", the prompt "Save", the title "Saving
// User Preset", the message "Choose a User preset name", the proposed name
// "userpresetname", pinned to the application-data folder.
FileChooserRequest userPresetRequest();

} // namespace SavePanel
