#pragma once

// The built-in pipe player: plays a preview that one ffmpeg writes to its
// standard output and a second ffmpeg (the decoder command) turns into a
// stream the player can show.
//
// So far the window holds what a preview start hands it: the item and the
// decoder command, and the marks on the item. Preparing the preview line,
// the playback and the picture come with the player itself.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"
#include "model/FieldTypes.h"

#include <vector>

class WindowFFmpegPlayer : public FormWindow {
public:
    WindowFFmpegPlayer();

    // Starts the pipe preview of item `itemIndex` of the batch list: stops a
    // pipe preview that still runs (the preview buttons keep their captions),
    // keeps the item and the decoder command, marks the item as previewing
    // (isPreview, status 0, "Previewing") and shows the window.
    void StartPreview(Integer itemIndex, const QString& decoder);
    // Stops the pipe preview that runs, if any, and gives the preview buttons
    // of the preview and editor windows the caption "Preview" again.
    void StopPreview();

    bool isPlaying() const { return m_playing; }

    // The preview buttons of the windows that start previews: the colour
    // window of item `itemIndex` first, when it has one, then the preview,
    // crop, overlay and logo-removal windows.
    static std::vector<PushButton*> previewButtons(Integer itemIndex);

    Integer mBatchNumber = -1;
    QString mDecoder;

private:
    bool m_playing = false;
};
