#pragma once

// The video and audio set-ups of the containers beyond MOV, MP4, MKV and AVI.
//
// A video set-up returns false, touching nothing, when the selected item has
// no video stream; with `refillLists` it loads the container's extensions and
// video codecs (no row selected); then it applies the defaults of `codecKey`
// (letter case ignored; unknown keys, "PassThru" among them, have none) by
// assigning the controls of the video, item and advanced settings windows.
//
// An audio set-up refills the audio window's codec, sample-rate, bitrate and
// channel lists for the video codec `videoCodecKey` and selects their rows
// (see AudioChoices.h); a key the container does not know changes nothing.
// For an item without audio streams the handlers stay quiet meanwhile.
//
// The "...AudioCodecRows" functions give the codec rows the audio window
// offers beside a video codec, or beside the container's default video codec
// when the key is not one of the container's.

#include <QString>
#include <QStringList>

namespace setCodecWindows {

bool SetMPEGTSSettingsVideo(const QString& codecKey, bool refillLists);
bool SetMPEGTSSettingsAudio(const QString& videoCodecKey);
QStringList mpegtsAudioCodecRows(const QString& videoCodecKey);

bool SetAVCHDSettingsVideo(const QString& codecKey, bool refillLists);
bool SetAVCHDSettingsAudio(const QString& videoCodecKey);
QStringList avchdAudioCodecRows(const QString& videoCodecKey);

bool SetMXFSettingsVideo(const QString& codecKey, bool refillLists);
bool SetMXFSettingsAudio(const QString& videoCodecKey);
QStringList mxfAudioCodecRows(const QString& videoCodecKey);

bool SetMPEGSettingsVideo(const QString& codecKey, bool refillLists);
bool SetMPEGSettingsAudio(const QString& videoCodecKey);
QStringList mpegAudioCodecRows(const QString& videoCodecKey);

bool SetMPEGPSSettingsVideo(const QString& codecKey, bool refillLists);
bool SetMPEGPSSettingsAudio(const QString& videoCodecKey);
QStringList mpegpsAudioCodecRows(const QString& videoCodecKey);

bool SetVOBSettingsVideo(const QString& codecKey, bool refillLists);
bool SetVOBSettingsAudio(const QString& videoCodecKey);
QStringList vobAudioCodecRows(const QString& videoCodecKey);

} // namespace setCodecWindows
