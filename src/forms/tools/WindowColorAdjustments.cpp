#include "forms/tools/WindowColorAdjustments.h"

WindowColorAdjustments::WindowColorAdjustments()
    : FormWindow(QStringLiteral("WindowColorAdjustments"))
{
    setTitle(QStringLiteral("Color Adjustments"));
    ResizeWindow(1222, 875);
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
