#include "ui/main/MainToolbarView.h"

#include "forms/main/MyNSToolbarMBS.h"
#include "platform/Paths.h"
#include "tools/MainToolbar.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ControlBinding.h"

#include <QAction>
#include <QEvent>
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
            m_binding = new ControlBinding(segments, { this }, [this](ControlChange) { refresh(); });
            m_binding->refresh();
        }

    protected:
        // A new palette (the appearance changed): the pictures take its
        // text colour.
        void changeEvent(QEvent* event) override
        {
            QWidget::changeEvent(event);
            if (event->type() == QEvent::PaletteChange)
                refresh();
        }

    public:
        void refresh()
        {
            // A palette change can reach the widget after its headless
            // segments have gone (the toolbar being taken apart).
            if (!m_binding || !m_binding->control())
                return;
            for (int i = 0; i < m_buttons.size(); ++i) {
                m_buttons[i]->setIcon(icon(m_segments.segmentPicture(i), m_segments.imageSizePoints(), palette()));
                if (!m_segments.momentary())
                    m_buttons[i]->setChecked(m_segments.selectedSegmentIndex() == i);
            }
        }

    private:
        ToolbarSegments& m_segments;
        QList<QToolButton*> m_buttons;
        QPointer<ControlBinding> m_binding;
    };

    bool optionKeyHeld() { return QGuiApplication::keyboardModifiers() & Qt::AltModifier; }

    // The picture an action or button shows, kept so that a new palette can
    // draw it again.
    const char* const kPictureProperty = "toolbarPicture";
    const char* const kPictureSizeProperty = "toolbarPictureSize";

    // Draws the bar's pictures again when its palette changes: the
    // program's own pictures are tinted with the text colour of the
    // palette in use, never of the one the bar was built with.
    class PaletteFollower : public QObject {
    public:
        explicit PaletteFollower(QToolBar* bar)
            : QObject(bar)
            , m_bar(bar)
        {
            bar->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == m_bar && event->type() == QEvent::PaletteChange) {
                const QPalette palette = m_bar->palette();
                for (QAction* action : m_bar->actions()) {
                    const QString picture = action->property(kPictureProperty).toString();
                    if (!picture.isEmpty())
                        action->setIcon(icon(picture, action->property(kPictureSizeProperty).toInt(), palette));
                }
                for (auto* button : m_bar->findChildren<QToolButton*>()) {
                    const QString picture = button->property(kPictureProperty).toString();
                    if (!picture.isEmpty())
                        button->setIcon(icon(picture, button->property(kPictureSizeProperty).toInt(), palette));
                }
            }
            return false;
        }

    private:
        QToolBar* m_bar;
    };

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
            button->setProperty(kPictureProperty, QLatin1String(NSToolbarPopup::kPicture));
            button->setProperty(kPictureSizeProperty, 18);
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
            action->setProperty(kPictureProperty, item.picture());
            action->setProperty(kPictureSizeProperty, int(item.sizePoints()));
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

namespace {

    // Whether a theme's icon stands out from the window: the mean colour of
    // its drawn pixels against the window colour, 3:1 at least. A light
    // theme's dark icons vanish on the dark palette; the program's own
    // picture, in the palette's text colour, stands in for them.
    bool readableOn(const QIcon& themed, int sizePoints, const QPalette& palette)
    {
        const QImage image = themed.pixmap(sizePoints, sizePoints).toImage().convertToFormat(QImage::Format_ARGB32);
        double r = 0;
        double g = 0;
        double b = 0;
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) < 128)
                    continue;
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++drawn;
            }
        }
        if (drawn == 0)
            return false;
        const QColor mean(int(r / drawn), int(g / drawn), int(b / drawn));
        return AppearancePalette::contrastRatio(mean, palette.color(QPalette::Window)) >= 3.0;
    }

} // namespace

QIcon icon(const QString& picture, int sizePoints, const QPalette& palette)
{
    const QString theme = themeName(picture);
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme)) {
        const QIcon themed = QIcon::fromTheme(theme);
        if (readableOn(themed, sizePoints, palette))
            return themed;
    }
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
    new PaletteFollower(bar);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(20, 20));
    for (const QString& identifier : toolbar.Event_toolbarDefaultItemIdentifiers()) {
        if (NSToolbarItemMBS* item = toolbar.Event_itemForItemIdentifier(identifier, true))
            addItem(bar, *item);
    }
}

} // namespace MainToolbarView
