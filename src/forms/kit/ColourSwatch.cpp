#include "forms/kit/ColourSwatch.h"

void ColourSwatch::setFillColor(Colour colour)
{
    if (colour == m_fill)
        return;
    m_fill = colour;
    notify(ControlChange::Value);
}
