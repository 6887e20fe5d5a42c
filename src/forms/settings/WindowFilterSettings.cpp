#include "forms/settings/WindowFilterSettings.h"

WindowFilterSettings::WindowFilterSettings()
    : FormWindow(QStringLiteral("WindowFilterSettings"))
{
}
