#include "forms/tools/editors/RectGeometry.h"

#include <algorithm>
#include <cmath>

namespace RectGeometry {

namespace {

    // Source pixels per canvas point, 0 for an empty picture or canvas.
    qreal pixelsPerPoint(QSizeF canvas, QSize source)
    {
        const QRectF area = pictureArea(canvas, source);
        return area.isEmpty() ? 0.0 : source.width() / area.width();
    }

} // namespace

QRectF pictureArea(QSizeF canvas, QSize source)
{
    if (canvas.isEmpty() || source.isEmpty())
        return {};
    const qreal scale = std::min(canvas.width() / source.width(), canvas.height() / source.height());
    const QSizeF shown(source.width() * scale, source.height() * scale);
    return { QPointF((canvas.width() - shown.width()) / 2, (canvas.height() - shown.height()) / 2), shown };
}

QRect toSource(const QRectF& onCanvas, QSizeF canvas, QSize source)
{
    const qreal ratio = pixelsPerPoint(canvas, source);
    if (ratio <= 0)
        return {};
    const QPointF origin = pictureArea(canvas, source).topLeft();
    const auto pixel = [&](qreal points, qreal from) { return int(std::lround((points - from) * ratio)); };
    const int left = std::clamp(pixel(onCanvas.left(), origin.x()), 0, source.width());
    const int top = std::clamp(pixel(onCanvas.top(), origin.y()), 0, source.height());
    const int right = std::clamp(pixel(onCanvas.right(), origin.x()), 0, source.width());
    const int bottom = std::clamp(pixel(onCanvas.bottom(), origin.y()), 0, source.height());
    return { QPoint(left, top), QSize(std::max(0, right - left), std::max(0, bottom - top)) };
}

QRectF toCanvas(const QRect& inSource, QSizeF canvas, QSize source)
{
    const qreal ratio = pixelsPerPoint(canvas, source);
    if (ratio <= 0)
        return {};
    const QPointF origin = pictureArea(canvas, source).topLeft();
    return { origin + QPointF(inSource.x() / ratio, inSource.y() / ratio),
        QSizeF(inSource.width() / ratio, inSource.height() / ratio) };
}

QPoint toSourcePoint(QPointF onCanvas, QSizeF canvas, QSize source)
{
    const qreal ratio = pixelsPerPoint(canvas, source);
    if (ratio <= 0)
        return {};
    const QPointF origin = pictureArea(canvas, source).topLeft();
    return { std::clamp(int(std::floor((onCanvas.x() - origin.x()) * ratio)), 0, source.width() - 1),
        std::clamp(int(std::floor((onCanvas.y() - origin.y()) * ratio)), 0, source.height() - 1) };
}

QVector<QLineF> rasterLines(QSizeF area, int parts)
{
    QVector<QLineF> lines;
    for (int k = 1; k < parts; ++k) {
        const double x = double(k) * area.width() / parts;
        lines.append(QLineF(x, 0, x, area.height()));
    }
    for (int k = 1; k < parts; ++k) {
        const double y = double(k) * area.height() / parts;
        lines.append(QLineF(0, y, area.width(), y));
    }
    return lines;
}

QRect clampedTo(const QRect& rect, QSize source, int minimum)
{
    if (source.isEmpty())
        return {};
    const int width = std::clamp(rect.width(), std::min(minimum, source.width()), source.width());
    const int height = std::clamp(rect.height(), std::min(minimum, source.height()), source.height());
    const int x = std::clamp(rect.x(), 0, source.width() - width);
    const int y = std::clamp(rect.y(), 0, source.height() - height);
    return { x, y, width, height };
}

QRect withModulus(const QRect& rect, int modulus)
{
    if (modulus <= 1)
        return rect;
    const auto rounded = [modulus](int length) { return std::max(modulus, length - length % modulus); };
    return { rect.topLeft(), QSize(rounded(rect.width()), rounded(rect.height())) };
}

Margins marginsOf(const QRect& rect, QSize source)
{
    return { rect.x(), rect.y(), source.width() - rect.x() - rect.width(),
        source.height() - rect.y() - rect.height() };
}

QRect rectFromMargins(const Margins& margins, QSize source)
{
    return { margins.left, margins.top, source.width() - margins.left - margins.right,
        source.height() - margins.top - margins.bottom };
}

Handle handleAt(const QRectF& onCanvas, QPointF point, qreal grab)
{
    if (!onCanvas.adjusted(-grab, -grab, grab, grab).contains(point))
        return Handle::None;
    const bool left = std::abs(point.x() - onCanvas.left()) <= grab;
    const bool right = !left && std::abs(point.x() - onCanvas.right()) <= grab;
    const bool top = std::abs(point.y() - onCanvas.top()) <= grab;
    const bool bottom = !top && std::abs(point.y() - onCanvas.bottom()) <= grab;
    if (top)
        return left ? Handle::TopLeft : right ? Handle::TopRight : Handle::Top;
    if (bottom)
        return left ? Handle::BottomLeft : right ? Handle::BottomRight : Handle::Bottom;
    if (left)
        return Handle::Left;
    if (right)
        return Handle::Right;
    return Handle::Move;
}

QRect dragged(const QRect& start, Handle handle, QPoint delta, QSize source, int minimum)
{
    if (source.isEmpty())
        return {};
    if (handle == Handle::None)
        return start;
    if (handle == Handle::Move)
        return clampedTo(start.translated(delta), source, minimum);
    minimum = std::max(1, std::min(minimum, std::min(source.width(), source.height())));
    // Edges as coordinates (left and top inclusive, right and bottom
    // exclusive) of a start inside the picture.
    const QRect inside = clampedTo(start, source, minimum);
    int left = inside.x();
    int top = inside.y();
    int right = inside.x() + inside.width();
    int bottom = inside.y() + inside.height();
    const bool movesLeft = handle == Handle::Left || handle == Handle::TopLeft || handle == Handle::BottomLeft;
    const bool movesRight = handle == Handle::Right || handle == Handle::TopRight || handle == Handle::BottomRight;
    const bool movesTop = handle == Handle::Top || handle == Handle::TopLeft || handle == Handle::TopRight;
    const bool movesBottom
        = handle == Handle::Bottom || handle == Handle::BottomLeft || handle == Handle::BottomRight;
    if (movesLeft)
        left = std::clamp(left + delta.x(), 0, right - minimum);
    if (movesRight)
        right = std::clamp(right + delta.x(), left + minimum, source.width());
    if (movesTop)
        top = std::clamp(top + delta.y(), 0, bottom - minimum);
    if (movesBottom)
        bottom = std::clamp(bottom + delta.y(), top + minimum, source.height());
    return clampedTo(QRect(left, top, right - left, bottom - top), source, minimum);
}

} // namespace RectGeometry
