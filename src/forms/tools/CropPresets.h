#pragma once

// The aspect-ratio presets of the crop window's "Set to aspect ratio" popup:
// each row rewrites the four crop edges so that the kept area takes the
// row's width-to-height ratio. A plain row keeps the left and right edges
// and the top where the height fits; a Max row spans the whole frame height
// (centred across) or the whole width (centred down).
//
// Edges are whole pixels; a half-pixel margin is rounded half up, the same on
// both sides, and the kept width and height stay even (what a 4:2:0 encoder
// takes). A row that cannot fit the frame the way it asks (a plain height
// taller than the frame, a Max span wider than the frame) takes the other
// layout of its ratio instead, so no edge ever leaves the frame.

#include "forms/tools/editors/RectGeometry.h"

#include <QSize>
#include <QStringList>

namespace CropPresets {

// The popup's rows, the prompt "Choose Aspect Ratio..." first.
QStringList rows();

// The edges after choosing row `row` (1 to 22) on a frame of `frame`
// pixels; other rows give `edges` unchanged.
RectGeometry::Margins apply(int row, const RectGeometry::Margins& edges, QSize frame);

// Rounds a pixel value half up: the one rule of the crop window.
qint64 roundPixel(double value);

// `edges` with the kept width and height even: an odd kept length loses one
// more pixel on the side `right`/`bottom` name (the left or top side when
// false), or gives one back when nothing is left to take.
RectGeometry::Margins evenKept(RectGeometry::Margins edges, QSize frame, bool right = true, bool bottom = true);

// `edges` held to the frame: no margin below 0, and at least 2 pixels kept
// on each axis (what the far side gives up first).
RectGeometry::Margins heldToFrame(RectGeometry::Margins edges, QSize frame);

} // namespace CropPresets
