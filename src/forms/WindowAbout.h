#pragma once

// The about window. So far the commands show it; its texts come with the window itself.

#include "forms/FormWindow.h"

class WindowAbout : public FormWindow {
public:
    WindowAbout();
};
