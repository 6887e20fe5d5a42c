#include "ui/kit/AppearancePalette.h"

#include "model/Properties.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace AppearancePalette {

namespace {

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

QPalette current() { return forAppearance(Properties::AppearanceMode == 0); }

} // namespace AppearancePalette
