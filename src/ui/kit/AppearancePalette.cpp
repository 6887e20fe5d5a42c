#include "ui/kit/AppearancePalette.h"

#include "model/Properties.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace AppearancePalette {

namespace {

    // The edge of check boxes and radio buttons: the style draws it a shade
    // darker than the window, which a dark window swallows. On a dark
    // palette it is drawn again in a colour between the window and the
    // text, at least 3:1 against the window.
    class ReadableIndicators : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;

        void drawPrimitive(
            PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
        {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton
                || element == PE_IndicatorItemViewItemCheck;
            if (!indicator || !isDark(option->palette))
                return;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(readableEdge(option->palette, option->state & State_Enabled), 1.0));
            const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
            if (element == PE_IndicatorRadioButton)
                painter->drawEllipse(edge.adjusted(0.5, 0.5, -0.5, -0.5));
            else
                painter->drawRoundedRect(edge, 1, 1);
            painter->restore();
        }
    };

    // The program's style: the platform's, with readable indicators. Made
    // once, before the first palette is handed out.
    void ensureStyle()
    {
        static bool installed = false;
        if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        installed = true;
        QApplication::setStyle(new ReadableIndicators(QApplication::style()->name()));
    }

    const QPalette& systemPalette()
    {
        static const QPalette system = QApplication::palette();
        return system;
    }

    QPalette darkPalette()
    {
        QPalette dark;
        const QColor text(230, 230, 230);
        const QColor disabledText(128, 128, 128);
        dark.setColor(QPalette::Window, QColor(37, 37, 38));
        dark.setColor(QPalette::WindowText, text);
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::AlternateBase, QColor(45, 45, 46));
        dark.setColor(QPalette::Text, text);
        dark.setColor(QPalette::Button, QColor(50, 50, 52));
        dark.setColor(QPalette::ButtonText, text);
        dark.setColor(QPalette::BrightText, Qt::white);
        dark.setColor(QPalette::Light, QColor(70, 70, 72));
        dark.setColor(QPalette::Midlight, QColor(60, 60, 62));
        dark.setColor(QPalette::Mid, QColor(45, 45, 46));
        dark.setColor(QPalette::Dark, QColor(20, 20, 20));
        dark.setColor(QPalette::Shadow, Qt::black);
        dark.setColor(QPalette::Highlight, QColor(0x94, 0x37, 0xFF));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
        dark.setColor(QPalette::ToolTipBase, QColor(50, 50, 52));
        dark.setColor(QPalette::ToolTipText, text);
        dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
        for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
            dark.setColor(QPalette::Disabled, role, disabledText);
        return dark;
    }

} // namespace

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QPalette forAppearance(bool light)
{
    const QPalette& system = systemPalette();
    if (isDark(system) != light)
        return system;
    if (light) {
        const QPalette standard = QApplication::style()->standardPalette();
        return isDark(standard) ? QPalette(QColor(239, 239, 239)) : standard;
    }
    return darkPalette();
}

void apply(bool light)
{
    systemPalette();
    ensureStyle();
    const QPalette palette = forAppearance(light);
    QApplication::setPalette(palette);
    // Windows that chose their look when they were made take the new one too.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        const bool window = type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
        if (window && top->testAttribute(Qt::WA_SetPalette))
            top->setPalette(palette);
    }
}

QPalette current()
{
    systemPalette();
    ensureStyle();
    return forAppearance(Properties::AppearanceMode == 0);
}

QColor readableEdge(const QPalette& palette, bool enabled)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    // From the text colour towards the window while it keeps 4.5:1 (3:1
    // when disabled): as plain as can be, and as readable as a text.
    const double least = enabled ? 4.5 : 3.0;
    QColor edge = text;
    for (int share = 10; share <= 90; share += 10) {
        const QColor mixed((text.red() * (100 - share) + window.red() * share) / 100,
            (text.green() * (100 - share) + window.green() * share) / 100,
            (text.blue() * (100 - share) + window.blue() * share) / 100);
        if (contrastRatio(mixed, window) < least)
            break;
        edge = mixed;
    }
    return edge;
}

QImage readablePicture(const QImage& picture, const QPalette& palette)
{
    if (picture.isNull())
        return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double r = 0;
    double g = 0;
    double b = 0;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            r += c.red();
            g += c.green();
            b += c.blue();
            weight += 1;
        }
    }
    const QColor window = palette.color(QPalette::Window);
    if (weight > 0 && contrastRatio(QColor(int(r / weight), int(g / weight), int(b / weight)), window) >= 3.0)
        return picture;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), palette.color(QPalette::WindowText));
    painter.end();
    return image;
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace AppearancePalette
