#pragma once

// The item settings window: general, muxing, target-size, chapter and
// subtitle settings of the selected batch item.
//
// So far the window is only its shared instance, which the encode starters
// close (hide) when the preferences ask for it; its controls come with the
// window itself.

#include "forms/FormWindow.h"
#include "forms/PagePanel.h"
#include "forms/PopupMenu.h"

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

private:
    void Convert_FileExtensionChanged();
};
