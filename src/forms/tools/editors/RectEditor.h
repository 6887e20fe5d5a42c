#pragma once

// The rectangle that the overlay and logo-removal editors place over a still
// frame: the area in canvas points with its four 12 x 12 corner handles, the
// pointer's grip on it and the drag that moves or resizes it inside the frame
// area, plus the pure arithmetic between the canvas and the source pixels.
// No window, no picture: the editors keep their pictures and fields and ask
// this for numbers.
//
// Canvas points count from the top left corner of the shown frame. A point
// lies in a rectangle when left <= x <= left + width and top <= y <= top +
// height (all four edges inside).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class RectEditor {
public:
    static constexpr int kHandle = 12;

    // What the pointer holds.
    enum class Grip { None, TopLeft, BottomRight, BottomLeft, TopRight, Area };

    // ---- Pure arithmetic ----

    // The frame of `frame` pixels shown `canvasWidth` wide: that width and the
    // height that keeps its proportions, truncated and raised to an even
    // number. Empty for an empty frame or canvas.
    static QSize shownSize(QSize frame, int canvasWidth);
    // `value` rounded to the nearest whole number, as the editors write their
    // fields: plain digits, a minus sign when negative.
    static QString roundedText(double value);
    // Inclusive containment (all four edges inside).
    static bool contains(const QRect& rect, QPoint point);

    // The area in source pixels: left, top, width and height of `area` times
    // the ratios of `original` (the full-size frame) to `shown` (the frame as
    // drawn), each axis its own, rounded.
    struct Source {
        qint64 left = 0;
        qint64 top = 0;
        qint64 width = 0;
        qint64 height = 0;
        friend bool operator==(const Source&, const Source&) = default;
    };
    static Source toSource(const QRect& area, QSize original, QSize shown);

    // The offsets of `area` from the reference point `position` (0 top left,
    // 1 top right, 2 middle, 3 bottom left, 4 bottom right) in source pixels.
    // An offset measured from the left or top edge is always computed; one
    // measured from the right or bottom edge or from the centre only while the
    // pointer drags (`dragging`), otherwise it stays unset and the editor shows
    // the stored value. `overlay` is the size of the picture as drawn.
    struct Offsets {
        std::optional<qint64> x;
        std::optional<qint64> y;
    };
    static Offsets offsets(
        int position, const QRect& area, bool dragging, int canvasWidth, QSize shown, QSize original, QSize overlay);

    // Where an area of `sizeSource` source pixels shows for the reference
    // point `position`: `left`/`top` are the stored left and top in source
    // pixels, `x`/`y` the stored offsets. The size is scaled per axis and
    // truncated; nothing is clamped.
    static QRect placed(
        int position, QSize sizeSource, double left, double top, double x, double y, QSize shown, QSize original);

    // ---- The area and its handles ----

    bool exists() const { return m_area.has_value(); }
    QRect area() const { return m_area.value_or(QRect()); }
    QRect handle(Grip grip) const;
    QRect bounds() const { return m_bounds; }

    // Places the area (and its handles inside its corners) and sets the frame
    // area that limits a drag.
    void place(const QRect& area, const QRect& bounds);
    // No area: the editor shows the frame alone.
    void clear();

    // The zone under `point`: the handles first (top left, bottom right,
    // bottom left, top right), then the area, else none.
    Grip hitTest(QPoint point) const;

    // ---- The pointer ----

    // A press on the canvas: takes hold of what lies under the pointer.
    void press(QPoint point);
    // One drag step. Answers whether the area changed size (a resize, or a
    // drag after a press that took hold of nothing): the editor then ticks
    // its scaling and rescales the picture. Does nothing without an area.
    struct Step {
        bool happened = false;
        bool resized = false;
    };
    Step drag(QPoint point);
    // The release: the grip ends.
    void release(QPoint point);

    bool dragging() const { return m_pressed; }
    bool movingWholeArea() const { return m_movingWhole; }
    Grip grip() const { return m_grip; }
    // A size change ends a move for the rest of the gesture.
    void stopMove() { m_movingWhole = false; }

private:
    QRect* grabbed();
    void placeHandles(const QRect& area);
    void spanHandles();

    std::optional<QRect> m_area;
    QRect m_topLeft;
    QRect m_topRight;
    QRect m_bottomLeft;
    QRect m_bottomRight;
    QRect m_bounds;
    QRect m_moving; // the area as it follows the pointer in a move
    QPoint m_mouseOffset;
    QPoint m_mousePosition { -1, -1 };
    Grip m_grip = Grip::None;
    bool m_movingWhole = false;
    bool m_pressed = false;
};
