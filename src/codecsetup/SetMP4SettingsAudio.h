#pragma once

// The audio choices of the MP4 container, which depend on the video codec.

#include <QString>
#include <QStringList>

namespace setCodecWindows {

// As SetMKVSettingsAudio, with MP4's choices; no MP4 video codec resets an
// advanced option.
bool SetMP4SettingsAudio(const QString& videoCodecKey);

// The audio codec rows MP4 offers beside a video codec key; the rows for
// "H264" when the key is not one of MP4's.
QStringList mp4AudioCodecRows(const QString& videoCodecKey);

} // namespace setCodecWindows
