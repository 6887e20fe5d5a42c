#include "ui/main/BatchListView.h"

#include "forms/main/BatchListCells.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/ListBox.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "tools/MainEngineThumbnail.h"
#include "tools/UserPresetSaving.h"
#include "ui/main/BatchListDelegates.h"
#include "ui/main/BatchListModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

using BatchListActions::Table;

namespace {

MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

// Sixtieths of a second, as the double press counts them.
qint64 nowTicks() { return QDateTime::currentMSecsSinceEpoch() * 60 / 1000; }

bool inside(const QPoint& p, int x, int y, int w, int h)
{
    return p.x() >= x && p.x() < x + w && p.y() >= y && p.y() < y + h;
}

} // namespace

BatchListView::BatchListView(Table table, BatchListModel* model, QWidget* parent)
    : QListView(parent)
    , m_table(table)
{
    setObjectName(table == Table::Thick ? QStringLiteral("NSTableViewThick") : QStringLiteral("NSTableViewThin"));
    setModel(model);
    if (table == Table::Thick)
        setItemDelegate(new BatchListThickDelegate(this));
    else
        setItemDelegate(new BatchListThinDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setSpacing(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    // The rows draw the selection themselves.
    viewport()->setAutoFillBackground(false);
    // Transparent over the window; only its base is set, so every other
    // colour follows the palette in use (a style sheet would keep the text
    // colour of the palette it was first polished with).
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);

    m_tableObserver = BatchListActions::table(table).addObserver([this](ControlChange change) {
        if (change == ControlChange::Focus) {
            if (isVisible()) {
                window()->raise();
                window()->activateWindow();
                setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        if (change == ControlChange::Value || change == ControlChange::Rows)
            selectionFromTable();
        // A row chosen from code (the highlight) brings the keyboard here.
        if (change == ControlChange::Value && isVisible() && !m_syncing && !hasFocus())
            setFocus(Qt::OtherFocusReason);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionToTable(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { selectionFromTable(); });

    m_sightTimer = new QTimer(this);
    m_sightTimer->setSingleShot(true);
    m_sightTimer->setInterval(50);
    connect(m_sightTimer, &QTimer::timeout, this, [this] { requestPicturesInSight(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scheduleSightCheck(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { scheduleSightCheck(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { scheduleSightCheck(); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { scheduleSightCheck(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { scheduleSightCheck(); });
}

void BatchListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    scheduleSightCheck();
}

void BatchListView::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    scheduleSightCheck();
}

void BatchListView::scheduleSightCheck()
{
    if (!m_sightTimer->isActive())
        m_sightTimer->start();
}

void BatchListView::requestPicturesInSight()
{
    if (!isVisible())
        return;
    const int count = model()->rowCount();
    QList<BatchItem> inSight;
    if (count > 0) {
        const QModelIndex top = indexAt(QPoint(1, 0));
        const QModelIndex bottom = indexAt(QPoint(1, viewport()->height() - 1));
        const int first = top.isValid() ? top.row() : 0;
        const int last = bottom.isValid() ? bottom.row() : count - 1;
        for (int row = first; row <= last && row < Properties::batchList.size(); ++row)
            inSight << Properties::batchList.at(row);
    }
    const qint64 selected = Properties::selectedBatch;
    if (selected >= 0 && selected < Properties::batchList.size() && !inSight.contains(Properties::batchList.at(selected)))
        inSight << Properties::batchList.at(selected);
    MainEngineThumbnail::requestVisible(inSight);
}

BatchListView::~BatchListView()
{
    if (FormWindow::hasInstance<MainWindowForm>())
        BatchListActions::table(m_table).removeObserver(m_tableObserver);
}

void BatchListView::selectionFromTable()
{
    if (m_syncing)
        return;
    m_syncing = true;
    const ListBox& rows = BatchListActions::table(m_table);
    QItemSelection selection;
    for (const int row : rows.selectedRows()) {
        if (row < model()->rowCount())
            selection.select(model()->index(row, 0), model()->index(row, 0));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (rows.SelectedRowIndex() >= 0 && rows.SelectedRowIndex() < model()->rowCount())
        selectionModel()->setCurrentIndex(model()->index(rows.SelectedRowIndex(), 0), QItemSelectionModel::NoUpdate);
    viewport()->update();
    m_syncing = false;
}

void BatchListView::selectionToTable()
{
    if (m_syncing)
        return;
    m_syncing = true;
    ListBox& rows = BatchListActions::table(m_table);
    for (int row = 0; row < rows.rowCount(); ++row) {
        const bool wanted = selectionModel()->isRowSelected(row, QModelIndex());
        if (rows.Selected(row) != wanted)
            rows.setSelected(row, wanted);
    }
    viewport()->update();
    m_syncing = false;
}

bool BatchListView::rowButtonPressed(int row, const QPoint& p, Qt::KeyboardModifiers modifiers)
{
    using namespace BatchListCells;
    const int width = viewport()->width();
    const bool option = modifiers & Qt::AltModifier;
    if (m_table == Table::Thin) {
        if (inside(p, thinStartButtonX(width), 6, 70, 19)) {
            BatchListActions::StartCancel(Table::Thin, row, option);
            return true;
        }
        if (onPresetTarget(true, width, p.x(), p.y())) {
            if (BatchListActions::PresetPressed(Table::Thin, row))
                openCodecMenu(row, thinPresetAreaX(width), p.y());
            return true;
        }
        return false;
    }
    if (inside(p, thickStripX(width), kStripTop, kStripWidth, kStripHeight)) {
        m_pending = Pending::Strip;
        m_pendingRow = row;
        return true;
    }
    if (onPresetTarget(false, width, p.x(), p.y())) {
        // With the option key the button saves the item's settings as a user
        // preset instead of opening the menu.
        if (BatchListActions::PresetPressed(Table::Thick, row)) {
            if (option)
                UserPresetSaving::PushButton3_Pressed();
            else
                openCodecMenu(row, thickPresetButtonX(width), p.y());
        }
        return true;
    }
    if (inside(p, thickSaveAsButtonX(width), 39, 20, 19)) {
        m_pending = Pending::SaveAs;
        m_pendingRow = row;
        return true;
    }
    // The cross takes a press only on the selected row.
    if (inside(p, thickRemoveButtonX(width), 8, 13, 13) && row == Properties::selectedBatch) {
        m_pending = Pending::Remove;
        m_pendingRow = row;
        return true;
    }
    return false;
}

void BatchListView::openCodecMenu(int row, int x, int y)
{
    if (BatchListActions::Show_Codec_Menu) {
        const QPoint at = viewport()->mapToGlobal(visualRect(model()->index(row, 0)).topLeft() + QPoint(x, y));
        BatchListActions::Show_Codec_Menu(at.x(), at.y());
    }
    viewport()->update();
}

void BatchListView::mousePressEvent(QMouseEvent* event)
{
    m_pending = Pending::None;
    m_pendingRow = -1;
    m_dragRow = -1;
    m_dragging = false;
    // The context menu acts on the selection as it is: a right press
    // selects nothing.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? index.row() : -1;
    if (row >= 0) {
        const QPoint inRow = event->position().toPoint() - visualRect(index).topLeft();
        if (rowButtonPressed(row, inRow, event->modifiers()))
            return;
    }
    BatchListActions::MouseDown(m_table, row, nowTicks());
    if (row >= 0)
        QListView::mousePressEvent(event);
    BatchListActions::CellClick(m_table, row);
    if (m_table == Table::Thick && row >= 0) {
        m_dragRow = row;
        m_pressPos = event->position().toPoint();
    }
}

void BatchListView::pointerAt(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    // The preset target (the thick row's button and target name, the thin
    // row's preset area) shows that it can be clicked.
    bool onPreset = false;
    if (index.isValid()) {
        const QPoint inRow = pos - visualRect(index).topLeft();
        onPreset = BatchListCells::onPresetTarget(m_table == Table::Thin, visualRect(index).width(), inRow.x(),
                       inRow.y())
            && BatchListActions::PresetTargetShown(index.row());
    }
    if (onPreset)
        viewport()->setCursor(Qt::PointingHandCursor);
    else if (viewport()->cursor().shape() == Qt::PointingHandCursor)
        viewport()->unsetCursor();
    if (m_table != Table::Thick)
        return;
    bool onStrip = false;
    if (index.isValid()) {
        const QPoint inRow = pos - visualRect(index).topLeft();
        const int stripX = BatchListCells::thickStripX(visualRect(index).width());
        onStrip = inside(inRow, stripX, BatchListCells::kStripTop, BatchListCells::kStripWidth, BatchListCells::kStripHeight);
        if (onStrip)
            BatchListActions::StripMove(index.row(), inRow.x() - stripX);
    }
    if (!onStrip && m_overStrip)
        BatchListActions::StripExit();
    m_overStrip = onStrip;
}

void BatchListView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragRow >= 0 && (event->buttons() & Qt::LeftButton)) {
        if (!m_dragging
            && (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = !BatchListActions::DragRow(m_dragRow);
            if (m_dragging)
                viewport()->setCursor(Qt::ClosedHandCursor);
        }
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        pointerAt(event->position().toPoint());
    QListView::mouseMoveEvent(event);
}

void BatchListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pending != Pending::None) {
        const Pending pending = m_pending;
        const int row = m_pendingRow;
        m_pending = Pending::None;
        m_pendingRow = -1;
        if (pending == Pending::Strip) {
            const QRect rect = visualRect(model()->index(row, 0));
            BatchListActions::StripRelease(
                row, int(event->position().x()) - rect.left() - BatchListCells::thickStripX(rect.width()));
        } else if (pending == Pending::SaveAs) {
            BatchListActions::SaveAsReleased(row);
        } else {
            BatchListActions::RemoveReleased(row);
        }
        return;
    }
    if (m_dragging) {
        m_dragging = false;
        m_dragRow = -1;
        viewport()->unsetCursor();
        // Only the height of the end point counts: a drag that ends beside
        // the rows still targets the row at that height.
        const QModelIndex target = indexAt(QPoint(1, int(event->position().y())));
        BatchListActions::draggingSessionEnded(target.isValid() ? target.row() : -1);
        return;
    }
    m_dragRow = -1;
    QListView::mouseReleaseEvent(event);
}

void BatchListView::leaveEvent(QEvent* event)
{
    if (m_overStrip)
        BatchListActions::StripExit();
    m_overStrip = false;
    viewport()->update();
    QListView::leaveEvent(event);
}

void BatchListView::keyPressEvent(QKeyEvent* event)
{
    // Any key counts as an arrow press while an arrow key is held.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        m_arrowsHeld.insert(event->key());
    BatchListActions::KeyDown(m_table, !m_arrowsHeld.isEmpty());
    QListView::keyPressEvent(event);
}

void BatchListView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    const bool remove = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    BatchListActions::KeyUp(m_table, remove ? BatchListActions::Key::Delete : BatchListActions::Key::Other);
    m_arrowsHeld.remove(event->key());
    if (remove)
        setFocus(Qt::OtherFocusReason);
}

void BatchListView::focusOutEvent(QFocusEvent* event)
{
    // Releases elsewhere never reach us.
    m_arrowsHeld.clear();
    QListView::focusOutEvent(event);
}

void BatchListView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    for (const QString& entry : BatchListActions::contextMenuEntries()) {
        if (entry == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(entry);
        // Only the thick rows show the keys of copy and paste.
        if (m_table == Table::Thick && entry == QLatin1String("Copy Settings"))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
        if (m_table == Table::Thick && entry == QLatin1String("Paste Settings"))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    }
    if (QAction* chosen = menu.exec(event->globalPos()))
        BatchListActions::ContextMenuAction(m_table, chosen->text());
}

bool BatchListView::viewportEvent(QEvent* event)
{
    // The thick strip's labels come from the main window's tooltip, 1.5 s
    // after the pointer rests; the rows have no tooltips of their own.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QListView::viewportEvent(event);
}

namespace {

QList<FileRef> droppedFiles(const QMimeData* mime)
{
    QList<FileRef> files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls())
        files << (url.isLocalFile() ? FileRef(url.toLocalFile()) : FileRef());
    return files;
}

} // namespace

void BatchListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void BatchListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void BatchListView::dropEvent(QDropEvent* event)
{
    const QList<FileRef> files = droppedFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QModelIndex index = indexAt(event->position().toPoint());
    // Below the rows the drop is the window's.
    if (index.isValid())
        BatchListActions::DropOnRow(index.row(), files);
    else
        mainWindow().Event_DropObject(files);
}

BatchListPanel::BatchListPanel(QWidget* parent)
    : QStackedWidget(parent)
    , m_model(new BatchListModel(this))
    , m_thick(new BatchListView(Table::Thick, m_model, this))
    , m_thin(new BatchListView(Table::Thin, m_model, this))
{
    setObjectName(QStringLiteral("PagePanelThickAndThin"));
    addWidget(m_thick);
    addWidget(m_thin);
    PagePanel& page = mainWindow().PagePanelThickAndThin;
    setCurrentIndex(page.panelIndex());
    m_pageObserver = page.addObserver([this, &page](ControlChange change) {
        if (change == ControlChange::Value)
            setCurrentIndex(page.panelIndex());
    });
}

BatchListPanel::~BatchListPanel()
{
    if (FormWindow::hasInstance<MainWindowForm>())
        mainWindow().PagePanelThickAndThin.removeObserver(m_pageObserver);
}
