#include "forms/kit/SliderHUD.h"

QString SliderHUD::displayText() const
{
    if (SliderName().compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
        return {};
    return numberText(double(value()), DisplayDeler);
}
