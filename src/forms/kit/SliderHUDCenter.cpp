#include "forms/kit/SliderHUDCenter.h"

QString SliderHUDCenter::displayText() const
{
    return numberText(double(value()) - double(Maximum()) * 0.5, displayDeler);
}
