#pragma once

// The still frames of an editor's target: a frame of the item's source is
// grabbed by ffmpeg (FrameRequest) for the item the editor edits when it
// asks. The frame is the item's (its CropImage) whenever it comes; the
// editor shows it only while it still edits that item, so an answer that
// comes after the selection changed never lands in the newly chosen item.

#include "forms/kit/FrameRequest.h"
#include "forms/tools/editors/EditorTarget.h"

#include <functional>

class EditorFrames {
public:
    // Called for a frame of the editor's current target (null image and an
    // error when none could be had).
    using Shown = std::function<void(const QImage& frame, const QString& error)>;

    explicit EditorFrames(EditorTarget& target)
        : m_target(target)
    {
    }

    void onShown(Shown shown) { m_shown = std::move(shown); }

    // Grabs the frame at `seconds` of the target's source through `filters`
    // with ffmpeg `program`. False without a target or a source.
    bool request(const QString& program, double seconds, const QString& filters = {});
    bool running() const { return m_request.running(); }

private:
    EditorTarget& m_target;
    FrameRequest m_request;
    Shown m_shown;
};
