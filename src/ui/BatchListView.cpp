#include "ui/BatchListView.h"

#include "forms/BatchListCells.h"
#include "forms/FormWindow.h"
#include "forms/ListBox.h"
#include "forms/MainWindowForm.h"
#include "model/Properties.h"
#include "ui/BatchListDelegates.h"
#include "ui/BatchListModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

using BatchListActions::Table;

namespace {

MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

// Sixtieths of a second, as the double press counts them.
qint64 nowTicks() { return QDateTime::currentMSecsSinceEpoch() * 60 / 1000; }

bool inside(const QPoint& p, int x, int y, int w, int h) { return p.x() >= x && p.x() < x + w && p.y() >= y && p.y() < y + h; }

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
    // The rows draw the selection themselves.
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));

    m_tableObserver = BatchListActions::table(table).addObserver([this](ControlChange change) {
        if (change == ControlChange::Value || change == ControlChange::Rows)
            selectionFromTable();
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionToTable(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { selectionFromTable(); });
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
        if (inside(p, thinPresetAreaX(width), 6, 260, 20)) {
            BatchListActions::PresetPressed(Table::Thin, row);
            return true;
        }
        return false;
    }
    if (inside(p, kStripLeft, kStripTop, width - 40, kStripHeight)) {
        m_stripPressRow = row;
        return true;
    }
    if (inside(p, thickPresetButtonX(width), 5, 19, 20)) {
        BatchListActions::PresetPressed(Table::Thick, row);
        return true;
    }
    if (inside(p, thickSaveAsButtonX(width), 39, 20, 19)) {
        BatchListActions::SaveAsReleased(row);
        return true;
    }
    if (inside(p, thickRemoveButtonX(width), 8, 13, 13) && row == Properties::selectedBatch) {
        BatchListActions::RemoveReleased(row);
        return true;
    }
    return false;
}

void BatchListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? index.row() : -1;
    m_stripPressRow = -1;
    m_dragRow = -1;
    m_dragging = false;
    if (event->button() == Qt::LeftButton && row >= 0) {
        const QPoint inRow = event->position().toPoint() - visualRect(index).topLeft();
        if (rowButtonPressed(row, inRow, event->modifiers()))
            return;
    }
    BatchListActions::MouseDown(m_table, row, nowTicks());
    if (row >= 0)
        QListView::mousePressEvent(event);
    BatchListActions::CellClick(m_table, row);
    if (m_table == Table::Thick && row >= 0 && event->button() == Qt::LeftButton) {
        m_dragRow = row;
        m_pressPos = event->position().toPoint();
    }
}

void BatchListView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragRow >= 0 && (event->buttons() & Qt::LeftButton)) {
        if (!m_dragging
            && (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
            m_dragging = !BatchListActions::DragRow(m_dragRow);
        return;
    }
    QListView::mouseMoveEvent(event);
}

void BatchListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (m_stripPressRow >= 0) {
        const int row = m_stripPressRow;
        m_stripPressRow = -1;
        const QRect rect = visualRect(model()->index(row, 0));
        BatchListActions::StripRelease(row, int(event->position().x()) - rect.left() - BatchListCells::kStripLeft);
        return;
    }
    if (m_dragging) {
        m_dragging = false;
        m_dragRow = -1;
        BatchListActions::draggingSessionEnded(index.isValid() ? index.row() : -1);
        return;
    }
    m_dragRow = -1;
    QListView::mouseReleaseEvent(event);
}

void BatchListView::keyPressEvent(QKeyEvent* event)
{
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    BatchListActions::KeyDown(m_table, arrow);
    QListView::keyPressEvent(event);
}

void BatchListView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    const bool remove = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    BatchListActions::KeyUp(m_table, remove ? BatchListActions::Key::Delete : BatchListActions::Key::Other);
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
            action->setShortcut(QKeySequence::Copy);
        if (m_table == Table::Thick && entry == QLatin1String("Paste Settings"))
            action->setShortcut(QKeySequence::Paste);
    }
    if (QAction* chosen = menu.exec(event->globalPos()))
        BatchListActions::ContextMenuAction(m_table, chosen->text());
}

bool BatchListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_table == Table::Thick) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid()) {
            const QRect rect = visualRect(index);
            const QPoint inRow = help->pos() - rect.topLeft();
            const int x = inRow.x() - BatchListCells::kStripLeft;
            const bool onStrip = inRow.y() >= BatchListCells::kStripTop
                && inRow.y() < BatchListCells::kStripTop + BatchListCells::kStripHeight;
            const BatchItem item = Properties::batchList.value(index.row());
            if (onStrip && item) {
                if (const auto label = BatchListCells::stripLabelAt(x, !item->outputFile.isAbsent())) {
                    QToolTip::showText(help->globalPos(), *label, this);
                    return true;
                }
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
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
