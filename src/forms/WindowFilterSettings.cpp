#include "forms/WindowFilterSettings.h"

WindowFilterSettings::WindowFilterSettings()
    : FormWindow(QStringLiteral("WindowFilterSettings"))
{
}
