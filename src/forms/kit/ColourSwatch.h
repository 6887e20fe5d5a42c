#pragma once

// A colour swatch: a small rectangle filled with a colour. Setting the fill
// colour from code raises nothing; a click on the swatch (click(), which the
// view calls when the mouse is released after a press on it) raises the
// change handler, which usually opens the colour picker.

#include "forms/kit/Control.h"
#include "model/FieldTypes.h"

class ColourSwatch : public Control {
public:
    using Control::Control;

    Colour FillColor() const { return m_fill; }
    void setFillColor(Colour colour);

    void click() { raiseChange(); }

private:
    Colour m_fill {};
};
