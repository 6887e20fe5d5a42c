#include "ui/main/DropZonePageView.h"

#include "forms/main/DropZonePage.h"
#include "ui/kit/AppearancePalette.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QUrl>

namespace {

// Paints one tile from the model's values: the zone's name, its presets and
// its start switch; the new-zone tile shows a plus sign.
class DropZoneDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return { DropZonePageView::kTileSize, DropZonePageView::kTileSize };
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect tile = QRect(option.rect.topLeft(),
            QSize(DropZonePageView::kTileSize, DropZonePageView::kTileSize));
        const QPalette& palette = option.palette;
        const bool dark = palette.color(QPalette::Window).lightness() < 128;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(tile).adjusted(1, 1, -1, -1), 12, 12);
        p->fillPath(frame, dark ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 12));
        // The dashed edge stands out from the window in both palettes (the
        // palette's mid tone all but vanished on the dark one).
        QPen border(AppearancePalette::readableEdge(palette), 1.5, Qt::DashLine);
        p->setPen(border);
        p->drawPath(frame);

        const QColor text = palette.color(QPalette::WindowText);
        p->setPen(text);
        QFont font = option.font;
        if (index.data(DropZoneModel::DimmedRole).toBool())
            p->setOpacity(0.2);
        if (index.data(DropZoneModel::SendingRole).toBool()) {
            // The sending page: the file being handed on and the progress.
            font.setPointSize(14);
            p->setFont(font);
            p->drawText(QRect(tile.left() + 20, tile.top() + 20, tile.width() - 40, 40), Qt::AlignCenter,
                QStringLiteral("Adding ") + index.data(DropZoneModel::FileNameSendRole).toString());
            const QList<QVariant> progress = index.data(DropZoneModel::ProgressRole).toList();
            const int maximum = progress.value(1).toInt();
            const QRect bar(tile.left() + 20, tile.top() + 245, tile.width() - 40, 12);
            p->setPen(QPen(AppearancePalette::readableEdge(palette), 1));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(bar, 4, 4);
            const double share = maximum > 0 ? progress.value(0).toDouble() / maximum : 1.0;
            p->fillRect(QRect(bar.left() + 1, bar.top() + 1, int((bar.width() - 2) * share), bar.height() - 2),
                palette.color(QPalette::Highlight));
            p->restore();
            return;
        }
        if (index.data(DropZoneModel::NewZoneRole).toBool()) {
            const QPointF c = QRectF(tile).center() - QPointF(0, 20);
            p->setPen(QPen(QColor(0x94, 0x37, 0xFF), 6, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(c - QPointF(30, 0), c + QPointF(30, 0));
            p->drawLine(c - QPointF(0, 30), c + QPointF(0, 30));
            p->setPen(text);
            font.setPointSize(14);
            p->setFont(font);
            p->drawText(QRect(tile.left(), tile.center().y() + 30, tile.width(), 30), Qt::AlignCenter,
                QStringLiteral("Add +"));
            p->restore();
            return;
        }

        font.setPointSize(15);
        font.setBold(true);
        p->setFont(font);
        p->drawText(tile.adjusted(20, 16, -40, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            index.data(DropZoneModel::NameRole).toString());
        font.setPointSize(11);
        font.setBold(false);
        p->setFont(font);
        const QStringList presets = index.data(DropZoneModel::PresetsRole).toStringList();
        int y = tile.top() + 56;
        for (int i = 0; i < presets.size(); ++i, y += 30) {
            const QRect slot = DropZonePageView::presetSlotRect(tile, i);
            QFont small = font;
            small.setPointSize(10);
            p->setFont(small);
            p->drawText(QRect(slot.left() + 2, slot.top(), 76, slot.height()), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("Encode to"));
            p->setFont(font);
            const QRect popup = slot.adjusted(80, 0, 0, 0);
            p->setPen(QPen(AppearancePalette::readableEdge(palette), 1));
            p->drawRoundedRect(popup, 4, 4);
            p->setPen(text);
            p->drawText(popup.adjusted(8, 0, -20, 0), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(font).elidedText(presets.at(i), Qt::ElideRight, popup.width() - 28));
            p->drawText(popup.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("▾"));
        }
        const QRect start = DropZonePageView::autoStartRect(tile);
        const bool autoStart = index.data(DropZoneModel::AutoStartRole).toBool();
        const QRect box(start.left(), start.center().y() - 7, 14, 14);
        p->setPen(QPen(AppearancePalette::readableEdge(palette), 1));
        p->drawRoundedRect(box, 3, 3);
        if (autoStart) {
            p->setPen(QPen(palette.color(QPalette::Highlight), 2));
            p->drawLine(box.left() + 3, box.center().y(), box.center().x() - 1, box.bottom() - 3);
            p->drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 3, box.top() + 3);
        }
        p->setPen(text);
        p->drawText(start.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Start Encoding when dropped"));
        font.setPointSize(16);
        p->setFont(font);
        p->drawText(QRect(tile.left(), tile.bottom() - 38, tile.width(), 30), Qt::AlignCenter,
            QStringLiteral("Drop Media Here"));
        const QRect cross = DropZonePageView::removeCrossRect(tile);
        p->setPen(QPen(text, 1.5));
        p->drawLine(cross.topLeft(), cross.bottomRight());
        p->drawLine(cross.topRight(), cross.bottomLeft());
        p->restore();
    }
};

QList<FileRef> droppedFiles(const QMimeData* data)
{
    QList<FileRef> files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << FileRef(url.toLocalFile());
    }
    return files;
}

} // namespace

DropZoneModel::DropZoneModel(DropZonePage& page, QObject* parent)
    : QAbstractListModel(parent)
    , m_page(page)
{
    m_observer = m_page.addObserver([this](DropZonePage::Change change) {
        switch (change.kind) {
        case DropZonePage::ChangeKind::Reload:
            beginResetModel();
            endResetModel();
            break;
        case DropZonePage::ChangeKind::AboutToRemove:
            beginRemoveRows({}, change.index, change.index);
            break;
        case DropZonePage::ChangeKind::Removed:
            endRemoveRows();
            break;
        case DropZonePage::ChangeKind::TileChanged:
            if (rowCount() > 0)
                emit dataChanged(index(0), index(rowCount() - 1));
            break;
        }
    });
}

DropZoneModel::~DropZoneModel() { m_page.removeObserver(m_observer); }

int DropZoneModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_page.numberOfItemsInSection(0);
}

QVariant DropZoneModel::data(const QModelIndex& index, int role) const
{
    dropContainer* tile = m_page.itemForIndex(index.row());
    if (!tile)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return tile->dropcontainerName;
    case PresetsRole:
        return tile->Presets;
    case AutoStartRole:
        return tile->AutoStart;
    case NewZoneRole:
        return tile->showsNewZonePage;
    case IdRole:
        return qint64(tile->id);
    case SendingRole:
        return tile->sending;
    case FileNameSendRole:
        return tile->fileNameSend;
    case ProgressRole:
        return QList<QVariant> { tile->progressValue, tile->progressMaximum };
    case DimmedRole:
        return tile->dimmed;
    default:
        return {};
    }
}

Qt::ItemFlags DropZoneModel::flags(const QModelIndex& index) const
{
    // The view's root takes drops as well: without it the view refused every
    // drag over a tile (it accepts a drag where it shows no drop indicator
    // only when its root does). Drops beside the tiles stay refused by
    // canDropMimeData.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled : Qt::ItemIsDropEnabled;
}

QStringList DropZoneModel::mimeTypes() const { return { QStringLiteral("text/uri-list") }; }

bool DropZoneModel::canDropMimeData(
    const QMimeData* data, Qt::DropAction, int, int, const QModelIndex& parent) const
{
    return parent.isValid() && !data->urls().isEmpty() && !parent.data(NewZoneRole).toBool();
}

bool DropZoneModel::dropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex& parent)
{
    dropContainer* tile = m_page.itemForIndex(parent.row());
    const QList<FileRef> files = droppedFiles(data);
    if (!tile || tile->showsNewZonePage || files.isEmpty() || !dropContainer::DropZonesendToApp)
        return false;
    dropContainer::DropZonesendToApp(*tile, files);
    return true;
}

DropZonePageView::DropZonePageView(DropZonePage& page, QWidget* parent)
    : QListView(parent)
    , m_page(page)
{
    setObjectName(QStringLiteral("CollectionControl"));
    setModel(new DropZoneModel(page, this));
    setItemDelegate(new DropZoneDelegate(this));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSpacing(0);
    setGridSize(QSize(kTileSize + kSpacing, kTileSize + kSpacing));
    setViewportMargins(kInset, kInset, kInset - kSpacing, 0);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    // Drags over the tiles reach the viewport first: it takes them itself,
    // so that the view's drop handling sees them at the tile's position.
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view draws no background of its own. Only its base is made
    // transparent, so that every other colour follows the palette in use: a
    // style sheet kept the text colour of the palette it was first polished
    // with, and the tiles' labels stayed black on the dark appearance.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
}

QRect DropZonePageView::removeCrossRect(const QRect& tile)
{
    return QRect(tile.right() - 28, tile.top() + 16, 12, 12);
}

QRect DropZonePageView::presetSlotRect(const QRect& tile, int slot)
{
    return QRect(tile.left() + 12, tile.top() + 43 + slot * 30 - (slot == 5 ? 1 : 0), 276, 20);
}

QRect DropZonePageView::autoStartRect(const QRect& tile) { return QRect(tile.left() + 20, tile.top() + 221, 260, 20); }

void DropZonePageView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) {
        const QPoint at = event->position().toPoint();
        const QRect tileRect(visualRect(index).topLeft(), QSize(kTileSize, kTileSize));
        if (index.data(DropZoneModel::NewZoneRole).toBool()) {
            event->accept();
            if (DropZonePage::openNewZoneDialog)
                DropZonePage::openNewZoneDialog();
            return;
        }
        dropContainer* tile = m_page.itemForIndex(index.row());
        for (int slot = 0; tile && slot < dropContainer::kPresetCount; ++slot) {
            if (presetSlotRect(tileRect, slot).adjusted(80, 0, 0, 0).contains(at)) {
                event->accept();
                if (tile->DropZoneselectPreset(slot + 1))
                    m_page.tileChanged();
                return;
            }
        }
        if (tile && autoStartRect(tileRect).contains(at)) {
            event->accept();
            tile->setAutoStart(!tile->AutoStart);
            m_page.tileChanged();
            return;
        }
    }
    if (event->button() == Qt::LeftButton && index.isValid() && !index.data(DropZoneModel::NewZoneRole).toBool()
        && removeCrossRect(visualRect(index)).adjusted(-6, -6, 6, 6).contains(event->position().toPoint())) {
        event->accept();
        m_page.RemoveDropZone(index.data(DropZoneModel::IdRole).toLongLong());
        return;
    }
    QListView::mouseReleaseEvent(event);
}
