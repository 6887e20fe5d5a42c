// The editors' rectangle geometry: a picture fitted on a canvas, rectangles
// between canvas points and source pixels, and dragging by the handles.

#include "forms/tools/editors/RectGeometry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace RectGeometry;

namespace {

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

TEST(RectGeometryTest, PictureFitsCentredKeepingItsAspect)
{
    struct Case {
        QSizeF canvas;
        QSize source;
        QRectF area;
    } const cases[] = {
        { { 640, 360 }, { 1920, 1080 }, { 0, 0, 640, 360 } }, // same aspect
        { { 640, 480 }, { 1920, 1080 }, { 0, 60, 640, 360 } }, // bars above and below
        { { 640, 360 }, { 720, 576 }, { 95, 0, 450, 360 } }, // bars left and right
        { { 100, 100 }, { 10, 20 }, { 25, 0, 50, 100 } }, // enlarged
        { { 0, 100 }, { 10, 20 }, {} }, // nothing to show on
        { { 100, 100 }, { 0, 0 }, {} }, // no picture
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureArea(c.canvas, c.source), c.area) << c.source.width() << "x" << c.source.height();
}

TEST(RectGeometryTest, RectanglesGoBetweenCanvasAndSource)
{
    // A 1920x1080 picture on a 640x480 canvas: 3 pixels a point, 60 points
    // of bar above it.
    const QSizeF canvas(640, 480);
    const QSize source(1920, 1080);
    struct Case {
        QRectF onCanvas;
        QRect inSource;
    } const cases[] = {
        { { 0, 60, 640, 360 }, { 0, 0, 1920, 1080 } }, // the whole picture
        { { 10, 70, 100, 50 }, { 30, 30, 300, 150 } },
        { { 10.2, 70.1, 100, 50 }, { 31, 30, 300, 150 } }, // rounded to whole pixels
        { { -20, 0, 100, 100 }, { 0, 0, 240, 120 } }, // cut at the picture's edges
        { { 700, 0, 10, 10 }, { 1920, 0, 0, 0 } }, // wholly outside: empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(toSource(c.onCanvas, canvas, source)), text(c.inSource));
        if (c.inSource.width() > 0 && c.onCanvas.x() >= 0)
            EXPECT_EQ(toCanvas(c.inSource, canvas, source), QRectF(c.inSource.x() / 3.0, 60 + c.inSource.y() / 3.0,
                                                                 c.inSource.width() / 3.0, c.inSource.height() / 3.0));
    }
    EXPECT_EQ(toSourcePoint({ 0, 60 }, canvas, source), QPoint(0, 0));
    EXPECT_EQ(toSourcePoint({ 639.9, 419.9 }, canvas, source), QPoint(1919, 1079));
    EXPECT_EQ(toSourcePoint({ -5, 500 }, canvas, source), QPoint(0, 1079)); // outside: the nearest edge pixel
    EXPECT_TRUE(toSource({ 0, 0, 10, 10 }, canvas, QSize()).isEmpty());
}

TEST(RectGeometryTest, RectanglesStayInsideAndKeepTheirModulus)
{
    const QSize source(720, 576);
    struct Case {
        QRect rect;
        int minimum;
        QRect clamped;
    } const cases[] = {
        { { 10, 10, 100, 100 }, 1, { 10, 10, 100, 100 } },
        { { 700, 500, 100, 100 }, 1, { 620, 476, 100, 100 } }, // moved back in
        { { -5, -5, 800, 600 }, 1, { 0, 0, 720, 576 } }, // larger than the picture
        { { 10, 10, 2, 0 }, 16, { 10, 10, 16, 16 } }, // grown to the minimum
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(clampedTo(c.rect, source, c.minimum)), text(c.clamped));

    struct ModCase {
        QRect rect;
        int modulus;
        QRect rounded;
    } const mods[] = {
        { { 3, 5, 101, 99 }, 2, { 3, 5, 100, 98 } },
        { { 0, 0, 719, 575 }, 16, { 0, 0, 704, 560 } },
        { { 0, 0, 5, 5 }, 8, { 0, 0, 8, 8 } }, // never below one modulus
        { { 0, 0, 5, 5 }, 1, { 0, 0, 5, 5 } },
    };
    for (const ModCase& c : mods)
        EXPECT_EQ(text(withModulus(c.rect, c.modulus)), text(c.rounded));

    const Margins margins { 8, 4, 12, 20 };
    EXPECT_EQ(text(rectFromMargins(margins, source)), text(QRect(8, 4, 700, 552)));
    EXPECT_EQ(marginsOf(rectFromMargins(margins, source), source), margins);
}

TEST(RectGeometryTest, HandlesAreFoundAndDraggedWithinThePicture)
{
    const QRectF shown(100, 100, 200, 100);
    struct HandleCase {
        QPointF point;
        Handle handle;
    } const handles[] = {
        { { 100, 100 }, Handle::TopLeft },
        { { 303, 198 }, Handle::BottomRight },
        { { 200, 97 }, Handle::Top },
        { { 98, 150 }, Handle::Left },
        { { 200, 150 }, Handle::Move },
        { { 90, 150 }, Handle::None },
    };
    for (const HandleCase& c : handles)
        EXPECT_EQ(handleAt(shown, c.point, 4), c.handle) << c.point.x() << "," << c.point.y();

    const QSize source(720, 576);
    const QRect start(100, 100, 200, 100);
    struct DragCase {
        Handle handle;
        QPoint delta;
        QRect result;
    } const drags[] = {
        { Handle::Move, { 10, -20 }, { 110, 80, 200, 100 } },
        { Handle::Move, { 1000, 1000 }, { 520, 476, 200, 100 } }, // stops at the edge, size kept
        { Handle::Right, { 50, 30 }, { 100, 100, 250, 100 } }, // the other direction stays
        { Handle::TopLeft, { -150, -150 }, { 0, 0, 300, 200 } }, // not past the picture
        { Handle::Left, { 500, 0 }, { 284, 100, 16, 100 } }, // not past the minimum
        { Handle::BottomRight, { 1000, 1000 }, { 100, 100, 620, 476 } },
        { Handle::None, { 5, 5 }, { 100, 100, 200, 100 } },
    };
    for (const DragCase& c : drags)
        EXPECT_EQ(text(dragged(start, c.handle, c.delta, source, 16)), text(c.result)) << int(c.handle);
}
