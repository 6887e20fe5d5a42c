#pragma once

// The preferences window. So far the commands show it; the preference values live in
// Preferences::shared(), and the controls that edit them come with the window itself.

#include "forms/kit/FormWindow.h"

class WindowPreferences : public FormWindow {
public:
    WindowPreferences();
};
