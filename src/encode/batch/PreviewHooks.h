#pragma once

// What the preview windows of the tools room need of the encode rooms: the
// preview starter, the preparation of a built-in preview (the runner in its
// preparation mode, which runs the analysis passes and fills the line's
// placeholders) and the stop of an outside player's preview engine.

namespace PreviewHooks {

// Fills the hooks of WindowPreview and WindowFFmpegPlayer. Called once at
// start.
void install();

} // namespace PreviewHooks
