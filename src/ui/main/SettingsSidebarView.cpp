#include "ui/main/SettingsSidebarView.h"

#include "forms/kit/ImagesArray.h"
#include "forms/main/SideBarHeader.h"
#include "forms/kit/StackView.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/FormBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// The freedesktop icon that stands for a sidebar picture of the program's
// set (light and dark names share the stem).
QString themeIconFor(const QString& picture)
{
    struct Entry {
        const char* stem;
        const char* theme;
    };
    static const Entry entries[] = {
        { "edit", "document-properties" }, { "config", "preferences-system" }, { "scissors", "edit-cut" },
        { "ticket", "text-x-generic" }, { "notebook", "x-office-document" }, { "video", "video-x-generic" },
        { "volume", "audio-x-generic" }, { "comment", "insert-text" }, { "plugin", "applications-graphics" },
    };
    for (const Entry& e : entries) {
        if (picture.startsWith(QLatin1String(e.stem)))
            return QLatin1String(e.theme);
    }
    return {};
}

QPixmap iconPixmapAsDrawn(const QString& picture, const QPalette& palette);

// The row's picture as it reads on the palette: a picture made for the
// other appearance is drawn in the palette's text colour.
QPixmap iconPixmap(const QString& picture, const QPalette& palette)
{
    const QPixmap drawn = iconPixmapAsDrawn(picture, palette);
    QPixmap readable = QPixmap::fromImage(AppearancePalette::readablePicture(drawn.toImage(), palette));
    readable.setDevicePixelRatio(drawn.devicePixelRatio());
    return readable;
}

QPixmap iconPixmapAsDrawn(const QString& picture, const QPalette& palette)
{
    // On a dark palette the theme's icons may be drawn dark as well: the
    // program's own picture for the dark appearance goes first.
    if (AppearancePalette::isDark(palette)) {
        const QImage own = ImagesArray::picture(picture);
        if (!own.isNull())
            return QPixmap::fromImage(own);
    }
    const QIcon themed = QIcon::fromTheme(themeIconFor(picture));
    if (!themed.isNull())
        return themed.pixmap(26, 26);
    // Without an icon theme: the program's own picture of that name.
    const QImage own = ImagesArray::picture(picture);
    if (!own.isNull())
        return QPixmap::fromImage(own);
    // Without either: the picture's initial in a rounded square.
    QPixmap pixmap(26, 26);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1.5));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 23, 23), 5, 5);
    painter.drawText(QRect(0, 0, 26, 26), Qt::AlignCenter, picture.left(1).toUpper());
    return pixmap;
}

// A title that keeps all its letters: a text wider than the label is drawn
// smaller, down to 9 pixels ("Audio 1 (PCM_S16LE)" beside the Edit button).
class FittingTitle : public QLabel {
public:
    FittingTitle(int pixels, QWidget* parent)
        : QLabel(parent)
        , m_pixels(pixels)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFont fitting = font();
        fitting.setPixelSize(m_pixels);
        while (fitting.pixelSize() > 9 && QFontMetrics(fitting).horizontalAdvance(text()) > contentsRect().width())
            fitting.setPixelSize(fitting.pixelSize() - 1);
        if (fitting != font())
            setFont(fitting);
        QLabel::paintEvent(event);
    }

private:
    int m_pixels;
};

// One row's header: the controls at the places the sidebar gives them.
class HeaderWidget : public QWidget {
public:
    HeaderWidget(SideBarHeader& header, QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(280, header.height);
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("CanvasIcon"));
        icon->setGeometry(7, 4, 32, 32);
        icon->setPixmap(iconPixmap(header.Icon, palette()));
        m_icon = icon;
        m_picture = header.Icon;

        auto* title = new FittingTitle(13, this);
        title->setObjectName(QStringLiteral("HeaderTitle"));
        title->setGeometry(43, 4, 133, 23);
        QFont font = title->font();
        font.setPixelSize(13);
        title->setFont(font);
        FormBinding::bind(header.HeaderTitle, title);

        auto* edit = new QPushButton(this);
        edit->setObjectName(QStringLiteral("PushButtonEdit"));
        edit->setGeometry(178, 7, 68, 20);
        FormBinding::bind(header.PushButtonEdit, edit);

        auto* remove = new QToolButton(this);
        remove->setObjectName(QStringLiteral("removeButton"));
        remove->setGeometry(254, 5, 19, 19);
        remove->setAutoRaise(true);
        remove->setText(QStringLiteral("\u2715"));
        remove->setToolTip(QStringLiteral("Remove"));
        FormBinding::bind(header.removeButton, remove);

        auto* advanced = new QPushButton(this);
        advanced->setObjectName(QStringLiteral("PushButtonAdvanced"));
        advanced->setGeometry(178, 37, 68, 20);
        FormBinding::bind(header.PushButtonAdvanced, advanced);

        auto* codec = new QComboBox(this);
        codec->setObjectName(QStringLiteral("PopupMenuCodec"));
        codec->setGeometry(40, 38, 126, 20);
        FormBinding::bind(header.PopupMenuCodec, codec);

        auto* onOff = new QCheckBox(this);
        onOff->setObjectName(QStringLiteral("CanvasSwitch"));
        onOff->setGeometry(240, header.height - 23, 36, 20);
        onOff->setToolTip(QStringLiteral("Filter on or off"));
        FormBinding::bind(header.CanvasSwitch, onOff);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A one-point separator along the bottom edge.
        QPainter painter(this);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }

    // The appearance changed: the picture is drawn again for the new palette.
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && m_icon)
            m_icon->setPixmap(iconPixmap(m_picture, palette()));
    }

private:
    QLabel* m_icon = nullptr;
    QString m_picture;
};

} // namespace

SettingsSidebarView::SettingsSidebarView(StackView& stack, QWidget* parent)
    : StackViewWidget(stack, &SettingsSidebarView::makeWidget, parent)
{
}

SettingsSidebarView::~SettingsSidebarView() = default;

QWidget* SettingsSidebarView::makeWidget(Control& headerOrContent, QWidget* parent)
{
    if (auto* header = dynamic_cast<SideBarHeader*>(&headerOrContent))
        return new HeaderWidget(*header, parent);
    // The sections' contents stay empty: every row is collapsed.
    return new QWidget(parent);
}
