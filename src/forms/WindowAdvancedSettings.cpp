#include "forms/WindowAdvancedSettings.h"

WindowAdvancedSettings::WindowAdvancedSettings()
    : FormWindow(QStringLiteral("WindowAdvancedSettings"))
{
}
