#pragma once

// A colour swatch: a small rectangle filled with the colour it stands for,
// with a one-point grey border. It has no text of its own. A click on it
// raises the change handler (its owner opens a colour picker there);
// setting its colour raises nothing.

#include "forms/kit/Control.h"
#include "model/FieldTypes.h"

class ColorSwatch : public Control {
public:
    using Control::Control;

    static constexpr quint32 kBorderColor = 0x969696;

    Colour FillColor() const { return m_fill; }
    void setFillColor(Colour colour)
    {
        if (colour == m_fill)
            return;
        m_fill = colour;
        notify(ControlChange::Value);
    }
    void click() { raiseChange(); }

private:
    Colour m_fill {};
};
