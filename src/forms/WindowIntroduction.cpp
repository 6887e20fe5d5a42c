#include "forms/WindowIntroduction.h"

WindowIntroduction::WindowIntroduction()
    : FormWindow(QStringLiteral("WindowIntroduction"))
{
}

void WindowIntroduction::showInstallFFmpegPage()
{
    WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
    wizard.PagePanelIntroduction.setPanelIndex(kInstallFFmpegPage);
    wizard.show();
}
