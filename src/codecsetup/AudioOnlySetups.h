#pragma once

// The set-ups of the audio-only output formats. Each refills the extension
// list of the item settings window (choosing no row) and the codec,
// sample-rate, bitrate and channel lists of the audio settings window with
// the format's rows, and selects "Only on start" for the audio sync and the
// format's default row in each audio list. The selections reach the item
// through the controls' handlers unless Properties::dontChange is set. Each
// returns false, touching no control, when the selected item has no audio
// stream (or no item is selected), else true.

namespace setCodecWindows {

bool SetAACSettingsAudio();
bool SetAC3SettingsAudio();
bool SetALACSettingsAudio();
bool SetCAFAUDIOSettingsAudio();
bool SetEAC3SettingsAudio();
bool SetFLACSettingsAudio();
bool SetMP3SettingsAudio();
// OGG as an audio-only format (Vorbis or Opus).
bool SetOGGAUDIOSettingsAudio();
bool SetWAVSettingsAudio();
bool SetWMASettingsAudio();

} // namespace setCodecWindows
