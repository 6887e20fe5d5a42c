#pragma once

// The audio choices of the MKV container, which depend on the video codec.

#include <QString>
#include <QStringList>

namespace setCodecWindows {

// Refills the codec, sample-rate, bitrate and channel lists of the audio
// settings window with what MKV offers beside the video codec `videoCodecKey`
// (letter case ignored), selects a row in each (the codec of the edited stream
// where the new list offers it, else the list's default; "HAP" and "DXV"
// always take their default), selects "Only on start" for the audio sync and,
// for some codecs, switches the loop filter off or resets the motion
// estimation method of the advanced settings. The selections reach the item
// through the controls' handlers unless Properties::dontChange is set; for an
// item without audio streams the set-up holds it set while it runs. A key MKV
// does not know changes nothing. True unless no item is selected.
bool SetMKVSettingsAudio(const QString& videoCodecKey);

// The audio codec rows MKV offers beside a video codec key; the rows for
// "H264" when the key is not one of MKV's.
QStringList mkvAudioCodecRows(const QString& videoCodecKey);

} // namespace setCodecWindows
