#include "forms/WindowwatchFolder.h"

WindowwatchFolder::WindowwatchFolder()
    : FormWindow(QStringLiteral("WindowwatchFolder"))
{
}
