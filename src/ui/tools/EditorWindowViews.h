#pragma once

// The frames of the editor windows: trimming, cropping, overlay, logo
// removal and colour adjustments. Each opens as a real window at its size,
// with its name across the top, a display area and the buttons its form
// holds so far; the editors' own controls join their forms as they come.

namespace EditorWindowViews {

// Registers the frame for each editor window class with WindowViews (the
// trimming window has a view of its own).
void registerViews();

} // namespace EditorWindowViews
