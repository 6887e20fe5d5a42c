#include "forms/WindowLog.h"

WindowLog::WindowLog()
    : FormWindow(QStringLiteral("WindowLog"))
{
}
