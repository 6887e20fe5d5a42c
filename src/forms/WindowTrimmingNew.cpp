#include "forms/WindowTrimmingNew.h"

WindowTrimmingNew::WindowTrimmingNew()
    : FormWindow(QStringLiteral("WindowTrimmingNew"))
{
}
