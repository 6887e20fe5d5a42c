#include "forms/WindowAbout.h"

WindowAbout::WindowAbout()
    : FormWindow(QStringLiteral("WindowAbout"))
{
}
