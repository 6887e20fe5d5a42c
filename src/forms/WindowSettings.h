#pragma once

// The item settings window: general, muxing, target-size, chapter and
// subtitle settings of the selected batch item.
//
// So far the window is only its shared instance, which the encode starters
// close (hide) when the preferences ask for it; its controls come with the
// window itself.

#include "forms/FormWindow.h"

class WindowSettings : public FormWindow {
public:
    WindowSettings();
};
