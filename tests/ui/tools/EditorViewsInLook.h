#pragma once

// The editor windows' views in Qt for tests that walk through both looks in
// one test: the program as just started in the look `look` (0 light, 1
// dark), the installed ffmpeg in use and the editors' views registered.

#include "forms/kit/FormWindow.h"
#include "model/Properties.h"
#include "support/InstalledFFmpeg.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/EditorWindowViews.h"

// False, with nothing registered, when no ffmpeg is installed.
inline bool editorViewsInLook(int look)
{
    Properties::resetToProgramStart();
    FormWindow::destroyAllInstances();
    if (!InstalledFFmpeg::use())
        return false;
    Properties::AppearanceMode = look;
    EditorWindowViews::registerViews();
    WindowViews::install();
    return true;
}
