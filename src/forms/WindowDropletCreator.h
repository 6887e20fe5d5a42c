#pragma once

// The droplet creator, shown as a sheet of the main window. So far the commands show it;
// its controls and the droplet writer come with the window itself.

#include "forms/FormWindow.h"

class WindowDropletCreator : public FormWindow {
public:
    WindowDropletCreator();
};
