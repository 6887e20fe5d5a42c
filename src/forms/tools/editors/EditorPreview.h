#pragma once

// The Preview button of the editor windows (crop, overlay, logo removal,
// colour): one behaviour for all four.
//
// A press plays the window's item with all its current settings, from the
// time the editor shows, in the preview player of the preferences; while a
// preview started here is prepared or plays the button reads "Stop". A press
// while the built-in player is busy stops it, whichever window started it.
// Releasing the editor's time slider restarts a running built-in preview at
// the new time. Closing the editor ends its preview and every program of it.
//
// The preview is started through the encode room's hooks that the preview
// window holds (WindowPreview::encodeHooks), filled once at start.

#include "forms/kit/PushButton.h"
#include "model/batchObject.h"

#include <functional>

class FormWindow;

namespace EditorPreview {

// What runs just before a preview is started from the window (the colour
// window mutes the preview's audio).
using BeforeStart = std::function<void()>;

// Whenever `window` comes up, `button` is offered only when the built-in
// player is the chosen preview player.
void followPlayerChoice(FormWindow& window, PushButton& button);

// A press of `button` for `item`. Refuses an item that is not in the list or
// encodes in two or three passes (a message, nothing starts). Returns true
// when the built-in player handled the press.
bool press(PushButton& button, const BatchItem& item, const BeforeStart& beforeStart = {});

// The editor's time slider was released: a busy built-in player is restarted
// for `item` at the editor's new time; a preview started here that neither
// prepares nor plays is started again.
void sliderReleased(PushButton& button, const BatchItem& item);

// The editor closes: the built-in player stops, a preview of `item` in an
// outside player ends with its programs, and the button reads "Preview".
void windowClosing(PushButton& button, const BatchItem& item);

} // namespace EditorPreview
