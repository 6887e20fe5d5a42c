#pragma once

// The theme colours with which the custom-drawn controls paint: the batch
// rows, the details pane, the splitter, the sliders, the drop-zone tiles and
// the text of custom-drawn labels. Program-wide values; painting reads the
// current ones, so a change shows at the next repaint.
//
// Colours carry a transparency of 0 (opaque) to 255 (invisible) in the
// program's words; as QColor that is an alpha of 255 − transparency.

#include <QColor>

#include <functional>

namespace Kleuren {

// Start values, until the main window's start-up chooses a set.
inline QColor colorDetaildBackground { 0, 0, 0 };
inline QColor colorDropContainerBackground { 0x32, 0x32, 0x32 };
inline QColor colorGeneralText { 0xFF, 0xFF, 0xFF };
inline QColor colorSelected { 0, 0, 0 };
inline QColor colorSliderBackground { 0, 0, 0 };
inline QColor colorSurround { 0x6A, 0x6B, 0x6B };
inline QColor colorTargetCell { 0, 0, 0 };
inline QColor colorTopBackground { 0, 0, 0 };

// Writes all eight colours for the light or the dark appearance and the
// colour set (0 "Default", 1 to 4 "Color set 1" to "Color set 4", 5 "Color
// set Classic"). Any other set writes nothing. Repaints nothing.
void SetColors(bool light, qint64 colorSet);

// Heard after SetColors has written a set: the view makes the palette in use
// follow the appearance.
inline std::function<void(bool light)> appearanceChanged;

// Sets every colour back to its start value (tests).
void resetToStartValues();

// A colour of the program's tables: red, green, blue and a transparency of 0
// (opaque) to 255.
inline QColor rgbt(int red, int green, int blue, int transparency = 0)
{
    return QColor(red, green, blue, 255 - transparency);
}

} // namespace Kleuren
