#include "forms/WindowOverlay.h"

WindowOverlay::WindowOverlay()
    : FormWindow(QStringLiteral("WindowOverlay"))
{
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
