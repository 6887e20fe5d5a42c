#pragma once

// The view of the colour adjustment window: the adjusted frame (or, while
// Compare is held, the unadjusted one) with the time slider under it on the
// left, the sliders, curves, colour spaces, lookup tables and buttons in the
// right column.

namespace WindowColorAdjustmentsView {

void registerView();

} // namespace WindowColorAdjustmentsView
