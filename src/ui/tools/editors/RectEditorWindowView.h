#pragma once

// The views of the overlay and logo-removal editors: the frame with the
// rectangle on the left, the time slider under it, the side panel on the
// right. The canvas paints what the form holds and hands the pointer to it.

namespace RectEditorWindowView {

// Registers the views of WindowOverlay and WindowDelogo with WindowViews.
void registerViews();

} // namespace RectEditorWindowView
