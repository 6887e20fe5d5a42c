#pragma once

// A canvas: a control that its view paints itself from values the form
// holds. Invalidate() asks the view to paint it again.

#include "forms/kit/Control.h"

class Canvas : public Control {
public:
    using Control::Control;

    void Invalidate() { notify(ControlChange::Appearance); }
};
