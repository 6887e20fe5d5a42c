#pragma once

// The trimming window: start and end of the selected batch item with
// frame-accurate previews.
//
// So far the window is only its shared instance, which the encode starters
// close (hide) when the preferences ask for it; its controls come with the
// window itself.

#include "forms/kit/FormWindow.h"

class WindowTrimmingNew : public FormWindow {
public:
    WindowTrimmingNew();

    // Prepares the window for the selected item (timeline, previews).
    void initiate() { }
};
