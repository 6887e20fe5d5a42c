#include "forms/tools/WindowCropping.h"

WindowCropping::WindowCropping()
    : FormWindow(QStringLiteral("WindowCropping"))
{
    setTitle(QStringLiteral("Cropping"));
    ResizeWindow(965, 800);
    ButtonPreview.setCaption(QStringLiteral("Preview"));
}
