#pragma once

// The geometry the picture editors share (crop, logo removal, overlay): a
// source picture shown fitted and centred on a canvas, a rectangle in source
// pixels drawn over it, and the rectangle dragged by its handles. Pure
// functions: no window, no state.

#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QVector>

namespace RectGeometry {

// Where the picture of `source` pixels shows on a canvas of `canvas` points:
// as large as fits, its aspect kept, centred. Empty when either is empty.
QRectF pictureArea(QSizeF canvas, QSize source);

// A rectangle drawn on the canvas as the source pixels it covers, rounded to
// whole pixels and kept inside the picture.
QRect toSource(const QRectF& onCanvas, QSizeF canvas, QSize source);
// A rectangle of source pixels where it shows on the canvas.
QRectF toCanvas(const QRect& inSource, QSizeF canvas, QSize source);
// A point of the canvas as the source pixel under it (outside the picture:
// the nearest pixel of its edge).
QPoint toSourcePoint(QPointF onCanvas, QSizeF canvas, QSize source);

// The raster the editors draw over an area of `area` points: `parts` - 1
// vertical and as many horizontal lines at equal distances (thirds for 3,
// quarters for 4), vertical lines first.
QVector<QLineF> rasterLines(QSizeF area, int parts);

// `rect` kept inside the picture: at least `minimum` pixels wide and high
// (the picture's size when it is smaller), moved back in where it left it.
QRect clampedTo(const QRect& rect, QSize source, int minimum = 1);

// `rect` with its width and height rounded down to a multiple of `modulus`
// (at least one modulus), its top left corner kept; 1 or less leaves it.
QRect withModulus(const QRect& rect, int modulus);

// The margins a rectangle leaves on each side of the picture (what a crop
// from the edges takes away), and the rectangle they leave.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
};
Margins marginsOf(const QRect& rect, QSize source);
QRect rectFromMargins(const Margins& margins, QSize source);

// The part of a rectangle a pointer holds.
enum class Handle { None, Move, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The handle of `onCanvas` at `point`: a corner or an edge within `grab`
// points of it, the inside to move it, none outside.
Handle handleAt(const QRectF& onCanvas, QPointF point, qreal grab);

// `start` after its handle was dragged by `delta` source pixels: the held
// edges follow, the others stay, the rectangle keeps `minimum` pixels and
// stays inside the picture; a move keeps its size.
QRect dragged(const QRect& start, Handle handle, QPoint delta, QSize source, int minimum = 1);

} // namespace RectGeometry
