#pragma once

// The filter settings window: the pages of the video and audio filters of the
// selected batch item.
//
// So far the window is only its shared instance, which the encode starters
// close (hide) when the preferences ask for it; its controls come with the
// window itself.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PagePanel.h"

class WindowFilterSettings : public FormWindow {
public:
    WindowFilterSettings();

    // One page per filter kind; 38 is the metadata page.
    PagePanel PagePanel1 { this, QStringLiteral("PagePanel1"), 64 };
};
