#pragma once

// The video settings window: the output video streams of the selected batch
// item.
//
// So far the window is only its shared instance, which the encode starters
// close (hide) when the preferences ask for it; its controls come with the
// window itself.

#include "forms/FormWindow.h"

class WindowVideoSettings : public FormWindow {
public:
    WindowVideoSettings();
};
