#include "forms/tools/WindowwatchFolder.h"

WindowwatchFolder::WindowwatchFolder()
    : FormWindow(QStringLiteral("WindowwatchFolder"))
{
}
