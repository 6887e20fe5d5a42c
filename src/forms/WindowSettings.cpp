#include "forms/WindowSettings.h"

WindowSettings::WindowSettings()
    : FormWindow(QStringLiteral("WindowSettings"))
{
}
