#include "forms/tools/WindowCropping.h"

WindowCropping::WindowCropping()
    : FormWindow(QStringLiteral("WindowCropping"))
{
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
