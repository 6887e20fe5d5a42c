#pragma once

// The filter chain of the colour window's preview: the window's slider
// values, colour spaces, lookup table and curves as one ffmpeg video filter
// chain, applied by ffmpeg to the window's base frame. The values are a
// snapshot taken on the main thread; the chain is built from it alone.
//
// Steps at their neutral values stay out, except the equaliser's contrast,
// the exposure and the colour balance, which are always there.

#include <QSize>
#include <QString>

namespace ColourPreviewChain {

struct Values {
    qint64 contrast = 100;
    qint64 saturation = 100;
    qint64 gamma = 100;
    qint64 unsharp = 150;
    qint64 noise = 0;
    qint64 brightness = 100;
    qint64 vibrance = 200;
    qint64 temperature = 6500;
    qint64 vignette = 100;
    qint64 shadows = 100;
    qint64 black = 100;
    qint64 white = 100;
    qint64 red = 100;
    qint64 green = 100;
    qint64 blue = 100;
    qint64 rotate = 100;
    // Rows of the colour-space popups (0: "Disable").
    qint64 colourSpaceIn = 0;
    qint64 colourSpaceOut = 0;
    // The ".cube" file of the chosen lookup table; empty for none.
    QString lutFile;
    // The curves editor's saved text and its curves command.
    QString savedCurves;
    QString curvesCommand;
    // The last preview picture (the colour-space step's size) and the base
    // frame (the rotation's size).
    QSize previewSize;
    QSize originalSize;
};

// The chain; empty when a step cannot be built (a rotation without a base
// frame).
QString chain(const Values& values);

// A number as the chain writes it: a point for decimals in every locale.
QString number(double value);

} // namespace ColourPreviewChain
