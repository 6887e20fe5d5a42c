#include "forms/WindowPreferences.h"

WindowPreferences::WindowPreferences()
    : FormWindow(QStringLiteral("WindowPreferences"))
{
}
