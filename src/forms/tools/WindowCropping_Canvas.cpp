// The crop canvas: the picture fitted into it, the crop rectangle with its
// four handles placed from the edge fields, the pointer that grabs a handle
// or the whole rectangle and drags it inside the picture, and what the view
// paints.

#include "forms/tools/CropPresets.h"
#include "forms/tools/WindowCropping.h"

#include "core/TextRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHandle = WindowCropping::kHandle;

// Rectangles here count their right and bottom as left + width and top +
// height, and hold a point on any of their edges.
int rightOf(const QRect& r) { return r.x() + r.width(); }
int bottomOf(const QRect& r) { return r.y() + r.height(); }
bool holds(const QRect& r, QPoint p)
{
    return r.x() <= p.x() && p.x() <= rightOf(r) && r.y() <= p.y() && p.y() <= bottomOf(r);
}
QRect handleAt(int left, int top) { return QRect(left, top, kHandle, kHandle); }
QRect boundingBox(const QRect& a, const QRect& b)
{
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    return QRect(left, top, std::max(rightOf(a), rightOf(b)) - left, std::max(bottomOf(a), bottomOf(b)) - top);
}

} // namespace

void WindowCropping::setCanvasSize(int width, int height)
{
    if (width <= 0 || height <= 0 || QSize(width, height) == m_canvas)
        return;
    const bool wider = width != m_canvas.width();
    m_canvas = QSize(width, height);
    fitPicture();
    placeFromFields();
    if (wider && mode() != CropDetection::Manual) {
        m_resizedLater.setRunMode(TimerMode::Off);
        m_resizedLater.setRunMode(TimerMode::Single);
    }
}

void WindowCropping::fitPicture()
{
    const QImage& shown = mode() == CropDetection::Manual || MovieImage.isNull() ? OriginalMovieImage : MovieImage;
    const QRectF area = RectGeometry::pictureArea(QSizeF(m_canvas), shown.size());
    RecBounderies = QRect(int(std::lround(area.x())), int(std::lround(area.y())), int(std::lround(area.width())),
        int(std::lround(area.height())));
}

void WindowCropping::placeFromFields()
{
    draggingWholeRect = false;
    DraggingRect = Grab::None;
    if (OriginalMovieImage.isNull() || RecBounderies.isEmpty()) {
        updateNewSizeLabel();
        return;
    }
    const double sh = double(OriginalMovieImage.width()) / RecBounderies.width();
    const double sv = double(OriginalMovieImage.height()) / RecBounderies.height();
    const auto shown = [](const TextField& field, double scale) {
        const double value = TextRules::numberValue(field.text());
        return std::isfinite(value) ? int(CropPresets::roundPixel(value / scale)) : 0;
    };
    const int top = shown(Convert_FilterCropTop, sv);
    const int bottom = shown(Convert_FilterCropBottom, sv);
    const int left = shown(Convert_FilterCropLeft, sh);
    const int right = shown(Convert_FilterCropRight, sh);
    const int x0 = RecBounderies.x();
    const int y0 = RecBounderies.y();
    const int W = RecBounderies.width();
    const int H = RecBounderies.height();
    RectTL = handleAt(x0 + left, y0 + top);
    RectTR = handleAt(x0 + W - right - kHandle, y0 + top);
    RectBL = handleAt(x0 + left, y0 + H - bottom - kHandle);
    RectBR = handleAt(x0 + W - right - kHandle, y0 + H - bottom - kHandle);
    drawRectangle = boundingBox(RectTL, RectBR);
    handlesPlaced = true;
    updateNewSizeLabel();
    CanvasDisplay.Invalidate();
}

void WindowCropping::placeEdge(TextField& field)
{
    draggingWholeRect = false;
    if (!handlesPlaced || OriginalMovieImage.isNull() || RecBounderies.isEmpty())
        return; // nothing to scale by yet
    const bool vertical = &field == &Convert_FilterCropTop || &field == &Convert_FilterCropBottom;
    const double scale = vertical ? double(OriginalMovieImage.height()) / RecBounderies.height()
                                  : double(OriginalMovieImage.width()) / RecBounderies.width();
    const double value = TextRules::numberValue(field.text());
    const int n = std::isfinite(value) ? int(CropPresets::roundPixel(value / scale)) : 0;
    if (&field == &Convert_FilterCropTop) {
        RectTL.moveTop(RecBounderies.y() + n);
        RectTR.moveTop(RecBounderies.y() + n);
    } else if (&field == &Convert_FilterCropBottom) {
        RectBL.moveTop(bottomOf(RecBounderies) - kHandle - n);
        RectBR.moveTop(bottomOf(RecBounderies) - kHandle - n);
    } else if (&field == &Convert_FilterCropLeft) {
        RectTL.moveLeft(RecBounderies.x() + n);
        RectBL.moveLeft(RecBounderies.x() + n);
    } else {
        RectTR.moveLeft(rightOf(RecBounderies) - kHandle - n);
        RectBR.moveLeft(rightOf(RecBounderies) - kHandle - n);
    }
    drawRectangle = boundingBox(RectTL, RectBR);
    DraggingRect = Grab::None;
    updateNewSizeLabel();
    CanvasDisplay.Invalidate();
}

bool WindowCropping::CanvasDisplay_MouseDown(int x, int y)
{
    MousePosition = QPoint(x, y);
    draggingWholeRect = false;
    if (!handlesPlaced)
        return true;
    DraggingRect = Grab::None;
    MouseOffset = QPoint(0, 0);
    const std::pair<Grab, const QRect*> order[] = { { Grab::TopLeft, &RectTL }, { Grab::BottomRight, &RectBR },
        { Grab::BottomLeft, &RectBL }, { Grab::TopRight, &RectTR }, { Grab::Whole, &drawRectangle } };
    for (const auto& [grab, rect] : order) {
        if (!holds(*rect, MousePosition))
            continue;
        DraggingRect = grab;
        MouseOffset = QPoint(rect->x() - x, rect->y() - y);
        if (grab == Grab::Whole) {
            draggingWholeRect = true;
            m_wholeStart = drawRectangle;
        }
        break;
    }
    CanvasDisplay.Invalidate();
    return true;
}

void WindowCropping::CanvasDisplay_MouseDrag(int x, int y)
{
    if (!handlesPlaced)
        return;
    MousePosition = QPoint(x, y);
    QRect* D = nullptr;
    switch (DraggingRect) {
    case Grab::TopLeft:
        D = &RectTL;
        break;
    case Grab::TopRight:
        D = &RectTR;
        break;
    case Grab::BottomLeft:
        D = &RectBL;
        break;
    case Grab::BottomRight:
        D = &RectBR;
        break;
    case Grab::Whole:
        D = &m_wholeStart;
        break;
    case Grab::None:
        break;
    }
    if (D)
        D->moveTo(x + MouseOffset.x(), y + MouseOffset.y());

    const int Lb = RecBounderies.x();
    const int Tb = RecBounderies.y();
    const int Rb = rightOf(RecBounderies);
    const int Bb = bottomOf(RecBounderies);
    const auto limitLeft = [&] {
        if (D && D->x() < Lb) {
            D->moveLeft(Lb);
            RectTL.moveLeft(Lb);
        }
    };
    const auto limitTop = [&] {
        if (D && D->y() < Tb) {
            D->moveTop(Tb);
            RectTL.moveTop(Tb);
        }
    };
    const auto limitRight = [&] {
        if (D && rightOf(*D) > Rb) {
            D->moveLeft(Rb - kHandle);
            RectBR.moveLeft(Rb - kHandle);
        }
    };
    const auto limitBottom = [&] {
        if (D && bottomOf(*D) > Bb) {
            D->moveTop(Bb - kHandle);
            RectBR.moveTop(Bb - kHandle);
        }
    };
    // Each handle under the pointer holds the dragged rectangle on its two
    // outer sides; the others follow their neighbours.
    if (holds(RectTL, MousePosition)) {
        limitLeft();
        limitTop();
    } else {
        RectTL.moveLeft(RectBL.x());
    }
    if (holds(RectBR, MousePosition)) {
        limitRight();
        limitBottom();
    } else {
        RectBR.moveTop(RectBL.y());
    }
    if (holds(RectBL, MousePosition)) {
        limitLeft();
        limitBottom();
    } else {
        RectBL.moveLeft(RectTL.x());
        RectBL.moveTop(RectBR.y());
    }
    if (holds(RectTR, MousePosition)) {
        limitRight();
        limitTop();
        RectBR.moveLeft(RectTR.x());
        RectTL.moveTop(RectTR.y());
    } else {
        RectTR.moveLeft(RectBR.x());
        RectTR.moveTop(RectTL.y());
    }
    if (draggingWholeRect && D) {
        int L = D->x();
        int T = D->y();
        const int W = D->width();
        const int H = D->height();
        if (L < Lb)
            L = Lb;
        if (T < Tb)
            T = Tb;
        if (T + H > Bb)
            T = Bb - H;
        if (L + W > Rb)
            L = Rb - W;
        D->moveTo(L, T);
        RectTL = handleAt(L, T);
        RectBR = handleAt(L + W - kHandle, T + H - kHandle);
        RectBL = handleAt(L, T + H - kHandle);
        RectTR = handleAt(L + W - kHandle, T);
    }
    drawRectangle = boundingBox(RectTL, RectBR);
    writeFieldsFromRectangle();
    updateNewSizeLabel();
    CanvasDisplay.Invalidate();
}

void WindowCropping::writeFieldsFromRectangle()
{
    if (OriginalMovieImage.isNull() || RecBounderies.isEmpty())
        return;
    const double rx = double(OriginalMovieImage.width()) / RecBounderies.width();
    const double ry = double(OriginalMovieImage.height()) / RecBounderies.height();
    RectGeometry::Margins margins;
    margins.left = int(CropPresets::roundPixel((drawRectangle.x() - RecBounderies.x()) * rx));
    margins.right = int(CropPresets::roundPixel((rightOf(RecBounderies) - rightOf(drawRectangle)) * rx));
    margins.top = int(CropPresets::roundPixel((drawRectangle.y() - RecBounderies.y()) * ry));
    margins.bottom = int(CropPresets::roundPixel((bottomOf(RecBounderies) - bottomOf(drawRectangle)) * ry));
    // An odd kept size loses a pixel on the side that moved.
    const bool leftMoved = DraggingRect == Grab::TopLeft || DraggingRect == Grab::BottomLeft;
    const bool topMoved = DraggingRect == Grab::TopLeft || DraggingRect == Grab::TopRight;
    setEdges(CropPresets::evenKept(CropPresets::heldToFrame(margins, OriginalMovieImage.size()),
        OriginalMovieImage.size(), !leftMoved, !topMoved));
}

void WindowCropping::CanvasDisplay_MouseUp(int x, int y)
{
    MousePosition = QPoint(x, y);
    DraggingRect = Grab::None;
    draggingWholeRect = false;
    if (handlesPlaced)
        RectTL.moveLeft(drawRectangle.x());
    CanvasDisplay.Invalidate();
}

void WindowCropping::CanvasDisplay_MouseMove(int x, int y)
{
    if (!handlesPlaced)
        return;
    MousePosition = QPoint(x, y);
    if (holds(RectTL, MousePosition) || holds(RectBR, MousePosition) || holds(RectBL, MousePosition)
        || holds(RectTR, MousePosition))
        m_pointer = Pointer::Finger;
    else if (holds(drawRectangle, MousePosition))
        m_pointer = Pointer::OpenHand;
    else
        m_pointer = Pointer::Arrow;
}

void WindowCropping::CanvasDisplay_MouseExit() { m_pointer = Pointer::Arrow; }

WindowCropping::Paint WindowCropping::paint() const
{
    Paint out;
    out.pictureRect = RecBounderies;
    if (mode() != CropDetection::Manual || !handlesPlaced || editedFilter() == nullptr)
        return out;
    out.cropShown = true;
    const QRect& r = drawRectangle;
    const int L = r.x();
    const int T = r.y();
    const int W = r.width();
    const int H = r.height();
    out.rectangle = r;
    out.handles[0] = handleAt(L, T);
    out.handles[1] = handleAt(L + W - kHandle, T);
    out.handles[2] = handleAt(L + W - kHandle, T + H - kHandle);
    out.handles[3] = handleAt(L, T + H - kHandle);
    const int cw = m_canvas.width();
    const int ch = m_canvas.height();
    out.bands[0] = QRect(0, 0, cw, std::max(0, T));
    out.bands[1] = QRect(0, T + H, cw, std::max(0, ch - (T + H)));
    out.bands[2] = QRect(0, T, std::max(0, L), H);
    out.bands[3] = QRect(L + W, T, std::max(0, cw - (L + W)), H);
    if (!Convert_FilterCropHideRaster.value())
        out.raster = RectGeometry::rasterLines(QSizeF(cw, ch), PopupMenuRasterSize.SelectedRowIndex() == 0 ? 3 : 4);
    return out;
}
