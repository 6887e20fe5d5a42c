#pragma once

// The disc-image tool: turns the whole batch list into one DVD-video ISO
// image. So far it holds the choices that the disc-image starter hands to
// the job, and the progress of a running job (bar, elapsed and remaining
// time, size so far) with the choice to burn the finished image; its Start
// button's dialog comes with the tool itself.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"

class WindowMakeISO : public FormWindow {
public:
    WindowMakeISO();

    // "25fps PAL", "23.97fps NTSC", "29.97fps NTSC".
    PopupMenu VideoDVDPALNTSC { this, QStringLiteral("VideoDVDPALNTSC") };
    // "16:9", "4:3", "Full Resolution", "Panavision 2.35:1".
    PopupMenu VideoDVDSARForce { this, QStringLiteral("VideoDVDSARForce") };
    // "None", "Every 5 minutes", "Every 10 minutes", "Every File".
    PopupMenu VideoDVDChapters { this, QStringLiteral("VideoDVDChapters") };
    CheckBox VideoDVDRemoveVOBfiles { this, QStringLiteral("VideoDVDRemoveVOBfiles") };
    ProgressBar MakeIsoProgressBar { this, QStringLiteral("MakeIsoProgressBar"), 100 };
    // Empty until a job writes them.
    Label LabelTimeElapsed1 { this, QStringLiteral("LabelTimeElapsed1") };
    Label LabelTimeLeft1 { this, QStringLiteral("LabelTimeLeft1") };
    Label LabelFileSize1 { this, QStringLiteral("LabelFileSize1") };
    // "Burn .iso file to DVD", off at first.
    CheckBox VideoDVDWriting { this, QStringLiteral("VideoDVDWriting") };
};
