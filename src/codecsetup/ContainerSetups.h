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

bool SetFLVSettingsVideo(const QString& codecKey, bool refillLists);
bool SetFLVSettingsAudio(const QString& videoCodecKey);
QStringList flvAudioCodecRows(const QString& videoCodecKey);

// The OGG video container; OGG as an audio format is in AudioOnlySetups.h.
bool SetOGGSettingsVideo(const QString& codecKey, bool refillLists);
bool SetOGGSettingsAudio(const QString& videoCodecKey);
QStringList oggAudioCodecRows(const QString& videoCodecKey);

bool SetWEBMSettingsVideo(const QString& codecKey, bool refillLists);
bool SetWEBMSettingsAudio(const QString& videoCodecKey);
QStringList webmAudioCodecRows(const QString& videoCodecKey);

// The image formats: no audio.
bool SetWEBPSettingsVideo(const QString& codecKey, bool refillLists);
bool SetGIFSettingsVideo(const QString& codecKey, bool refillLists);
bool SetAPNGSettingsVideo(const QString& codecKey, bool refillLists);

// The 3GP and ASF set-ups return false whatever they did.
bool Set3GPSettingsVideo(const QString& codecKey, bool refillLists);
bool Set3GPSettingsAudio(const QString& videoCodecKey);
QStringList threeGPAudioCodecRows(const QString& videoCodecKey);

bool SetASFSettingsVideo(const QString& codecKey, bool refillLists);
bool SetASFSettingsAudio(const QString& videoCodecKey);
QStringList asfAudioCodecRows(const QString& videoCodecKey);

bool SetGXFSettingsVideo(const QString& codecKey, bool refillLists);
bool SetGXFSettingsAudio(const QString& videoCodecKey);
QStringList gxfAudioCodecRows(const QString& videoCodecKey);

bool SetRMSettingsVideo(const QString& codecKey, bool refillLists);
bool SetRMSettingsAudio(const QString& videoCodecKey);
QStringList rmAudioCodecRows(const QString& videoCodecKey);

bool SetAVSSettingsVideo(const QString& codecKey, bool refillLists);
bool SetAVSSettingsAudio(const QString& videoCodecKey);
QStringList avsAudioCodecRows(const QString& videoCodecKey);

} // namespace setCodecWindows
