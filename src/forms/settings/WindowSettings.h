#pragma once

// The item settings window: general, muxing, target-size, chapter and
// subtitle settings of the selected batch item. Each control's handler
// writes its value into the item unless Properties::dontChange is set.

#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsWindow.h"

class WindowSettings : public SettingsWindow {
public:
    WindowSettings();

    // The pages by the panel's value: 1 general options, 5 chapters, 6 one
    // soft subtitle stream, 7 one burnt-in subtitle stream; 0, 2, 3 and 4
    // are empty and never shown.
    static constexpr int kGeneralPage = 1;
    static constexpr int kChaptersPage = 5;
    static constexpr int kSoftSubtitlePage = 6;
    static constexpr int kHardSubtitlePage = 7;
    PagePanel PagePanel1 { this, QStringLiteral("PagePanel1"), 8 };

    std::span<const PageTable> pageTables() const override;
    PagePanel* pagePanel() override { return &PagePanel1; }

    // "Container Extension": the output extensions of the item's container,
    // which the codec set-ups fill without choosing one. A choice, also from
    // code, becomes the item's EncodeFileExtension unless
    // Properties::dontChange is set.
    PopupMenu Convert_FileExtension { this, QStringLiteral("Convert_FileExtension") };
    // The FOURCC tag given to ffmpeg as -vtag; any text, the empty one too.
    TextField VideoFOURCC { this, QStringLiteral("VideoFOURCC") };
    // "1 Pass encoding", "2 Pass encoding", "3 Pass encoding".
    PopupMenu Convert_XPassEncodig { this, QStringLiteral("Convert_XPassEncodig") };

protected:
    // Closing on the chapters page writes the chapter list first; every
    // close that is not the program's quitting hides the window and has the
    // batch list's cells redrawn.
    bool Event_CancelClose(bool appQuitting) override;

private:
    void Convert_FileExtensionChanged();
    // Writes the chapter list of the chapters page into the item's chapter
    // metadata file. The list and its writing come with the chapters page.
    void writeChapterList();
};
