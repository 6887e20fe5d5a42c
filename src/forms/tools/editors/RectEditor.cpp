#include "forms/tools/editors/RectEditor.h"

#include <cmath>

namespace {

qint64 rounded(double value) { return qint64(std::llround(value)); }
qint64 truncated(double value) { return qint64(std::trunc(value)); }

} // namespace

QSize RectEditor::shownSize(QSize frame, int canvasWidth)
{
    if (frame.isEmpty() || canvasWidth <= 0)
        return {};
    qint64 height = truncated(canvasWidth * (double(frame.height()) / double(frame.width())));
    if (height % 2 != 0)
        ++height;
    return { canvasWidth, int(height) };
}

QString RectEditor::roundedText(double value) { return QString::number(rounded(value)); }

bool RectEditor::contains(const QRect& rect, QPoint point)
{
    return rect.x() <= point.x() && point.x() <= rect.x() + rect.width() && rect.y() <= point.y()
        && point.y() <= rect.y() + rect.height();
}

RectEditor::Source RectEditor::toSource(const QRect& area, QSize original, QSize shown)
{
    if (original.isEmpty() || shown.isEmpty())
        return {};
    const double rx = double(original.width()) / shown.width();
    const double ry = double(original.height()) / shown.height();
    return { rounded(area.x() * rx), rounded(area.y() * ry), rounded(area.width() * rx), rounded(area.height() * ry) };
}

RectEditor::Offsets RectEditor::offsets(
    int position, const QRect& area, bool dragging, int canvasWidth, QSize shown, QSize original, QSize overlay)
{
    Offsets result;
    if (original.isEmpty() || shown.isEmpty() || position < 0 || position > 4)
        return result;
    const double rx = double(original.width()) / shown.width();
    const double ry = double(original.height()) / shown.height();
    const double left = area.x();
    const double top = area.y();
    const double right = double(area.x()) + area.width();
    const double bottom = double(area.y()) + area.height();
    const bool fromRight = position == 1 || position == 4;
    const bool fromBottom = position == 3 || position == 4;
    if (position == 2) {
        // The centre needs the picture as drawn.
        if (dragging && !overlay.isEmpty()) {
            result.x = rounded((canvasWidth * 0.5 - right + overlay.width() * 0.5) * rx);
            result.y = rounded((shown.height() * 0.5 - bottom + overlay.height() * 0.5) * ry);
        }
        return result;
    }
    if (!fromRight)
        result.x = rounded(left * rx);
    else if (dragging)
        result.x = rounded((canvasWidth - right) * rx);
    if (!fromBottom)
        result.y = rounded(top * ry);
    else if (dragging)
        result.y = rounded((shown.height() - bottom) * ry);
    return result;
}

QRect RectEditor::placed(
    int position, QSize sizeSource, double left, double top, double x, double y, QSize shown, QSize original)
{
    if (original.isEmpty() || shown.isEmpty())
        return {};
    const double sx = double(shown.width()) / original.width();
    const double sy = double(shown.height()) / original.height();
    const int width = int(truncated(sizeSource.width() * sx));
    const int height = int(truncated(sizeSource.height() * sy));
    const double mw = shown.width();
    const double mh = shown.height();
    qint64 l = 0;
    qint64 t = 0;
    switch (position) {
    case 1:
        l = truncated(mw - x * sx - width);
        t = truncated(top * sy);
        break;
    case 2:
        l = truncated(mw * 0.5 - x * sx - width * 0.5);
        t = truncated(mh * 0.5 - y * sy - height * 0.5);
        break;
    case 3:
        l = truncated(left * sx);
        t = truncated(mh - (height + y * sy));
        break;
    case 4:
        l = truncated(mw - x * sx - width);
        t = truncated(mh - (height + y * sy));
        break;
    default:
        l = truncated(left * sx);
        t = truncated(top * sy);
        break;
    }
    return { int(l), int(t), width, height };
}

QRect RectEditor::handle(Grip grip) const
{
    switch (grip) {
    case Grip::TopLeft:
        return m_topLeft;
    case Grip::TopRight:
        return m_topRight;
    case Grip::BottomLeft:
        return m_bottomLeft;
    case Grip::BottomRight:
        return m_bottomRight;
    case Grip::Area:
        return area();
    case Grip::None:
        break;
    }
    return {};
}

void RectEditor::placeHandles(const QRect& area)
{
    const int l = area.x();
    const int t = area.y();
    const int w = area.width();
    const int h = area.height();
    m_topLeft = { l, t, kHandle, kHandle };
    m_topRight = { l + w - kHandle, t, kHandle, kHandle };
    m_bottomLeft = { l, t + h - kHandle, kHandle, kHandle };
    m_bottomRight = { l + w - kHandle, t + h - kHandle, kHandle, kHandle };
}

void RectEditor::place(const QRect& area, const QRect& bounds)
{
    m_area = area;
    m_bounds = bounds;
    placeHandles(area);
    m_movingWhole = false;
}

void RectEditor::clear()
{
    m_area.reset();
    m_grip = Grip::None;
    m_movingWhole = false;
    m_pressed = false;
}

RectEditor::Grip RectEditor::hitTest(QPoint point) const
{
    if (!m_area)
        return Grip::None;
    for (const Grip grip : { Grip::TopLeft, Grip::BottomRight, Grip::BottomLeft, Grip::TopRight, Grip::Area })
        if (contains(handle(grip), point))
            return grip;
    return Grip::None;
}

QRect* RectEditor::grabbed()
{
    switch (m_grip) {
    case Grip::TopLeft:
        return &m_topLeft;
    case Grip::TopRight:
        return &m_topRight;
    case Grip::BottomLeft:
        return &m_bottomLeft;
    case Grip::BottomRight:
        return &m_bottomRight;
    case Grip::Area:
        return &m_moving;
    case Grip::None:
        break;
    }
    return nullptr;
}

void RectEditor::press(QPoint point)
{
    m_mousePosition = point;
    m_movingWhole = false;
    m_pressed = true;
    m_grip = hitTest(point);
    if (m_grip == Grip::None) {
        m_mouseOffset = {};
        return;
    }
    if (m_grip == Grip::Area) {
        m_moving = area();
        m_movingWhole = true;
    }
    const QRect held = handle(m_grip);
    m_mouseOffset = { held.x() - point.x(), held.y() - point.y() };
}

void RectEditor::spanHandles() { m_area = m_topLeft.united(m_bottomRight); }

RectEditor::Step RectEditor::drag(QPoint point)
{
    Step step;
    if (!m_area)
        return step;
    step.happened = true;
    m_mousePosition = point;
    QRect* held = grabbed();
    if (held)
        held->moveTo(point + m_mouseOffset);

    const int frameLeft = m_bounds.x();
    const int frameTop = m_bounds.y();
    const int frameRight = m_bounds.x() + m_bounds.width();
    const int frameBottom = m_bounds.y() + m_bounds.height();
    bool limited = false;
    // A limit that fires spans the area anew and ends a move.
    const auto fired = [&] {
        spanHandles();
        m_movingWhole = false;
        limited = true;
    };
    const auto limitLeft = [&] {
        if (held && held->x() < frameLeft) {
            held->moveLeft(frameLeft);
            m_topLeft.moveLeft(frameLeft);
            fired();
        }
    };
    const auto limitTop = [&] {
        if (held && held->y() < frameTop) {
            held->moveTop(frameTop);
            m_topLeft.moveTop(frameTop);
            fired();
        }
    };
    const auto limitRight = [&] {
        if (held && frameRight < held->x() + held->width()) {
            held->moveLeft(frameRight - kHandle);
            m_bottomRight.moveLeft(frameRight - kHandle);
            fired();
        }
    };
    const auto limitBottom = [&] {
        if (held && frameBottom < held->y() + held->height()) {
            held->moveTop(frameBottom - kHandle);
            m_bottomRight.moveTop(frameBottom - kHandle);
            fired();
        }
    };

    // The corners in their order; a handle not under the pointer takes the
    // edges it shares with its neighbours.
    if (contains(m_topLeft, point)) {
        limitLeft();
        limitTop();
    } else {
        m_topLeft.moveLeft(m_bottomLeft.x());
    }
    if (contains(m_bottomRight, point)) {
        limitRight();
        limitBottom();
    } else {
        m_bottomRight.moveTop(m_bottomLeft.y());
    }
    if (contains(m_bottomLeft, point)) {
        limitLeft();
        limitBottom();
    } else {
        m_bottomLeft.moveLeft(m_topLeft.x());
        m_bottomLeft.moveTop(m_bottomRight.y());
    }
    if (contains(m_topRight, point)) {
        limitRight();
        limitTop();
        m_bottomRight.moveLeft(m_topRight.x());
        m_topLeft.moveTop(m_topRight.y());
    } else {
        m_topRight.moveLeft(m_bottomRight.x());
        m_topRight.moveTop(m_topLeft.y());
    }

    if (m_movingWhole && held) {
        // A move stops at each edge of the frame area, the right and bottom
        // last.
        if (held->x() < frameLeft)
            held->moveLeft(frameLeft);
        if (held->y() < frameTop)
            held->moveTop(frameTop);
        if (frameBottom < held->y() + held->height())
            held->moveTop(frameBottom - held->height());
        if (frameRight < held->x() + held->width())
            held->moveLeft(frameRight - held->width());
        placeHandles(*held);
    }
    spanHandles();
    step.resized = !m_movingWhole || limited;
    return step;
}

void RectEditor::release(QPoint point)
{
    m_mousePosition = point;
    m_grip = Grip::None;
    m_movingWhole = false;
    m_pressed = false;
    if (m_area)
        m_topLeft.moveLeft(m_area->x());
}
