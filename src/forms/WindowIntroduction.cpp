#include "forms/WindowIntroduction.h"

WindowIntroduction::WindowIntroduction()
    : FormWindow(QStringLiteral("WindowIntroduction"))
{
}
