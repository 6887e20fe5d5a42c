#pragma once

// The movie-to-images window: extracts still images from the selected item.
// It is one shared window, shown as a sheet over the main window. So far it
// holds what the toolbar needs of it: the start button and the switch that
// enables or disables its setting controls; the settings themselves and the
// extraction come with the tool.

#include "forms/FormWindow.h"
#include "forms/PushButton.h"

class WindowMTI : public FormWindow {
public:
    WindowMTI();

    // Begins the extraction of images from the selected item.
    PushButton PushButtonStart { this, QStringLiteral("PushButtonStart") };

    // Enables (true) or disables (false) the window's setting controls: all
    // of them but the start button.
    void showControls(bool enabled);
};
