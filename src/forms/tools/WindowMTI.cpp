#include "forms/tools/WindowMTI.h"

WindowMTI::WindowMTI()
    : FormWindow(QStringLiteral("WindowMTI"))
{
    setTitle(QStringLiteral("Movie To Images"));
}

void WindowMTI::showControls(bool enabled)
{
    m_controlsEnabled = enabled;
    for (Control* control : controls())
        control->setEnabled(enabled);
}
