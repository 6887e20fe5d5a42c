#pragma once

// The video settings window: the output video streams of the selected batch
// item.
//
// So far the window is only its shared instance, which the encode starters
// close (hide) when the preferences ask for it; its controls come with the
// window itself.

#include "forms/FormWindow.h"
#include "forms/PopupMenu.h"
#include "forms/SliderHUD.h"

class WindowVideoSettings : public FormWindow {
public:
    WindowVideoSettings();

    // The video codec choices of the selected item's container, "PassThru"
    // first. Choosing a row (also from code, unless Properties::dontChange is
    // set) applies the codec to the stream `videoStream` of the selected item.
    PopupMenu Convert_VideoCodec { this, QStringLiteral("Convert_VideoCodec") };
    // The quality sliders of the two codec families: one of them shows.
    SliderHUD VideoCRF { this, QStringLiteral("VideoCRF") };
    SliderHUD VideoCRFx265 { this, QStringLiteral("VideoCRFx265") };

    // The output video stream of the selected item that the window edits.
    Integer videoStream = 0;

    // Updates the bitrate choices for the chosen codec.
    void updateVideoBitrateInWindowSettings() { }

private:
    void Convert_VideoCodecChanged();
};
