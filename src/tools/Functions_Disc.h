#pragma once

// The whole-batch preparations of the merge and disc-image tools.

namespace Functions {

// Compares all batch items (at least one) before they are joined into one
// output and fills the merge window's summary: the common resolution with
// its aspect ratio in parentheses, or the resolution and " (Different Aspect
// Ratios)", or "Different Resolutions Found."; the common frame rate, video
// codec and audio codec, or "Different Framerates Found.", "Different Video
// Codecs Found.", "Different Audio Codecs Found."; the number of items; the
// first item's preset name. Any difference selects the re-encoding merge
// mode, else joining without re-encoding. An item without audio and without
// an output audio stream takes one output audio stream from the first item.
// Always true.
bool ScannenBatchfiles();

// The disc image's preparation: nothing with an empty batch list or while an
// item encodes; a message when the first item has no output video stream;
// otherwise the first item becomes the selected one, a disc image counts as
// in preparation (Properties::isMakeISOorMerging) and the DVD ISO window
// shows.
void createDVDISO();

// Gives the images-to-movie, merge and disc-image windows their starters.
void installJoinStarters();

} // namespace Functions
