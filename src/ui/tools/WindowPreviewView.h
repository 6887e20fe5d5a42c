#pragma once

// The views of the encode preview window (timeline, "Mute Audio", busy
// indicator and "Preview" button) and of the built-in player's black
// picture window.

namespace WindowPreviewView {

// Registers the views for WindowPreview and WindowFFmpegPlayer.
void registerViews();

} // namespace WindowPreviewView
