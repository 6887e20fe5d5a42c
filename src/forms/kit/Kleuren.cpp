#include "forms/kit/Kleuren.h"

namespace Kleuren {

namespace {

    struct LightSet {
        QColor targetCell, selected, surround;
    };
    struct DarkSet {
        QColor targetCell, selected, topBackground, surround;
    };

    const LightSet& lightSet(qint64 set)
    {
        static const LightSet sets[] = {
            { rgbt(222, 222, 222), rgbt(241, 245, 255), rgbt(222, 222, 222) },
            { rgbt(222, 222, 222), rgbt(186, 186, 186), rgbt(222, 222, 222) },
            { rgbt(255, 255, 255), rgbt(203, 255, 213), rgbt(158, 158, 158) },
            { rgbt(183, 183, 183), rgbt(206, 206, 206), rgbt(206, 206, 206) },
            { rgbt(255, 255, 255), rgbt(126, 182, 255), rgbt(166, 166, 166) },
            { rgbt(222, 222, 222), rgbt(158, 206, 255), rgbt(222, 222, 222) },
        };
        return sets[set];
    }

    const DarkSet& darkSet(qint64 set)
    {
        static const DarkSet sets[] = {
            { rgbt(50, 50, 50), rgbt(255, 255, 255, 240), rgbt(0, 0, 0, 230), rgbt(80, 80, 80) },
            { rgbt(82, 100, 113), rgbt(255, 255, 255, 220), rgbt(0, 0, 0, 230), rgbt(56, 56, 56) },
            { rgbt(82, 100, 113), rgbt(255, 255, 255, 185), rgbt(0, 0, 0, 230), rgbt(56, 56, 56) },
            { rgbt(46, 85, 133), rgbt(54, 84, 133, 185), rgbt(0, 0, 0, 230), rgbt(67, 67, 67) },
            { rgbt(82, 100, 113), rgbt(255, 255, 255, 185), rgbt(0, 0, 0, 230), rgbt(56, 56, 56) },
            { rgbt(82, 100, 113), rgbt(0, 88, 255, 133), rgbt(50, 50, 50), rgbt(56, 56, 56) },
        };
        return sets[set];
    }

} // namespace

void SetColors(bool light, qint64 colorSet)
{
    if (colorSet < 0 || colorSet > 5)
        return;
    if (light) {
        const LightSet& s = lightSet(colorSet);
        colorGeneralText = rgbt(0, 0, 0);
        colorSliderBackground = rgbt(16, 132, 255);
        colorDropContainerBackground = rgbt(221, 221, 221);
        colorTopBackground = rgbt(221, 221, 221);
        colorDetaildBackground = rgbt(255, 255, 255);
        colorTargetCell = s.targetCell;
        colorSelected = s.selected;
        colorSurround = s.surround;
        if (appearanceChanged)
            appearanceChanged(true);
        return;
    }
    const DarkSet& s = darkSet(colorSet);
    colorGeneralText = rgbt(255, 255, 255);
    colorSliderBackground = rgbt(119, 119, 119);
    colorDropContainerBackground = rgbt(50, 50, 50);
    colorDetaildBackground = rgbt(22, 20, 29);
    colorTargetCell = s.targetCell;
    colorSelected = s.selected;
    colorTopBackground = s.topBackground;
    colorSurround = s.surround;
    if (appearanceChanged)
        appearanceChanged(false);
}

void resetToStartValues()
{
    colorDetaildBackground = QColor(0, 0, 0);
    colorDropContainerBackground = QColor(0x32, 0x32, 0x32);
    colorGeneralText = QColor(0xFF, 0xFF, 0xFF);
    colorSelected = QColor(0, 0, 0);
    colorSliderBackground = QColor(0, 0, 0);
    colorSurround = QColor(0x6A, 0x6B, 0x6B);
    colorTargetCell = QColor(0, 0, 0);
    colorTopBackground = QColor(0, 0, 0);
}

} // namespace Kleuren
