#include "forms/TerminalWindow.h"

TerminalWindow::TerminalWindow()
    : FormWindow(QStringLiteral("TerminalWindow"))
{
    TerminalScreen.setReadOnly(true);
}
