#pragma once

// The first-run wizard: it leads a new user to an ffmpeg program. One shared
// instance; the installer closes it once a program is installed. Its page
// panel: 0 welcome, 1 "Install FFmpeg", 2 appearance, 3 the import wizard's
// choice.

#include "forms/FormWindow.h"
#include "forms/PagePanel.h"

class WindowIntroduction : public FormWindow {
public:
    WindowIntroduction();

    // 0 welcome, 1 "Install FFmpeg", 2 appearance, 3 import wizard.
    PagePanel PagePanelIntroduction { this, QStringLiteral("PagePanelIntroduction"), 4 };
    static constexpr int kInstallFFmpegPage = 1;

    // The "Install FFmpeg" page, shown (not modal): what every command that
    // needs an ffmpeg program does while none is set.
    static void showInstallFFmpegPage();
};
