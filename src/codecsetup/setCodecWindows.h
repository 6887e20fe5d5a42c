#pragma once

// The container codec set-ups: the dispatcher that prepares the settings
// windows for an item's container, the MOV video set-up with the defaults of
// every MOV video codec, the DNxHD and DV rules, and the codec choice lists.
//
// A set-up only loads lists and assigns controls of the settings windows;
// each assignment raises the control's handler, which writes the value into
// the selected item unless Properties::dontChange is set. The set-ups leave
// Properties::dontChange as they find it.

#include "model/FieldTypes.h"

#include <QString>
#include <QStringList>

namespace setCodecWindows {

// The video codec rows of a container key, "PassThru" first, without the
// codecs the program in use cannot encode; empty for a container whose set-up
// is not here yet.
QStringList videoCodecRows(const QString& containerKey);
// The audio codec rows of a container key with a video codec key.
QStringList audioCodecRows(const QString& containerKey, const QString& videoCodecKey);

// The video codec that the container `containerKey` is set up with when the
// program in use cannot encode it ("AVS" without libxavs); empty when it can,
// and for containers that keep the item's own codec.
QString unencodableDefaultCodec(const QString& containerKey);

// The lists the video set-ups share.
const QStringList& standardSizeRows(); // 40 rows, "Ignore", "Original", "Custom", then sizes
const QStringList& standardBitrateRows(); // 10 rows in kbit/s
const QStringList& standardFrameRateRows(); // 16 rows, "Original" first
const QStringList& movExtensionRows(); // ".mov", ".dv", ".yuv"
const QStringList& mkvExtensionRows(); // ".mkv", ".yuv", ".mka"
const QStringList& mp4ExtensionRows(); // ".mp4", ".m4v", ".h264", ".hevc"
const QStringList& aviExtensionRows(); // ".avi", ".amv", ".mtv"

// Sets up every settings window for the selected item and the container key
// `containerKey` (compared ignoring letter case): an audio-only key goes to
// setWindowAudioOnly() when the item has an audio stream; a video container
// runs its video set-up and then its audio set-up when the item has a video
// stream (the audio set-up gets the item's own video codec when
// `useItemCodec` is nonzero, else the container's default). Then the sidebar
// is rebuilt and every window reloaded from the item. Always false.
//
// "OGG" names the audio-only format and the video container: an item with a
// video stream takes the container's route, one without the audio-only one.
bool setWindow(const QString& containerKey, Integer useItemCodec);
// The audio-only set-up of `containerKey`, then the same rebuild and reload.
// Always false.
bool setWindowAudioOnly(const QString& containerKey);

// The MOV video set-up: with `refillLists` it loads the MOV extensions and
// video codecs (no row selected; "H266" only in test mode), then it applies
// the defaults of `codecKey` (ignoring letter case; "PassThru", "AYUV" and
// unknown keys have none). False, changing nothing, when the selected item
// has no video stream; true otherwise.
bool SetMOVSettingsVideo(const QString& codecKey, bool refillLists);

// The MKV video set-up, as the MOV one: with `refillLists` the MKV extensions
// and video codecs, then the defaults of `codecKey` ("PassThru", "HAP" and
// unknown keys have none).
bool SetMKVSettingsVideo(const QString& codecKey, bool refillLists);

// The MP4 video set-up: with `refillLists` the MP4 extensions and video
// codecs, then the defaults of `codecKey` ("PassThru" and unknown keys have
// none).
bool SetMP4SettingsVideo(const QString& codecKey, bool refillLists);
// The AVI video set-up: with `refillLists` the AVI extensions and video
// codecs ("H265" only in test mode), then the defaults of `codecKey`
// ("PassThru", "HAP", "PRORES", "R10K" and unknown keys have none; "V210",
// "V308" and "V410" fill the audio window's lists instead).
bool SetAVISettingsVideo(const QString& codecKey, bool refillLists);

// The DNxHD rule: the bitrate rows and "Interlaced DCT" that fit the size,
// frame-rate and pixel-format rows chosen in the video window (read by
// position in the DNxHD lists), with the preset on "Manual". Combinations
// without DNxHD rates leave the bitrate rows as they are.
bool setDNxHDOptions();
// The DV rule: the frame rates and pixel format that fit the DV size chosen
// in the video window ("720x576 (PAL)" or "720x480 (NTSC)").
bool setDVVIDEOSettings();

// Hands the choice lists, the rules and the set-ups to the windows
// (forms/CodecChoices.h). Called once at program start.
void install();

} // namespace setCodecWindows
