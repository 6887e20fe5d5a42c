#pragma once

// The import wizard: shown for a new item while files are added (when the
// preferences ask for it), it lets the user choose the streams to keep and
// whether video and audio are copied.
//
// What exists so far is what the import needs of it: InitialiseWizard on the
// selected item, and the answers it leaves in Properties (doforAllFiles,
// doAudioPassThru, doVideoPassThru, defaultAudioCodec, defaultVideoCodec).
// The wizard's pages come with their own work; until a view is installed in
// runModal, a wizard asked to show counts as skipped.

#include "forms/kit/Canvas.h"
#include "forms/kit/FormWindow.h"

#include <functional>

class WindowWizzard : public FormWindow {
public:
    WindowWizzard();

    // With false: nothing. With true, on the selected item: an image file is
    // left alone; otherwise the window takes its title from the item's file
    // and preset and is shown modally (runModal), returning when it closes.
    // The answers stay in Properties for the rest of the import run.
    bool InitialiseWizard(bool show);

    // Shows the wizard modally and returns when the user has answered. Empty:
    // the wizard's "Skip" (both passthru answers false).
    std::function<void(WindowWizzard&)> runModal;

    // What the skip button does: no stream is copied.
    void Skip();

    // The picture of the item's source; repainted when its thumbnail is in.
    Canvas Canvas2 { this, QStringLiteral("Canvas2") };
};
