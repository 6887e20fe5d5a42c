#pragma once

// The palette the program's widgets are drawn from, for the light or the dark
// appearance. The system's own palette is kept where it already has the
// lightness asked for (a dark desktop's palette for the dark appearance);
// otherwise the program's light or dark palette stands in for it. Custom
// painting takes its colours from the palette in use, never from the
// appearance alone, so that every text stays readable on its background.

#include <QColor>
#include <QImage>
#include <QPalette>

namespace AppearancePalette {

// The palette for the appearance, judged against the system's palette as it
// was before the program first changed it.
QPalette forAppearance(bool light);
// Makes it the application's palette and the palette of every window that
// set one of its own; the widgets repaint.
void apply(bool light);
// True for a palette whose window colour is dark.
bool isDark(const QPalette& palette);
// Shorter names for windows that take the look of their own: the palette of
// the light or dark look, and of the look Properties::AppearanceMode
// chooses now (0 light, else dark).
inline QPalette of(bool light) { return forAppearance(light); }
QPalette current();

// The contrast ratio of two colours as the accessibility guidelines measure
// it: (lighter + 0.05) / (darker + 0.05) of their relative luminances, from
// 1 (the same) to 21 (black on white). Text wants 4.5, icons and the edges of
// controls 3.
double contrastRatio(const QColor& a, const QColor& b);
// The colour of a control's edge on the palette's window: the text colour
// blended towards the window as far as it stays clearly readable (4.5:1, or
// 3:1 for a disabled control).
QColor readableEdge(const QPalette& palette, bool enabled = true);
// A picture (an icon) as it reads on the palette's window: itself when its
// drawn pixels stand out at 3:1, else its shape in the palette's text
// colour (a light appearance's dark picture on a dark window).
QImage readablePicture(const QImage& picture, const QPalette& palette);

} // namespace AppearancePalette
