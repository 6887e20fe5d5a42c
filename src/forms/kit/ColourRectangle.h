#pragma once

// A colour rectangle: a swatch that shows a colour and that the user clicks
// to choose another. Setting its fill from code tells the view and raises
// nothing; a click raises the change handler, which asks for the colour.

#include "forms/kit/Control.h"
#include "model/FieldTypes.h"

class ColourRectangle : public Control {
public:
    using Control::Control;

    Colour fill() const { return m_fill; }
    void setFill(Colour fill)
    {
        if (fill == m_fill)
            return;
        m_fill = fill;
        notify(ControlChange::Value);
    }
    // The user's click (the release of the mouse on the rectangle).
    void click() { raiseChange(); }

private:
    Colour m_fill { 0xFFFFFF };
};
