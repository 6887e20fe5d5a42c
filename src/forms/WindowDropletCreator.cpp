#include "forms/WindowDropletCreator.h"

WindowDropletCreator::WindowDropletCreator()
    : FormWindow(QStringLiteral("WindowDropletCreator"))
{
}
