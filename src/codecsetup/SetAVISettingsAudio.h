#pragma once

// The audio choices of the AVI container, which depend on the video codec.

#include <QString>
#include <QStringList>

namespace setCodecWindows {

// As SetMKVSettingsAudio, with AVI's choices. The uncompressed video keys
// ("V210", "V308", "V410", "V408", "Y41P", "R10K") have no row here: the
// video set-up fills the audio lists of the first three itself.
bool SetAVISettingsAudio(const QString& videoCodecKey);

// The audio codec rows AVI offers beside a video codec key; the rows for
// "MSMPEG4" when the key is not one of AVI's.
QStringList aviAudioCodecRows(const QString& videoCodecKey);

} // namespace setCodecWindows
