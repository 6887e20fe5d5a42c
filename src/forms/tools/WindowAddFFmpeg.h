#pragma once

// The ways to get an ffmpeg program, opened by the first-run wizard, the main
// window and the ffmpeg manager. One shared instance; the installer closes it.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"

class WindowAddFFmpeg : public FormWindow {
public:
    WindowAddFFmpeg();

    // "Add FFmpeg (Recommended)": choose a program file and install it.
    PushButton PushButton1 { this, QStringLiteral("PushButton1") };
};
