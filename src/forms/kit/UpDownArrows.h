#pragma once

// A pair of small up and down arrows beside a field. Each arrow raises its
// own handler; the arrows never take the keyboard focus, so the field keeps
// its caret and selection while they are clicked.

#include "forms/kit/Control.h"

class UpDownArrows : public Control {
public:
    using Control::Control;

    Handler upHandler;
    Handler downHandler;

    void pressUp()
    {
        if (upHandler)
            upHandler();
    }
    void pressDown()
    {
        if (downHandler)
            downHandler();
    }
};
