#pragma once

// The slider for settings whose neutral value lies in the middle of the
// range (balances, offsets, gains, angles). Its value runs from `Minimum` to
// `Maximum` like any slider's; the number it shows is the value less half of
// `Maximum`, divided by `displayDeler`, and is shown whatever the caption.

#include "forms/kit/SliderControl.h"

class SliderHUDCenter : public SliderControl {
public:
    using SliderControl::SliderControl;

    // The display divider; owners write it directly. The opening keeps it.
    Integer displayDeler = 1;

    QString displayText() const override;
};
