#pragma once

// The trimming window's view: its name across the top, the still of the
// start (or end) frame fitted into the preview canvas, the time-range slider
// and the stepping arrows beside its time fields.

namespace WindowTrimmingNewView {

// Registers the view for WindowTrimmingNew with WindowViews.
void registerView();

} // namespace WindowTrimmingNewView
