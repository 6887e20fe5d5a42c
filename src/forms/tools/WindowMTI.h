#pragma once

// The movie-to-images window: images extracted from the selected item. One
// shared instance, shown as a sheet of the main window by the toolbar. So far
// it holds whether its setting controls are enabled; the settings and the
// start button come with the tool itself.

#include "forms/kit/FormWindow.h"

class WindowMTI : public FormWindow {
public:
    WindowMTI();

    // Enables (true) or disables (false) the window's setting controls.
    void showControls(bool enabled);
    bool controlsEnabled() const { return m_controlsEnabled; }

private:
    bool m_controlsEnabled = true;
};
