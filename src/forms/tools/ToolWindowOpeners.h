#pragma once

// The tools room's part of the window openers (forms/kit/WindowOpeners.h):
// the editor windows, trimming, the first-run and installer windows and the
// preview, as the rooms before it open them.

namespace ToolWindowOpeners {

// Fills the tools room's openers. The program calls it once at start;
// calling it again changes nothing.
void install();

} // namespace ToolWindowOpeners
