// The rectangle editor of the overlay and logo-removal windows: the frame's
// fit on the canvas, the source pixels and offsets of an area, and the drag
// by the body and by each corner inside the frame area.

#include "forms/tools/editors/RectEditor.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(RectEditorGeometry, TheFrameTakesTheCanvasWidthAndAnEvenHeight)
{
    struct Case {
        const char* name;
        QSize frame;
        int canvas;
        QSize shown;
    };
    const Case cases[] = {
        { "scope frame: 309.8 truncated and raised to even", { 1920, 816 }, 729, { 729, 310 } },
        { "PAL 16:15 in square pixels: 546.75 truncated", { 768, 576 }, 729, { 729, 546 } },
        { "HD on the canvas of the offsets", { 1920, 1080 }, 960, { 960, 540 } },
        { "HD on the design canvas", { 1920, 1080 }, 729, { 729, 410 } },
        { "no frame", { 0, 0 }, 729, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RectEditor::shownSize(c.frame, c.canvas), c.shown);
    }
}

TEST(RectEditorGeometry, OffsetsFollowTheReferencePoint)
{
    // 1920 x 1080 shown 960 x 540, an area (100, 50, 200, 100) drawn 200 x 100.
    const QRect area(100, 50, 200, 100);
    const QSize shown(960, 540);
    const QSize original(1920, 1080);
    EXPECT_EQ(RectEditor::toSource(area, original, shown), (RectEditor::Source { 200, 100, 400, 200 }));
    struct Case {
        const char* name;
        int position;
        qint64 x;
        qint64 y;
    };
    const Case dragging[] = {
        { "Top Left", 0, 200, 100 },
        { "Top right", 1, 1320, 100 },
        { "Middle", 2, 560, 340 },
        { "Bottom left", 3, 200, 780 },
        { "Bottom right", 4, 1320, 780 },
    };
    for (const Case& c : dragging) {
        SCOPED_TRACE(c.name);
        const auto offsets = RectEditor::offsets(c.position, area, true, 960, shown, original, QSize(200, 100));
        ASSERT_TRUE(offsets.x && offsets.y);
        EXPECT_EQ(*offsets.x, c.x);
        EXPECT_EQ(*offsets.y, c.y);
    }
    // Outside a drag only the offsets from the left and top edges are
    // computed; the others show what the filter holds.
    const auto topRight = RectEditor::offsets(1, area, false, 960, shown, original, QSize(200, 100));
    EXPECT_FALSE(topRight.x);
    EXPECT_EQ(topRight.y, 100);
    const auto middle = RectEditor::offsets(2, area, false, 960, shown, original, QSize(200, 100));
    EXPECT_FALSE(middle.x || middle.y);
    // Past the right edge while dragging: a negative offset.
    EXPECT_EQ(RectEditor::offsets(4, QRect(900, 50, 200, 100), true, 960, shown, original, {}).x, -280);
    // No reference point chosen: nothing.
    EXPECT_FALSE(RectEditor::offsets(-1, area, true, 960, shown, original, {}).x);
}

TEST(RectEditorGeometry, AStoredAreaShowsWhereTheEncodePutsIt)
{
    // 1920 x 1080 shown 729 x 410, a 300 x 100 overlay.
    const QSize shown(729, 410);
    const QSize original(1920, 1080);
    struct Case {
        const char* name;
        int position;
        double top;
        double x;
        double y;
        QRect expected;
    };
    const Case cases[] = {
        { "Top right, top 20, X 20", 1, 20, 20, 0, { 608, 7, 113, 37 } },
        { "Middle, no offsets", 2, 0, 0, 0, { 308, 186, 113, 37 } },
        { "Bottom right, both 20", 4, 0, 20, 20, { 608, 365, 113, 37 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RectEditor::placed(c.position, QSize(300, 100), 0, c.top, c.x, c.y, shown, original), c.expected);
    }
}

class RectEditorDrag : public ::testing::Test {
protected:
    void SetUp() override { editor.place(QRect(100, 50, 200, 100), QRect(0, 0, 640, 360)); }

    // Source pixels at 1.5 per canvas point (960 x 540 shown 640 x 360).
    RectEditor::Source source() const { return RectEditor::toSource(editor.area(), { 960, 540 }, { 640, 360 }); }

    RectEditor editor;
};

TEST_F(RectEditorDrag, HandlesSitInsideTheCorners)
{
    EXPECT_EQ(editor.handle(RectEditor::Grip::TopLeft), QRect(100, 50, 12, 12));
    EXPECT_EQ(editor.handle(RectEditor::Grip::TopRight), QRect(288, 50, 12, 12));
    EXPECT_EQ(editor.handle(RectEditor::Grip::BottomLeft), QRect(100, 138, 12, 12));
    EXPECT_EQ(editor.handle(RectEditor::Grip::BottomRight), QRect(288, 138, 12, 12));
    // The handles before the area, each edge inside.
    EXPECT_EQ(editor.hitTest({ 112, 62 }), RectEditor::Grip::TopLeft);
    EXPECT_EQ(editor.hitTest({ 150, 80 }), RectEditor::Grip::Area);
    EXPECT_EQ(editor.hitTest({ 301, 80 }), RectEditor::Grip::None);
}

TEST_F(RectEditorDrag, CornersResizeAndStopAtTheFrame)
{
    struct Case {
        const char* name;
        QPoint press;
        QList<QPoint> steps;
        QRect area;
        RectEditor::Source source;
    };
    const Case cases[] = {
        { "bottom right outwards", { 295, 145 }, { { 401, 201 } }, { 100, 50, 306, 156 }, { 150, 75, 459, 234 } },
        { "bottom right past the right edge", { 295, 145 }, { { 401, 201 }, { 700, 201 } }, { 100, 50, 540, 156 },
            { 150, 75, 810, 234 } },
        { "top left past the top left corner", { 105, 55 }, { { -20, -30 } }, { 0, 0, 300, 150 }, { 0, 0, 450, 225 } },
        { "bottom left past the bottom", { 105, 143 }, { { 105, 405 } }, { 100, 50, 200, 310 }, { 150, 75, 300, 465 } },
        { "top left across the opposite corner", { 100, 50 }, { { 400, 300 } }, { 288, 138, 124, 174 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        editor.press(c.press);
        RectEditor::Step step;
        for (const QPoint& point : c.steps)
            step = editor.drag(point);
        EXPECT_TRUE(step.resized);
        EXPECT_EQ(editor.area(), c.area);
        if (c.source.width > 0)
            EXPECT_EQ(source(), c.source);
        editor.release(c.steps.last());
    }
}

TEST_F(RectEditorDrag, TheBodyMovesInsideTheFrameWithoutResizing)
{
    editor.press({ 150, 80 });
    const RectEditor::Step step = editor.drag({ 700, 80 });
    EXPECT_FALSE(step.resized);
    EXPECT_EQ(editor.area(), QRect(440, 50, 200, 100));
    EXPECT_EQ(editor.handle(RectEditor::Grip::BottomRight), QRect(628, 138, 12, 12));
    EXPECT_EQ(source(), (RectEditor::Source { 660, 75, 300, 150 }));

    // An area wider than the frame ends on its right edge.
    editor.place(QRect(100, 50, 700, 100), QRect(0, 0, 640, 360));
    editor.press({ 400, 80 });
    editor.drag({ 380, 90 });
    EXPECT_EQ(editor.area().x(), -60);
}

TEST_F(RectEditorDrag, APressOnNothingMovesNothingButCountsAsAResize)
{
    editor.press({ 500, 300 });
    const RectEditor::Step step = editor.drag({ 520, 310 });
    EXPECT_TRUE(step.happened);
    EXPECT_TRUE(step.resized);
    EXPECT_EQ(editor.area(), QRect(100, 50, 200, 100));

    RectEditor empty;
    empty.press({ 10, 10 });
    EXPECT_FALSE(empty.drag({ 20, 20 }).happened);
    EXPECT_FALSE(empty.exists());
}

} // namespace
