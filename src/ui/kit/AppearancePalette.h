#pragma once

// The program's light and dark looks as Qt palettes: the light one is the
// style's standard palette, the dark one the program's own dark greys with
// its purple highlight.

#include <QPalette>

namespace AppearancePalette {

QPalette of(bool light);
// The look that Properties::AppearanceMode chooses now (0 light, else dark).
QPalette current();

} // namespace AppearancePalette
