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

// Prepares the settings windows for the container key `container` ("MOV",
// "MKV", ...) of the selected item: fills the codec popups of the video and
// audio settings windows with that container's choices (mode 1: the audio
// choices follow the item's own video codec), without changing the item,
// then rebuilds the settings sidebar.
void setWindow(const QString& container, int mode);
// The same for an audio-only format key ("MP3", "WAV", ...): so far it
// rebuilds the sidebar; the audio-only set-ups grow here.
bool setWindowAudioOnly(const QString& containerKey);

// Hands the choice lists to the windows (forms/CodecChoices.h). Called once
// at program start.
void install();

} // namespace setCodecWindows
