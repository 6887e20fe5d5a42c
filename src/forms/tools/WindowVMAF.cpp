#include "forms/tools/WindowVMAF.h"

WindowVMAF::WindowVMAF()
    : FormWindow(QStringLiteral("WindowVMAF"))
{
    setTitle(QStringLiteral("Video Quality Metrics"));
}
