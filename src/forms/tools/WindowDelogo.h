#pragma once

// The logo-removal window, as far as a preview of it goes: its "Preview" button reads
// "Stop" while its preview starts or runs, and the preview then starts at the
// position of its timeline.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"

class WindowDelogo : public FormWindow {
public:
    WindowDelogo();

    // Prepares the editor for the selected item's filter.
    void Initialise() { }

    PushButton ButtonPreview { this, QStringLiteral("ButtonPreview") };

    // The position of the timeline in seconds, as decimal text.
    QString timeCode;
};
