#pragma once

// A splitter bar between the controls before it (above a horizontal bar,
// left of a vertical one) and the controls after it. Moving the bar resizes
// the attached controls on both sides, or only shifts those attached without
// resizing. The bar takes no mouse input: program code moves it, and a move
// that would pass its limits is refused whole, never clamped. It can be
// docked against either side and undocked back to where it stood.
//
// Positions are the controls' places (Control::Left/Top/Width/Height) in the
// window that holds the bar. Sizes may become zero or negative and keep that
// value, so that a move back restores them exactly.

#include "forms/kit/Canvas.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>

#include <functional>

class imSplitter : public Canvas {
public:
    enum imSplitterIs { DockedBefore = 0, DockedAfter = 1, NotDocked = 2 };

    using Canvas::Canvas;

    // Design settings; nothing reads the docking sizes, handles or
    // double-click action.
    bool DockAfter = true;
    qint64 DockAfterSize = 40;
    bool DockBefore = true;
    qint64 DockBeforeSize = 40;
    qint64 DoubleClickAction = 0;
    bool DrawHandles = false;
    QColor HandlesColor = Qt::black;
    bool HasBackColor = false;
    // Smallest allowed Top (horizontal) or Left (vertical).
    qint64 MinBeforeArea = 0;
    qint64 MinAfterArea = 0;
    // A horizontal bar never rises above the window's height less this.
    qint64 MaxAfterArea = 405;

    // Decided once when the bar opens: wider than high is horizontal.
    bool IsHorizontalSplitter() const { return m_horizontal; }
    // The open event: fixes the orientation from the current size and
    // raises Open.
    void open();

    void AddControl(Control& control, bool before);
    void AddControlNoResize(Control& control, bool before);
    // Removes every entry of the control from the after list, or, when it
    // stands there not at all, from the before list. The move-only lists are
    // not searched.
    void RemoveControl(Control& control);

    // Moves the bar by (dx, dy); a delta of 0 stands for the pointer's
    // movement since the last accepted move.
    void MoveSplitter(qint64 dx, qint64 dy);
    void Dock(bool before);
    void Undock();

    bool IsDocked() const { return m_docked; }
    imSplitterIs IsDockedPosition() const { return m_dockedPosition; }
    qint64 PositionBeforeDock() const { return m_positionBeforeDock; }
    void setPositionBeforeDock(qint64 position) { m_positionBeforeDock = position; }
    QColor SplitterColor() const { return m_splitterColor; }
    // Shows at the next repaint.
    void setSplitterColor(const QColor& colour) { m_splitterColor = colour; }

    qint64 lastX = 0;
    qint64 lastY = 0;

    // The size of the window that holds the bar; the main window's height
    // also bounds how far a horizontal bar may rise (window height −
    // MaxAfterArea).
    std::function<QSize()> windowSize;
    // The pointer on the screen; without one it never moves.
    std::function<QPoint()> pointerPosition;

    // Events.
    std::function<void()> Open;
    std::function<void(qint64 left, qint64 top)> SplitterMoved;
    std::function<void(bool before)> Docked;
    std::function<void(bool before)> Undocked;

    const QList<Control*>& CtrlArrayBefore() const { return m_before; }
    const QList<Control*>& CtrlArrayAfter() const { return m_after; }
    const QList<Control*>& CtrlArrayBeforeNoResize() const { return m_beforeNoResize; }
    const QList<Control*>& CtrlArrayAfterNoResize() const { return m_afterNoResize; }

private:
    QPoint pointer() const;
    QSize window() const;
    void AdjustControlsBefore(qint64 dx, qint64 dy);
    void AdjustControlsBeforeNoResize(qint64 dx, qint64 dy);
    void AdjustControlsAfter(qint64 dx, qint64 dy);
    void AdjustControlsAfterNoResize(qint64 dx, qint64 dy);

    QList<Control*> m_after;
    QList<Control*> m_afterNoResize;
    QList<Control*> m_before;
    QList<Control*> m_beforeNoResize;
    bool m_horizontal = false;
    bool m_docked = false;
    imSplitterIs m_dockedPosition = NotDocked;
    qint64 m_positionBeforeDock = 100;
    QColor m_splitterColor = QColor(192, 192, 192);
};
