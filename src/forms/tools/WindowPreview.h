#pragma once

// The encode preview window: a timeline with one handle on which the user
// picks where a preview starts, "Mute Audio" and the "Preview" button. The
// preview line of the selected item starts at `timeCode` while the window is
// shown, and leaves the audio out while "Mute Audio" is ticked.
//
// The button starts a preview in the preview player of the preferences (the
// built-in pipe player, or an outside player: mpv or VLC where installed)
// and stops it again; its caption reads "Stop" meanwhile. Releasing the
// handle while the built-in player plays restarts it at the new place.
// Closing the window stops every preview of it; the outside player that the
// preview started is ended through the process the program started, and
// the preview's file in the temporary folder goes.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ContainerSlider.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <functional>

class WindowPreview : public FormWindow {
public:
    WindowPreview();

    static QString noItemText();
    static QString multiPassText();

    ContainerSlider ContainerSlider5 { this, QStringLiteral("ContainerSlider5") };
    CheckBox CheckBoxMuteAudio { this, QStringLiteral("CheckBoxMuteAudio") };
    PushButton PushButtonPreview { this, QStringLiteral("PushButtonPreview") };
    // Shown while an outside player's preview is being encoded.
    ProgressBar ProgressBar1 { this, QStringLiteral("ProgressBar1"), 0 };

    // The start of the preview in seconds, as decimal text with a point.
    QString timeCode;
    // The item being previewed.
    Integer previewBatchnumber = 0;

    // Sets the timeline up for the selected item: its source, frame rate and
    // play time, the handle on frame 5.
    void Initiate();

    void PushButtonPreview_Pressed();
    void ContainerSlider5_TimeChanged();
    void ContainerSlider5_MouseRelease();

    // What the encode room does for the window (filled at start).
    struct EncodeHooks {
        // The preview starter: compiles the item's preview line and hands it
        // to the preview player.
        std::function<void(Integer itemIndex)> startEncodingPreview;
        // Whether an outside player's preview engine of the item runs.
        std::function<bool(const BatchItem&)> hasEngine;
        // Ends the item's preview engine and its player; `release` also lets
        // the item go of the engine.
        std::function<void(const BatchItem&, bool release)> stop;
    };
    static void setEncodeHooks(EncodeHooks hooks);
    // The installed hooks; the editors' Preview buttons start through them.
    static const EncodeHooks& encodeHooks();
    // Whether the preview player of the preferences is the built-in one.
    static bool pipePlayerChosen();
    // The start text of a frame of the timeline: whole seconds plus the
    // frames of the last second, a point in every locale.
    static QString timeCodeText(double startFrame, double frameRate);

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void startPreview(Integer index);
    BatchItem m_item;
};
