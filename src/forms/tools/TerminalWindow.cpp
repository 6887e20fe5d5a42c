#include "forms/tools/TerminalWindow.h"

TerminalWindow::TerminalWindow()
    : FormWindow(QStringLiteral("TerminalWindow"))
{
    setTitle(QStringLiteral("Terminal FFmpeg Output"));
    TerminalScreen.setReadOnly(true);
}
