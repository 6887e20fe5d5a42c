#include "forms/tools/WindowOverlay.h"

WindowOverlay::WindowOverlay()
    : FormWindow(QStringLiteral("WindowOverlay"))
{
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
