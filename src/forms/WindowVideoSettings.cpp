#include "forms/WindowVideoSettings.h"

WindowVideoSettings::WindowVideoSettings()
    : FormWindow(QStringLiteral("WindowVideoSettings"))
{
}
