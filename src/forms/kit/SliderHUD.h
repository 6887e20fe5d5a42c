#pragma once

// The slider of the settings windows. It shows `value` divided by
// `DisplayDeler` (owners set 10, 100, 1000 or -10 to show tenths,
// hundredths, thousandths or negated tenths), and no number at all when its
// caption is "off" in any letter case.

#include "forms/kit/SliderControl.h"

class SliderHUD : public SliderControl {
public:
    using SliderControl::SliderControl;

    // The display divider; owners write it directly. The opening sets it to 1.
    Integer DisplayDeler = 0;

    QString displayText() const override;

protected:
    void opening() override { DisplayDeler = 1; }
};
