#include "forms/tools/WindowTrimmingNew.h"

WindowTrimmingNew::WindowTrimmingNew()
    : FormWindow(QStringLiteral("WindowTrimmingNew"))
{
    setTitle(QStringLiteral("Trimming"));
    ResizeWindow(1000, 756);
}
