#include "forms/tools/WindowDelogo.h"

WindowDelogo::WindowDelogo()
    : FormWindow(QStringLiteral("WindowDelogo"))
{
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
