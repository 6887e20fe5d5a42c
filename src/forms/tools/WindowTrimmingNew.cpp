#include "forms/tools/WindowTrimmingNew.h"

WindowTrimmingNew::WindowTrimmingNew()
    : FormWindow(QStringLiteral("WindowTrimmingNew"))
{
}
