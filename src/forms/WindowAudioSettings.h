#pragma once

// The audio settings window: the output audio streams of the selected batch
// item.
//
// So far the window is only its shared instance, which the encode starters
// close (hide) when the preferences ask for it; its controls come with the
// window itself.

#include "forms/FormWindow.h"
#include "forms/PopupMenu.h"

class WindowAudioSettings : public FormWindow {
public:
    WindowAudioSettings();

    // The audio codec choices of the selected item's container, "PassThru"
    // first. Choosing a row (also from code, unless Properties::dontChange is
    // set) applies the codec to audio stream Properties::selectedAudioStream
    // of the selected item.
    PopupMenu Convert_AudioCodec { this, QStringLiteral("Convert_AudioCodec") };

private:
    void Convert_AudioCodecChanged();
};
