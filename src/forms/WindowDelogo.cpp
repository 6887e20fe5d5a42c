#include "forms/WindowDelogo.h"

WindowDelogo::WindowDelogo()
    : FormWindow(QStringLiteral("WindowDelogo"))
{
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
