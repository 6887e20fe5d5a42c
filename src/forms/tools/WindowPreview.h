#pragma once

// The encode preview window: a timeline on which the user picks where a
// preview starts, "Mute Audio" and the "Preview" button. The preview line of
// the selected item starts at `timeCode` while the window is shown.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "model/FieldTypes.h"

class WindowPreview : public FormWindow {
public:
    WindowPreview();

    CheckBox CheckBoxMuteAudio { this, QStringLiteral("CheckBoxMuteAudio") };
    PushButton PushButtonPreview { this, QStringLiteral("PushButtonPreview") };
    // Shown while a preview is being prepared.
    ProgressBar ProgressBar1 { this, QStringLiteral("ProgressBar1") };

    // The position of the timeline in seconds, as decimal text.
    QString timeCode;
    // The item being previewed.
    Integer previewBatchnumber = 0;

    // Loads the selected item into the window: its source (in shell form),
    // frame rate and play time set up the timeline.
    void Initiate();
    QString sourceShellPath;
    QString sourceFPS;
    QString sourcePlayTime;
};
