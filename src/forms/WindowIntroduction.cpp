#include "forms/WindowIntroduction.h"

WindowIntroduction::WindowIntroduction()
    : FormWindow(QStringLiteral("WindowIntroduction"))
{
}

void WindowIntroduction::showInstallPage()
{
    auto& window = FormWindow::instance<WindowIntroduction>();
    window.PagePanelIntroduction.setPanelIndex(1);
    window.show();
}
