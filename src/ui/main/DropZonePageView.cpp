#include "ui/main/DropZonePageView.h"

#include "forms/kit/Kleuren.h"
#include "forms/main/DropZonePage.h"
#include "ui/kit/AppearancePalette.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionProgressBar>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVariantAnimation>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// The values a tile is painted with on their way to the page's: each tile's
// opacity and its remove cross's, eased by an animation whenever the page
// changes them, and how far a tile still stands from its place while the
// tiles close up behind a removed one.
class DropZoneAnimations : public QObject {
public:
    enum Kind { Tile, Cross };

    DropZoneAnimations(QAbstractItemView* view, DropZonePage& page)
        : QObject(view)
        , m_view(view)
        , m_page(page)
        , m_closing(new QVariantAnimation(this))
    {
        m_closing->setObjectName(QStringLiteral("TilesClosingUp"));
        m_closing->setDuration(DropZonePageView::kMoveMs);
        m_closing->setEasingCurve(QEasingCurve::InOutQuad);
        // The share of the way each moving tile has still to go.
        m_closing->setStartValue(1.0);
        m_closing->setEndValue(0.0);
        connect(m_closing, &QVariantAnimation::valueChanged, this, [this] { m_view->viewport()->update(); });
        connect(m_closing, &QVariantAnimation::finished, this, [this] {
            m_shifts.clear();
            m_view->viewport()->update();
        });
    }

    // How far tile `index` is drawn from its place now.
    QPoint shift(const QModelIndex& index) const
    {
        if (m_shifts.empty())
            return {};
        const auto found = m_shifts.find(m_page.tileAt(index.row()));
        if (found == m_shifts.end())
            return {};
        return stillToGo(found->second);
    }

    // Tile `removed` has gone from a page `width` points wide: each tile
    // behind it sets out from where it is drawn now towards its new place.
    void closeUp(int removed, int width)
    {
        std::map<const dropContainer*, QPoint> shifts;
        for (const DropZonePage::TileMove& move : m_page.closingUp(removed, width)) {
            const dropContainer* tile = m_page.tileAt(move.index);
            if (!tile)
                continue;
            const auto before = m_shifts.find(tile);
            const QPoint still = before == m_shifts.end() ? QPoint() : stillToGo(before->second);
            shifts[tile] = move.from - move.to + still;
        }
        m_closing->stop();
        m_shifts = std::move(shifts);
        if (!m_shifts.empty())
            m_closing->start();
    }

    // The list was filled anew: nothing is on its way.
    void settle()
    {
        m_closing->stop();
        m_shifts.clear();
    }

    // The value tile `index` is drawn with now.
    double value(const QModelIndex& index, Kind kind) const
    {
        const Track* t = find(index, kind);
        return t ? t->shown : target(index, kind);
    }

    // The list was filled anew: every tile is drawn at rest, with the page's
    // values.
    void rest()
    {
        m_tracks.clear();
        QAbstractItemModel* model = m_view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (const Kind kind : { Tile, Cross })
                track(model->index(row, 0), kind);
        }
    }

    // The page changed some tiles' looks: every value that differs from the
    // page's sets out from where it is drawn now.
    void follow()
    {
        std::erase_if(m_tracks, [](const auto& track) { return !track->index.isValid(); });
        QAbstractItemModel* model = m_view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (const Kind kind : { Tile, Cross }) {
                const QModelIndex index = model->index(row, 0);
                Track& t = track(index, kind);
                const double goal = target(index, kind);
                QVariantAnimation& animation = *t.animation;
                const bool moving = animation.state() != QAbstractAnimation::Stopped;
                if (moving && qFuzzyCompare(animation.endValue().toDouble(), goal))
                    continue;
                animation.stop();
                if (qFuzzyCompare(t.shown, goal))
                    continue;
                animation.setDuration(kind == Tile ? DropZonePageView::kFadeMs : DropZonePageView::kCrossFadeMs);
                animation.setEasingCurve(QEasingCurve::InOutQuad);
                animation.setStartValue(t.shown);
                animation.setEndValue(goal);
                animation.start();
            }
        }
    }

private:
    struct Track {
        QPersistentModelIndex index;
        Kind kind;
        double shown;
        std::unique_ptr<QVariantAnimation> animation;
    };

    // The part of a moving tile's distance `shift` it has still to go.
    QPoint stillToGo(QPoint shift) const
    {
        return (QPointF(shift) * m_closing->currentValue().toDouble()).toPoint();
    }
    static double target(const QModelIndex& index, Kind kind)
    {
        const QVariant value
            = index.data(kind == Tile ? DropZoneModel::OpacityRole : DropZoneModel::CrossOpacityRole);
        return value.isValid() ? value.toDouble() : 1.0;
    }
    // The track of a tile's value; null when it has none yet.
    Track* find(const QModelIndex& index, Kind kind) const
    {
        for (const auto& track : m_tracks) {
            if (track->kind == kind && track->index == index)
                return track.get();
        }
        return nullptr;
    }
    // The track of a tile's value, made at rest when it has none.
    Track& track(const QModelIndex& index, Kind kind)
    {
        if (Track* found = find(index, kind))
            return *found;
        auto made = std::make_unique<Track>();
        made->index = QPersistentModelIndex(index);
        made->kind = kind;
        made->shown = target(index, kind);
        made->animation = std::make_unique<QVariantAnimation>(this);
        Track* t = made.get();
        connect(t->animation.get(), &QVariantAnimation::valueChanged, this, [this, t](const QVariant& value) {
            t->shown = value.toDouble();
            if (t->index.isValid())
                m_view->viewport()->update(m_view->visualRect(t->index));
        });
        m_tracks.push_back(std::move(made));
        return *t;
    }

    QAbstractItemView* m_view;
    DropZonePage& m_page;
    std::vector<std::unique_ptr<Track>> m_tracks;
    QVariantAnimation* m_closing;
    // Each moving tile's distance from its place when it set out.
    std::map<const dropContainer*, QPoint> m_shifts;
};

namespace {

// The thin face in which the tiles' own texts are drawn, at `size` points.
QFont thinFont(int size)
{
    QFont font(QStringLiteral("Helvetica Neue"));
    font.setWeight(QFont::Thin);
    font.setPixelSize(size);
    return font;
}

// `text` centred on a tile of `width`, its baseline at `baseline`.
void drawCentred(QPainter* p, const QString& text, int width, int baseline)
{
    const double advance = QFontMetricsF(p->font()).horizontalAdvance(text);
    p->drawText(QPointF(width / 2.0 - advance / 2.0, baseline), text);
}

// Paints one tile from the model's values, each page as the tile's own
// canvases and controls draw it; opacities come from the animations.
class DropZoneDelegate : public QStyledItemDelegate {
public:
    DropZoneDelegate(DropZoneAnimations* animations, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_animations(animations)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return { DropZonePageView::kTileSize, DropZonePageView::kTileSize };
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int size = DropZonePageView::kTileSize;
        p->save();
        p->translate(option.rect.topLeft() + m_animations->shift(index));
        p->setClipRect(QRect(0, 0, size, size));
        p->setRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::TextAntialiasing);
        p->setOpacity(m_animations->value(index, DropZoneAnimations::Tile));
        if (index.data(DropZoneModel::NewZoneRole).toBool())
            paintAddPage(p, option);
        else if (index.data(DropZoneModel::SendingRole).toBool())
            paintSendingPage(p, option, index);
        else
            paintSettingsPage(p, option, index);
        if (index.data(DropZoneModel::DragHighlightRole).toBool()) {
            QPainterPath edge;
            edge.addRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 10, 10);
            p->setPen(QPen(option.palette.color(QPalette::Highlight), 3));
            p->setBrush(Qt::NoBrush);
            p->drawPath(edge);
        }
        p->restore();
    }

private:
    // "Add +" on the window's own background: the system font on a display
    // of scale 1, the thin face on a denser one.
    static void paintAddPage(QPainter* p, const QStyleOptionViewItem& option)
    {
        const qreal scale = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        QFont font = thinFont(30);
        if (scale == 1.0) {
            font = QApplication::font();
            font.setPixelSize(30);
        }
        p->setFont(font);
        p->setPen(Kleuren::colorGeneralText);
        drawCentred(p, QStringLiteral("Add +"), DropZonePageView::kTileSize, 140);
        // A dashed edge marks the tile as something to click, readable on
        // the window in both appearances.
        const int size = DropZonePageView::kTileSize;
        QPainterPath edge;
        edge.addRoundedRect(QRectF(1, 1, size - 2, size - 2), 10, 10);
        p->setPen(QPen(AppearancePalette::readableEdge(option.palette), 1.5, Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        p->drawPath(edge);
    }

    // The card: the zone's name, six "Encode to" rows with their preset
    // popups, the start switch, "Drop Media Here" and the remove cross.
    void paintSettingsPage(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const int size = DropZonePageView::kTileSize;
        QPainterPath card;
        card.addRoundedRect(QRectF(0, 0, size, size), 10, 10);
        p->fillPath(card, Kleuren::colorDropContainerBackground);
        p->setPen(Kleuren::colorGeneralText);
        p->setFont(thinFont(14));
        drawCentred(p, index.data(DropZoneModel::NameRole).toString(), size, 18);
        p->setFont(thinFont(24));
        drawCentred(p, QStringLiteral("Drop Media Here"), size, 275);

        // The controls in the palette of the appearance in use, so that the
        // card and its controls change together.
        QPalette palette = option.palette;
        palette.setColor(QPalette::WindowText, Kleuren::colorGeneralText);
        palette.setColor(QPalette::Text, Kleuren::colorGeneralText);
        palette.setColor(QPalette::ButtonText, Kleuren::colorGeneralText);
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        p->setFont(option.font);
        const QStringList presets = index.data(DropZoneModel::PresetsRole).toStringList();
        for (int slot = 1; slot <= dropContainer::kPresetCount; ++slot) {
            p->setPen(Kleuren::colorGeneralText);
            p->drawText(dropContainer::labelRect(slot), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                QStringLiteral("Encode to"));
            QStyleOptionComboBox popup;
            popup.initFrom(option.widget);
            popup.palette = palette;
            popup.state = QStyle::State_Enabled;
            popup.rect = dropContainer::popupRect(slot);
            popup.currentText = presets.value(slot - 1);
            popup.editable = false;
            popup.frame = true;
            style->drawComplexControl(QStyle::CC_ComboBox, &popup, p, option.widget);
            style->drawControl(QStyle::CE_ComboBoxLabel, &popup, p, option.widget);
        }
        QStyleOptionButton box;
        box.initFrom(option.widget);
        box.palette = palette;
        box.rect = dropContainer::checkBoxRect();
        box.text = QStringLiteral("Start Encoding when dropped");
        box.state = QStyle::State_Enabled
            | (index.data(DropZoneModel::AutoStartRole).toBool() ? QStyle::State_On : QStyle::State_Off);
        style->drawControl(QStyle::CE_CheckBox, &box, p, option.widget);

        // The control with the keyboard focus is ringed.
        int focusedSlot = 0;
        const int focus = index.data(DropZoneModel::FocusRole).toInt();
        const dropContainer::Control focused = dropContainer::tabStop(focus, &focusedSlot);
        if (focused != dropContainer::Control::None) {
            const QRect around = focused == dropContainer::Control::CheckBox
                ? QRect(dropContainer::checkBoxRect().topLeft(),
                    QSize(style->subElementRect(QStyle::SE_CheckBoxContents, &box, option.widget).right()
                            - dropContainer::checkBoxRect().left() + 4,
                        dropContainer::checkBoxRect().height()))
                : dropContainer::popupRect(focusedSlot);
            QPainterPath ring;
            ring.addRoundedRect(QRectF(around).adjusted(-2, -2, 2, 2), 4, 4);
            p->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            p->setBrush(Qt::NoBrush);
            p->drawPath(ring);
        }

        // The cross from corner to corner, fainter under the pointer.
        const QRectF cross = dropContainer::Canvas9Rect();
        p->save();
        p->setOpacity(p->opacity() * m_animations->value(index, DropZoneAnimations::Cross));
        p->setPen(QPen(Kleuren::colorGeneralText, 1));
        p->drawLine(cross.topLeft(), cross.bottomRight());
        p->drawLine(cross.topRight(), cross.bottomLeft());
        p->restore();
    }

    // "Adding " and the file being handed on, and the progress below it.
    static void paintSendingPage(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        const QRect text = dropContainer::sendTextRect();
        // Near-white, as the dark window shows it; on a light window that
        // would not be seen, and the appearance's text colour is used.
        const bool darkWindow = option.palette.color(QPalette::Window).lightness() < 128;
        p->setPen(darkWindow ? QColor(0xFE, 0xFF, 0xFF) : Kleuren::colorGeneralText);
        p->setFont(thinFont(14));
        p->save();
        p->translate(text.topLeft());
        p->setClipRect(QRect(QPoint(0, 0), text.size()));
        drawCentred(p, QStringLiteral("Adding ") + index.data(DropZoneModel::FileNameSendRole).toString(),
            text.width(), 25);
        p->restore();
        const QList<QVariant> progress = index.data(DropZoneModel::ProgressRole).toList();
        QStyleOptionProgressBar bar;
        bar.initFrom(option.widget);
        bar.palette = option.palette;
        bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        bar.rect = dropContainer::progressRect();
        bar.minimum = 0;
        // A single file is a bar at its start, not a busy one.
        bar.maximum = std::max(1, progress.value(1).toInt());
        bar.progress = progress.value(0).toInt();
        bar.textVisible = false;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ProgressBar, &bar, p, option.widget);
    }

    DropZoneAnimations* m_animations;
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
    // Every tile is loaded from its file when the list is filled anew, never
    // while it is painted.
    const auto loadAll = [this] {
        for (int i = 0; i < m_page.numberOfItemsInSection(0); ++i)
            m_page.itemForIndex(i);
    };
    loadAll();
    m_observer = m_page.addObserver([this, loadAll](DropZonePage::Change change) {
        switch (change.kind) {
        case DropZonePage::ChangeKind::Reload:
            beginResetModel();
            loadAll();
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
    const dropContainer* tile = m_page.tileAt(index.row());
    if (!tile)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return tile->dropcontainerName;
    case PresetsRole:
        return tile->popupRows;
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
    case OpacityRole:
        return tile->alphaValue;
    case CrossOpacityRole:
        return tile->crossOpacity();
    case DragHighlightRole:
        return tile->dragHighlighted;
    case FocusRole:
        return tile->focusPosition;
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
    return parent.isValid() && m_page.acceptsDrop(parent.row(), droppedFiles(data));
}

bool DropZoneModel::dropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex& parent)
{
    dropContainer* tile = m_page.tileAt(parent.row());
    const QList<FileRef> files = droppedFiles(data);
    if (!tile || !m_page.acceptsDrop(parent.row(), files) || !dropContainer::DropZonesendToApp)
        return false;
    dropContainer::DropZonesendToApp(*tile, files);
    return true;
}

DropZonePageView::DropZonePageView(DropZonePage& page, QWidget* parent)
    : QListView(parent)
    , m_page(page)
{
    setObjectName(QStringLiteral("CollectionControl"));
    auto* model = new DropZoneModel(page, this);
    // A removed zone's tile fades out where it stood while the tiles behind
    // it slide up into their new places. Heard before the list view hears
    // it: it forgets where the tile stood.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int) {
        const QRect place = visualRect(this->model()->index(first, 0));
        if (place.isEmpty() || !isVisible())
            return;
        auto* leaving = new QLabel(viewport());
        leaving->setObjectName(QStringLiteral("LeavingTile"));
        leaving->setAttribute(Qt::WA_TransparentForMouseEvents);
        leaving->setPixmap(viewport()->grab(QRect(place.topLeft(), QSize(kTileSize, kTileSize))));
        leaving->setGeometry(QRect(place.topLeft(), QSize(kTileSize, kTileSize)));
        auto* fade = new QGraphicsOpacityEffect(leaving);
        leaving->setGraphicsEffect(fade);
        leaving->show();
        auto* animation = new QPropertyAnimation(fade, "opacity", leaving);
        animation->setDuration(kFadeMs);
        animation->setStartValue(1.0);
        animation->setEndValue(0.0);
        connect(animation, &QPropertyAnimation::finished, leaving, &QObject::deleteLater);
        animation->start();
    });
    setModel(model);
    m_animations = new DropZoneAnimations(this, page);
    setItemDelegate(new DropZoneDelegate(m_animations, this));
    connect(model, &QAbstractItemModel::dataChanged, m_animations, [this] { m_animations->follow(); });
    connect(model, &QAbstractItemModel::rowsRemoved, m_animations, [this](const QModelIndex&, int first, int) {
        m_animations->follow();
        if (isVisible())
            m_animations->closeUp(first, viewport()->width() + kInset + kInset - kSpacing);
    });
    connect(model, &QAbstractItemModel::modelReset, m_animations, [this] {
        m_animations->settle();
        m_animations->rest();
    });
    m_animations->rest();
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSpacing(0);
    setGridSize(QSize(kTileSize + kSpacing, kTileSize + kSpacing));
    setViewportMargins(kInset, kInset, kInset - kSpacing, 0);
    // A tile is never selected: a press belongs to its controls.
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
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

int DropZonePageView::tileAt(QPoint at, QPoint* inTile) const
{
    const QModelIndex index = indexAt(at);
    if (!index.isValid())
        return -1;
    const QPoint corner = visualRect(index).topLeft();
    if (!QRect(corner, QSize(kTileSize, kTileSize)).contains(at))
        return -1;
    if (inTile)
        *inTile = at - corner;
    return index.row();
}

void DropZonePageView::mouseMoveEvent(QMouseEvent* event)
{
    QPoint inTile;
    const int tile = tileAt(event->position().toPoint(), &inTile);
    m_page.pointerMoved(tile, inTile);
    if (m_pressTaken) {
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void DropZonePageView::mousePressEvent(QMouseEvent* event)
{
    QPoint inTile;
    const int tile = tileAt(event->position().toPoint(), &inTile);
    if (event->button() == Qt::LeftButton && m_page.mouseDown(tile, inTile)) {
        // A popup's preset choice has run by now; the others wait for the
        // release.
        m_pressTaken = true;
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void DropZonePageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressTaken) {
        m_pressTaken = false;
        event->accept();
        QPoint inTile;
        const int tile = tileAt(event->position().toPoint(), &inTile);
        m_page.mouseUp(tile, inTile);
        return;
    }
    QListView::mouseReleaseEvent(event);
}

// The second press of a double click is a press like the first.
void DropZonePageView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

bool DropZonePageView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        m_page.pointerMoved(-1, {});
    return QListView::viewportEvent(event);
}

bool DropZonePageView::focusNextPrevChild(bool next)
{
    if (hasFocus() && m_page.moveFocus(next))
        return true;
    return QListView::focusNextPrevChild(next);
}

void DropZonePageView::focusInEvent(QFocusEvent* event)
{
    // Tabbing into the page lands on the first control (or the last one,
    // going back).
    if (event->reason() == Qt::TabFocusReason)
        m_page.moveFocus(true);
    else if (event->reason() == Qt::BacktabFocusReason)
        m_page.moveFocus(false);
    QListView::focusInEvent(event);
}

void DropZonePageView::focusOutEvent(QFocusEvent* event)
{
    // A menu or dialog opened from the page takes the focus for a moment.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        m_page.clearFocus();
    QListView::focusOutEvent(event);
}

void DropZonePageView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && m_page.activateFocus()) {
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void DropZonePageView::dragEnterEvent(QDragEnterEvent* event)
{
    QListView::dragEnterEvent(event);
    QPoint inTile;
    const int tile = tileAt(event->position().toPoint(), &inTile);
    const QModelIndex index = model()->index(tile, 0);
    const bool taken = tile >= 0
        && model()->canDropMimeData(event->mimeData(), Qt::CopyAction, -1, -1, index);
    m_page.dragOver(taken ? tile : -1);
}

void DropZonePageView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    QPoint inTile;
    const int tile = tileAt(event->position().toPoint(), &inTile);
    m_page.dragOver(event->isAccepted() ? tile : -1);
}

void DropZonePageView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_page.dragOver(-1);
    QListView::dragLeaveEvent(event);
}

void DropZonePageView::dropEvent(QDropEvent* event)
{
    m_page.dragOver(-1);
    QListView::dropEvent(event);
}
