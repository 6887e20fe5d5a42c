#pragma once

// The crop window's view: the frame with the crop rectangle, its handles,
// the dimmed surround and the raster on the left, the timeline strip under
// it, and the settings column on the right (mode, modulus, detection
// sliders, square pixels, the four edges, the sizes, the aspect presets,
// the raster controls, what runs in the background and Preview).

namespace WindowCroppingView {

// Registers the view for WindowCropping with WindowViews.
void registerView();

} // namespace WindowCroppingView
