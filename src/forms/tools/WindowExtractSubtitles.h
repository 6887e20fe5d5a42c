#pragma once

// The subtitle extraction window: one subtitle stream of the selected item,
// or the closed captions of its video, saved as a file of its own. One
// shared instance, shown modally by the toolbar, which fills the stream list.
// So far it holds the stream list and the target format; the Extract run
// comes with the tool itself.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"

class WindowExtractSubtitles : public FormWindow {
public:
    WindowExtractSubtitles();

    // One row per stream line of the item ("Stream #0:2(eng): Subtitle: ..."),
    // or "Embeded Closed Captions".
    PopupMenu ListSubtitlesStreams { this, QStringLiteral("ListSubtitlesStreams") };
    // Rows "ASS", "SRT", "SRT Without Styling Info", "DVD_SUBTITLE"; every
    // change, also from code, is remembered in Properties::subsExtractToFormat.
    PopupMenu ExtractToFormat { this, QStringLiteral("ExtractToFormat") };

    static constexpr const char* kClosedCaptionsRow = "Embeded Closed Captions";

protected:
    // Selects the remembered format.
    void Event_Open() override;
};
