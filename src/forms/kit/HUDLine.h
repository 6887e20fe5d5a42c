#pragma once

// The separator line of the settings windows: a canvas that paints, across
// its whole width, a black line one point above its vertical middle and a
// grey line (0x5A5A5A) along the middle. It has no behaviour of its own.

#include "forms/kit/Canvas.h"

#include <QRgb>

class HUDLine : public Canvas {
public:
    using Canvas::Canvas;

    static constexpr QRgb kUpperColor = 0xFF000000;
    static constexpr QRgb kLowerColor = 0xFF5A5A5A;

    // The rows of the two lines in a canvas `height` points high.
    static constexpr int upperRow(int height) { return height / 2 - 1; }
    static constexpr int lowerRow(int height) { return height / 2; }
};
