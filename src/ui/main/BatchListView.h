#pragma once

// The batch list on screen: two list views over one BatchListModel, the
// thick rows and the thin rows, on the two pages of a stack that follows the
// main window's PagePanelThickAndThin. A view hit-tests a press with the cell
// rules (forms/BatchListCells) and hands it to the list's actions
// (tools/BatchListActions); so do its keys, its context menu and the drag of
// a thick row. The selection lives in the main window's tables; the views
// mirror it both ways.

#include "tools/BatchListActions.h"

#include <QListView>
#include <QSet>
#include <QStackedWidget>

class BatchListModel;
class QTimer;

class BatchListView : public QListView {
    Q_OBJECT
public:
    BatchListView(BatchListActions::Table table, BatchListModel* model, QWidget* parent = nullptr);
    ~BatchListView() override;

    BatchListActions::Table table() const { return m_table; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The pictures of the rows in sight (and of the selected item) are asked
    // for once the view has settled after a scroll, resize or list change.
    void scheduleSightCheck();
    void requestPicturesInSight();
    QTimer* m_sightTimer = nullptr;

    // Takes the table's selection into the view, and the view's into the
    // table.
    void selectionFromTable();
    void selectionToTable();
    // A press on one of the row's own buttons; true when it took the press.
    bool rowButtonPressed(int row, const QPoint& inRow, Qt::KeyboardModifiers modifiers);
    // The container and preset menu at x of the row and the press's y.
    void openCodecMenu(int row, int x, int y);

    BatchListActions::Table m_table;
    int m_tableObserver = 0;
    bool m_syncing = false;
    // The pointer over the thick strip: its label is scheduled or cancelled.
    void pointerAt(const QPoint& pos);

    // The thick row's strip, Save As button and remove cross act on their
    // release; a press on a row may become a drag of that row.
    enum class Pending {
        None = 0,
        Strip = 1,
        SaveAs = 2,
        Remove = 3,
    };
    Pending m_pending = Pending::None;
    int m_pendingRow = -1;
    bool m_overStrip = false;
    QSet<int> m_arrowsHeld;
    int m_dragRow = -1;
    bool m_dragging = false;
    QPoint m_pressPos;
};

// The two views on their pages; the main window puts this where its batch
// list goes.
class BatchListPanel : public QStackedWidget {
    Q_OBJECT
public:
    explicit BatchListPanel(QWidget* parent = nullptr);
    ~BatchListPanel() override;

    BatchListModel* model() const { return m_model; }
    BatchListView* thickView() const { return m_thick; }
    BatchListView* thinView() const { return m_thin; }

private:
    BatchListModel* m_model;
    BatchListView* m_thick;
    BatchListView* m_thin;
    int m_pageObserver = 0;
};
