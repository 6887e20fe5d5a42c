#pragma once

// The audio side of the container set-ups that every container shares: the
// set-up of an item's first audio stream for its container, and the choice
// of the codec row when a set-up has refilled the audio codec list.

#include "model/FieldTypes.h"

#include <QString>
#include <QStringList>

namespace setCodecWindows {

// Sets the audio settings window up for the selected item's container
// `containerKey` when the item has just received its first audio stream:
// runs that container's audio set-up for a video codec key (mode 0: the
// container's own default video codec; any other mode: the codec of the
// item's first video stream; "OGG" always takes "THEORA"), rebuilds the
// settings sidebar and loads stream 0 into the window. Without video streams,
// or for a container without audio set-up (the animated-image and audio-only
// keys), only the last two steps run. The callers clear
// Properties::dontChange and set Properties::selectedAudioStream to 0 first,
// so the choices the set-up makes reach the new stream. Always false.
bool setAudio(const QString& containerKey, Integer mode);

// The row of `rows` (the codec list just put into the audio window) to
// select for audio stream `streamIndex` of item `itemIndex`: the row of the
// stream's codec (letter case ignored; the first such row), or `defaultRow`
// when the list lacks it, the codec is empty or there is no such stream.
Integer checkAnfSetAudioCodec(const QStringList& rows, Integer itemIndex, Integer streamIndex, Integer defaultRow);

// An audio set-up of one container: fills the audio window's lists for a
// video codec key. True when it ran to its end.
using ContainerAudioSetup = bool (*)(const QString& videoCodecKey);

// The container's audio set-up that setAudio runs, and the video codec key it
// passes in mode 0.
struct ContainerAudioRoute {
    const char16_t* containerKey;
    ContainerAudioSetup setup;
    const char16_t* defaultVideoCodec;
};
// The route of a container key (letter case ignored), or none.
const ContainerAudioRoute* audioRouteFor(const QString& containerKey);

} // namespace setCodecWindows
