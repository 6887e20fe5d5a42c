#pragma once

// An on/off switch. It behaves as a check box; its value is called its state.

#include "forms/kit/CheckBox.h"

class Switch : public CheckBox {
public:
    using CheckBox::CheckBox;

    bool state() const { return value(); }
    void setState(bool on) { setValue(on); }
};
