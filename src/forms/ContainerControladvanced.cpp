#include "forms/ContainerControladvanced.h"

ContainerControladvanced::ContainerControladvanced(FormWindow* window)
    : Convert_DashListbox(window, QStringLiteral("Convert_DashListbox"), 3)
{
}
