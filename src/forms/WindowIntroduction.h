#pragma once

// The first-run wizard: it leads a new user to an ffmpeg program. One shared
// instance; the installer closes it once a program is installed.

#include "forms/FormWindow.h"
#include "forms/PagePanel.h"

class WindowIntroduction : public FormWindow {
public:
    WindowIntroduction();

    // 0 welcome, 1 "How to install FFmpeg", 2 appearance, 3 import wizard.
    PagePanel PagePanelIntroduction { this, QStringLiteral("PagePanelIntroduction"), 4 };

    // Shows the window on its FFmpeg installation page: what every action
    // that needs an ffmpeg program does while none is set.
    static void showInstallPage();
};
