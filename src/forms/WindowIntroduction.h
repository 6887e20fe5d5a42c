#pragma once

// The first-run wizard: it leads a new user to an ffmpeg program. One shared
// instance; the installer closes it once a program is installed.

#include "forms/FormWindow.h"

class WindowIntroduction : public FormWindow {
public:
    WindowIntroduction();
};
