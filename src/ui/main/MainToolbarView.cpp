#include "ui/main/MainToolbarView.h"

#include "forms/main/MyNSToolbarMBS.h"
#include "platform/Paths.h"
#include "tools/MainToolbar.h"
#include "ui/kit/ControlBinding.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace MainToolbarView {

namespace {

    // The standard icon names that fit a picture; the program's own symbols have
    // none.
    QString themeName(const QString& picture)
    {
        static const struct {
            const char* picture;
            const char* theme;
        } names[] = {
            { "TBplus16", "document-open" },
            { "TBtrash16", "list-remove" },
            { "TBplay16", "media-playback-start" },
            { "TBpause16", "media-playback-pause" },
            { "TBstop16", "media-playback-stop" },
            { "TBListview16", "view-list-details" },
            { "TBSmallview16", "view-list-compact" },
        };
        for (const auto& entry : names) {
            if (picture == QLatin1String(entry.picture))
                return QLatin1String(entry.theme);
        }
        return {};
    }

    // The program's own picture, drawn in the colour given.
    QPixmap ownPicture(const QString& picture, int sizePoints, const QColor& colour, qreal ratio)
    {
        QImageReader reader(Paths::resourcesFolder() + QStringLiteral("/toolbar/") + picture + QStringLiteral(".svg"));
        const int pixels = qRound(sizePoints * ratio);
        reader.setScaledSize(QSize(pixels, pixels));
        QImage image = reader.read();
        if (image.isNull())
            return {};
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
        painter.end();
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }

    // A two-button segment with the item's label below it.
    class SegmentsWidget : public QWidget {
    public:
        SegmentsWidget(
            NSToolbarItemMBS& item, ToolbarSegments& segments, std::function<void(int)> action, QWidget* parent)
            : QWidget(parent)
            , m_segments(segments)
        {
            setObjectName(item.identifier());
            auto* column = new QVBoxLayout(this);
            column->setContentsMargins(6, 0, 6, 0);
            column->setSpacing(1);
            auto* row = new QHBoxLayout;
            row->setSpacing(0);
            for (int i = 0; i < 2; ++i) {
                auto* button = new QToolButton(this);
                button->setObjectName(QStringLiteral("%1Segment%2").arg(item.identifier()).arg(i));
                button->setCheckable(!segments.momentary());
                button->setAutoRaise(false);
                button->setFixedSize(ToolbarSegments::kSegmentWidthPoints, 24);
                button->setIconSize(QSize(segments.imageSizePoints(), segments.imageSizePoints()));
                row->addWidget(button);
                m_buttons << button;
                connect(button, &QToolButton::clicked, this, [this, i, action] {
                    if (!m_segments.momentary())
                        m_segments.setSelectedSegmentIndex(i);
                    action(i);
                    refresh(); // a guard that changed nothing still shows the control's state
                });
            }
            column->addLayout(row);
            auto* label = new QLabel(item.label(), this);
            label->setAlignment(Qt::AlignHCenter);
            column->addWidget(label);
            (new ControlBinding(segments, { this }, [this](ControlChange) { refresh(); }))->refresh();
        }

        void refresh()
        {
            for (int i = 0; i < m_buttons.size(); ++i) {
                m_buttons[i]->setIcon(icon(m_segments.segmentPicture(i), m_segments.imageSizePoints(), palette()));
                if (!m_segments.momentary())
                    m_buttons[i]->setChecked(m_segments.selectedSegmentIndex() == i);
            }
        }

    private:
        ToolbarSegments& m_segments;
        QList<QToolButton*> m_buttons;
    };

    bool optionKeyHeld() { return QGuiApplication::keyboardModifiers() & Qt::AltModifier; }

    void addItem(QToolBar* bar, NSToolbarItemMBS& item)
    {
        const QPalette palette = bar->palette();
        QWidget* widget = nullptr;
        QAction* action = nullptr;
        if (auto* convert = dynamic_cast<NSToolbarConvertSegment*>(item.view())) {
            widget = new SegmentsWidget(
                item, *convert, [](int s) { MainToolbar::ConvertSegmentAction(s, optionKeyHeld()); }, bar);
        } else if (auto* batch = dynamic_cast<NSToolbarBatchViewSegment*>(item.view())) {
            widget = new SegmentsWidget(
                item, *batch, [](int s) { MainToolbar::BatchViewSegmentAction(s); }, bar);
        } else if (auto* details = dynamic_cast<NSToolbarBottomViewSegment*>(item.view())) {
            widget = new SegmentsWidget(
                item, *details, [](int s) { MainToolbar::BottomViewSegmentAction(s); }, bar);
        } else if (auto* display = dynamic_cast<NSToolbarDisplaySegment*>(item.view())) {
            widget = new SegmentsWidget(
                item, *display, [](int s) { MainToolbar::DisplaySegmentAction(s); }, bar);
        } else if (auto* popup = dynamic_cast<NSToolbarPopup*>(item.view())) {
            auto* button = new QToolButton(bar);
            button->setObjectName(item.identifier());
            button->setText(item.label());
            button->setIcon(icon(QLatin1String(NSToolbarPopup::kPicture), 18, palette));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setPopupMode(QToolButton::InstantPopup);
            auto* menu = new QMenu(button);
            // Row 0 is the pull-down's face.
            for (int row = 1; row < popup->rowCount(); ++row) {
                menu->addAction(popup->rowText(row), button, [popup, row] {
                    popup->setSelectedRowIndex(row);
                    MainToolbar::PopupAction(row);
                });
            }
            button->setMenu(menu);
            widget = button;
        } else {
            action = new QAction(icon(item.picture(), item.sizePoints(), palette), item.label(), bar);
            action->setToolTip(item.toolTip());
            const QString label = item.label();
            QObject::connect(action, &QAction::triggered, bar, [label] { MainToolbar::ButtonAction(label); });
            bar->addAction(action);
            widget = bar->widgetForAction(action);
            widget->setObjectName(item.identifier());
        }
        if (!action) {
            action = bar->addWidget(widget);
            action->setText(item.label());
        }
        action->setObjectName(item.identifier());
        // The item's enabled state, on its widget and on the action.
        (new ControlBinding(item, { widget }, nullptr))->refresh();
        action->setEnabled(item.enabled());
        auto itemAlive = std::make_shared<bool>(true);
        QPointer<QAction> guarded(action);
        const int observer = item.addObserver([guarded, &item, itemAlive](ControlChange change) {
            if (change == ControlChange::Destroyed)
                *itemAlive = false;
            else if (change == ControlChange::Enabled && guarded)
                guarded->setEnabled(item.enabled());
        });
        QObject::connect(action, &QObject::destroyed, [&item, observer, itemAlive] {
            if (*itemAlive)
                item.removeObserver(observer);
        });
    }

} // namespace

QIcon icon(const QString& picture, int sizePoints, const QPalette& palette)
{
    const QString theme = themeName(picture);
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme))
        return QIcon::fromTheme(theme);
    QIcon result;
    for (qreal ratio : { 1.0, 2.0 }) {
        const QPixmap normal
            = ownPicture(picture, sizePoints, palette.color(QPalette::Active, QPalette::WindowText), ratio);
        if (normal.isNull())
            break;
        result.addPixmap(normal, QIcon::Normal);
        result.addPixmap(
            ownPicture(picture, sizePoints, palette.color(QPalette::Disabled, QPalette::WindowText), ratio),
            QIcon::Disabled);
    }
    return result;
}

void build(QToolBar* bar, MyNSToolbarMBS& toolbar)
{
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(20, 20));
    for (const QString& identifier : toolbar.Event_toolbarDefaultItemIdentifiers()) {
        if (NSToolbarItemMBS* item = toolbar.Event_itemForItemIdentifier(identifier, true))
            addItem(bar, *item);
    }
}

} // namespace MainToolbarView
