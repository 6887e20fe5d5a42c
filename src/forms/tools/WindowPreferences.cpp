#include "forms/tools/WindowPreferences.h"

WindowPreferences::WindowPreferences()
    : FormWindow(QStringLiteral("WindowPreferences"))
{
}
