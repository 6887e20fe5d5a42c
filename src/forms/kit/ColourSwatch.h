#pragma once

// A colour swatch: a rectangle filled with a colour that a page lets the
// user pick. Setting another colour raises the change handler.

#include "forms/kit/Control.h"
#include "model/FieldTypes.h"

class ColourSwatch : public Control {
public:
    using Control::Control;

    Colour FillColor() const { return m_colour; }
    void setFillColor(Colour colour)
    {
        if (colour == m_colour)
            return;
        m_colour = colour;
        changed();
    }

    // A click on the swatch: the page's own way to choose a colour.
    void setClickHandler(Handler handler) { m_click = std::move(handler); }
    void click()
    {
        if (m_click) {
            const Handler handler = m_click;
            handler();
        }
    }

private:
    Colour m_colour {};
    Handler m_click;
};
