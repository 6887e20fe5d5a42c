#include "forms/tools/WindowOverlay.h"

WindowOverlay::WindowOverlay()
    : FormWindow(QStringLiteral("WindowOverlay"))
{
    setTitle(QStringLiteral("Overlay"));
    ResizeWindow(984, 700);
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
