#pragma once

// The tooltip window on screen (forms/MHMouseTip): a frameless tool window
// that never takes the focus, placed, sized and faded as its form says, and
// painted with the window background and the text colour of the palette.

namespace MHMouseTipView {

// Registers the view and gives the form the pointer, the screens and the
// text measures of the application font.
void install();

} // namespace MHMouseTipView
