#include "forms/tools/WindowDelogo.h"

WindowDelogo::WindowDelogo()
    : FormWindow(QStringLiteral("WindowDelogo"))
{
    setTitle(QStringLiteral("Delogo"));
    ResizeWindow(984, 700);
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
