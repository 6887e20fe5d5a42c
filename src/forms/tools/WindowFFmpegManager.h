#pragma once

// The ffmpeg manager: the registered ffmpeg programs and what the one in use
// reports. One shared instance, kept for the whole run (closing only hides
// it).
//
// The program list itself ("FFmpeg" and "Path" of each program, the selected
// row being the program in use) and the checksum popup PrefSHACheck are
// preferences: Preferences::shared().FFmpegVersionList and PrefSHACheck.

#include "forms/kit/FormWindow.h"
#include "forms/kit/TextArea.h"

class WindowFFmpegManager : public FormWindow {
public:
    WindowFFmpegManager();

    // The banner and codec listing of the program in use, as the capability
    // probe returns them.
    TextArea TextAreaFFmpegInfo { this, QStringLiteral("TextAreaFFmpegInfo") };

    // How the toolbar and the preferences open the manager: without a program
    // in use, the first-run window's "Install FFmpeg" page instead (false).
    // Otherwise the window shows at once and, when the program's file exists,
    // its report follows: at once when the program was probed before, else
    // from a probe on a worker (dropped if another program came into use).
    static bool showForProgramInUse();
};
