#pragma once

// The settings room's part of the window openers (forms/kit/WindowOpeners.h):
// the loaders, the item settings, video, audio, filter and advanced windows as
// the main window's form opens them.

namespace SettingsWindowOpeners {

// Fills the settings room's openers. The program calls it once at start;
// calling it again changes nothing.
void install();

} // namespace SettingsWindowOpeners
