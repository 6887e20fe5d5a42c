#pragma once

// The crop window, as far as a preview of it goes: its "Preview" button reads
// "Stop" while its preview starts or runs, and the preview then starts at the
// position of its timeline.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"

class WindowCropping : public FormWindow {
public:
    WindowCropping();

    // Grabs the still frame the editor shows; false when none could be had.
    bool getMovieImage() { return false; }
    // Redraws the crop rectangle over the frame.
    void updateDisplay(bool /*refresh*/) { }

    PushButton ButtonPreview { this, QStringLiteral("ButtonPreview") };

    // The position of the timeline in seconds, as decimal text.
    QString timeCode;
};
