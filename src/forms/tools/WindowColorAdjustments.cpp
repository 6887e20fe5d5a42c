#include "forms/tools/WindowColorAdjustments.h"

WindowColorAdjustments::WindowColorAdjustments()
    : FormWindow(QStringLiteral("WindowColorAdjustments"))
{
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
