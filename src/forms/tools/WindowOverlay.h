#pragma once

// The overlay window, as far as a preview of it goes: its "Preview" button reads
// "Stop" while its preview starts or runs, and the preview then starts at the
// position of its timeline.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PushButton.h"

class WindowOverlay : public FormWindow {
public:
    WindowOverlay();

    // Prepares the editor for the selected item's filter.
    void Initialise() { }

    PushButton ButtonPreview { this, QStringLiteral("ButtonPreview") };
    // The title strip: the caption of the filter being edited.
    Label LabelTitle { this, QStringLiteral("LabelTitle") };

    // The position of the timeline in seconds, as decimal text.
    QString timeCode;
};
