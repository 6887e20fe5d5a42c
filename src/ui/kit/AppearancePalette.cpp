#include "ui/kit/AppearancePalette.h"

#include "model/Properties.h"

#include <QApplication>
#include <QColor>
#include <QStyle>

namespace AppearancePalette {

QPalette of(bool light)
{
    if (light)
        return QApplication::style()->standardPalette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(37, 37, 38));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 46));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 52));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(0x94, 0x37, 0xFF));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(50, 50, 52));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    return dark;
}

QPalette current() { return of(Properties::AppearanceMode == 0); }

} // namespace AppearancePalette
