#include "forms/main/imSplitter.h"

#include <algorithm>

void imSplitter::open()
{
    m_horizontal = Height() < Width();
    m_dockedPosition = NotDocked;
    if (Open)
        Open();
}

void imSplitter::AddControl(Control& control, bool before) { (before ? m_before : m_after).append(&control); }

void imSplitter::AddControlNoResize(Control& control, bool before)
{
    (before ? m_beforeNoResize : m_afterNoResize).append(&control);
}

void imSplitter::RemoveControl(Control& control)
{
    if (m_after.removeAll(&control) > 0)
        return;
    m_before.removeAll(&control);
}

QPoint imSplitter::pointer() const { return pointerPosition ? pointerPosition() : QPoint(int(lastX), int(lastY)); }

QSize imSplitter::window() const { return windowSize ? windowSize() : QSize(); }

void imSplitter::MoveSplitter(qint64 dx, qint64 dy)
{
    const QPoint at = pointer();
    if (dx == 0)
        dx = at.x() - lastX;
    if (dy == 0)
        dy = at.y() - lastY;
    if (dx == 0 && dy == 0)
        return;
    const QSize size = window();
    if (m_horizontal) {
        const qint64 top = Top() + dy;
        // The bar may go 20 points further down than its after side allows,
        // and never rises above the main window's height − MaxAfterArea.
        if (top < MinBeforeArea || top > size.height() + 20 - MinAfterArea || top < size.height() - MaxAfterArea)
            return;
        setTop(top);
    } else {
        const qint64 left = Left() + dx;
        if (left < MinBeforeArea || left > size.width() - MinAfterArea)
            return;
        setLeft(left);
    }
    if (SplitterMoved)
        SplitterMoved(Left(), Top());
    const QPoint now = pointer();
    lastX = now.x();
    lastY = now.y();
    if (m_docked) {
        m_docked = false;
        const imSplitterIs side = m_dockedPosition;
        m_dockedPosition = NotDocked;
        if (Undocked && (side == DockedBefore || side == DockedAfter))
            Undocked(side == DockedBefore);
    }
    AdjustControlsBefore(dx, dy);
    AdjustControlsBeforeNoResize(dx, dy);
    AdjustControlsAfter(dx, dy);
    AdjustControlsAfterNoResize(dx, dy);
}

void imSplitter::AdjustControlsBefore(qint64 dx, qint64 dy)
{
    for (Control* c : m_before) {
        if (m_horizontal)
            c->setHeight(c->Height() + dy);
        else
            c->setWidth(c->Width() + dx);
    }
}

void imSplitter::AdjustControlsBeforeNoResize(qint64 dx, qint64 dy)
{
    for (Control* c : m_beforeNoResize) {
        if (m_horizontal)
            c->setTop(c->Top() + dy);
        else
            c->setLeft(c->Left() + dx);
    }
}

void imSplitter::AdjustControlsAfter(qint64 dx, qint64 dy)
{
    for (Control* c : m_after) {
        if (m_horizontal)
            c->setBounds(c->Left(), c->Top() + dy, c->Width(), c->Height() - dy);
        else
            c->setBounds(c->Left() + dx, c->Top(), c->Width() - dx, c->Height());
    }
}

void imSplitter::AdjustControlsAfterNoResize(qint64 dx, qint64 dy)
{
    for (Control* c : m_afterNoResize) {
        if (m_horizontal)
            c->setTop(c->Top() + dy);
        else
            c->setLeft(c->Left() + dx);
    }
}

void imSplitter::Dock(bool before)
{
    if (m_docked)
        return;
    const QSize size = window();
    if (m_horizontal)
        m_positionBeforeDock = before ? Top() : size.height() - Top() - Height();
    else
        m_positionBeforeDock = before ? Left() : size.width() - Left();
    if (before) {
        if (m_horizontal)
            MoveSplitter(0, MinBeforeArea - Top());
        else
            MoveSplitter(MinBeforeArea - Left(), 0);
    } else {
        if (m_horizontal)
            MoveSplitter(0, size.height() - MinAfterArea - Top() - Height());
        else
            MoveSplitter(size.width() - MinAfterArea - Left() - Width(), 0);
    }
    // Docked where it stands even when the move was refused.
    m_docked = true;
    m_dockedPosition = before ? DockedBefore : DockedAfter;
    if (Docked)
        Docked(before);
}

void imSplitter::Undock()
{
    if (!m_docked)
        return;
    const QSize size = window();
    const qint64 p = std::max<qint64>(m_positionBeforeDock, 100);
    bool side = false;
    if (m_horizontal) {
        if (m_dockedPosition == DockedBefore) {
            MoveSplitter(0, p - Top());
            side = true;
        } else if (m_dockedPosition == DockedAfter) {
            MoveSplitter(0, size.height() - p - Height() - Top());
        } else {
            MoveSplitter(0, 0);
        }
    } else {
        if (m_dockedPosition == DockedBefore) {
            MoveSplitter(p - Left(), 0);
            side = true;
        } else if (m_dockedPosition == DockedAfter) {
            MoveSplitter(size.width() - p - Left(), 0);
        } else {
            MoveSplitter(0, 0);
        }
    }
    // An accepted move has already undocked and told the listeners; they
    // hear it once.
    if (!m_docked)
        return;
    m_docked = false;
    m_dockedPosition = NotDocked;
    if (Undocked)
        Undocked(side);
}
