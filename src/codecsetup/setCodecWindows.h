#pragma once

// Prepares the settings windows for a container: the codec setups of each
// container fill the video and audio choices from here.

#include <QString>

namespace setCodecWindows {

// Prepares the settings windows for the container key `container` ("MOV",
// "MKV", ...) of the selected item. Mode 1 keeps the item's own codecs, so
// that its audio choices follow its own video codec. So far it rebuilds the
// main window's settings list of the selected item; the per-container codec
// choices grow here.
void setWindow(const QString& container, int mode);

} // namespace setCodecWindows
