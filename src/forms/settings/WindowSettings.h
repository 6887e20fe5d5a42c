#pragma once

// The item settings window: general, muxing, target-size, chapter and
// subtitle settings of the selected batch item. Each control's handler
// writes its value into the item unless Properties::dontChange is set.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/TextField.h"

class WindowSettings : public FormWindow {
public:
    WindowSettings();

    // 1 general options, 5 chapters, 6 soft subtitles, 7 burnt-in subtitles.
    PagePanel PagePanel1 { this, QStringLiteral("PagePanel1"), 8 };

    // "Container Extension": the output extensions of the item's container,
    // which the codec set-ups fill without choosing one. A choice, also from
    // code, becomes the item's EncodeFileExtension unless
    // Properties::dontChange is set.
    PopupMenu Convert_FileExtension { this, QStringLiteral("Convert_FileExtension") };
    // The FOURCC tag given to ffmpeg as -vtag; any text, the empty one too.
    TextField VideoFOURCC { this, QStringLiteral("VideoFOURCC") };
    // "1 Pass encoding", "2 Pass encoding", "3 Pass encoding".
    PopupMenu Convert_XPassEncodig { this, QStringLiteral("Convert_XPassEncodig") };

private:
    void Convert_FileExtensionChanged();
};
