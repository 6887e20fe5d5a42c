#pragma once

// The disc-image tool: turns the whole batch list into one DVD-video ISO
// image. So far it holds the choices that the disc-image starter hands to
// the job and its progress bar; its Start button's dialog comes with the tool
// itself.

#include "forms/CheckBox.h"
#include "forms/FormWindow.h"
#include "forms/PopupMenu.h"
#include "forms/ProgressBar.h"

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
};
