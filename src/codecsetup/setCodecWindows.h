#pragma once

// Setting the settings windows up for a container: the video and audio
// choices of its codec setup, then the settings sidebar rebuilt and the
// selected item loaded into the settings windows.
//
// The per-container codec setups and the window loaders come with their own
// work; until then these calls rebuild the settings sidebar of the selected
// item.

#include "model/FieldTypes.h"

#include <QString>

namespace setCodecWindows {

// For a container with video. With `fromItem` non-zero the audio choices
// follow the selected item's video codec, with 0 they follow "H264".
bool setWindow(const QString& containerKey, Integer fromItem);

// For an audio-only format ("MP3", "AAC", "WAV", "OGG", "AC3", "EAC3",
// "ALAC", "FLAC", "WMA2", "CAF"); another key runs no audio setup.
bool setWindowAudioOnly(const QString& containerKey);

} // namespace setCodecWindows
