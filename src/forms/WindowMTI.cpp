#include "forms/WindowMTI.h"

WindowMTI::WindowMTI()
    : FormWindow(QStringLiteral("WindowMTI"))
{
    setTitle(QStringLiteral("Extract Images from Movie File"));
    PushButtonStart.setCaption(QStringLiteral("Start"));
}

void WindowMTI::showControls(bool enabled)
{
    for (Control* control : controls()) {
        if (control != &PushButtonStart)
            control->setEnabled(enabled);
    }
}
