#pragma once

// The settings windows as a group: each edits the selected batch item, the
// one it was opened for.

namespace SettingsWindows {

// Whether a settings window (settings, video, audio, filter or advanced) is
// shown. While one is, imports that run in the background leave the selection
// alone, so that the window's edits keep going to its item.
bool anyShown();

} // namespace SettingsWindows
