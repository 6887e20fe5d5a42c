#pragma once

// The container codec set-ups: which video and audio codecs a container
// offers, and filling the settings windows' codec popups for the selected
// item. So far the choice lists of the MOV, MKV and MP4 containers are here;
// any other container offers copying and the codec the stream already has.
// The codec defaults (sizes, rates, bitrates, encoder options) of each
// container come with the set-ups themselves.

#include "model/FieldTypes.h"

#include <QString>
#include <QStringList>

namespace setCodecWindows {

// The video codec rows of a container key, "PassThru" first; empty for a
// container it does not know (see above).
QStringList videoCodecRows(const QString& containerKey);
// The audio codec rows of a container key with a video codec key.
QStringList audioCodecRows(const QString& containerKey, const QString& videoCodecKey);

// Fills the codec popups of the video and audio settings windows for the
// selected item (its own container), without changing the item, then
// rebuilds the settings sidebar. False when no item is selected.
bool setWindow(const QString& containerKey, Integer mode);

// Hands the choice lists to the windows (forms/CodecChoices.h). Called once
// at program start.
void install();

} // namespace setCodecWindows
