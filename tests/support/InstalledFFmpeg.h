#pragma once

// The installed ffmpeg as the program in use, for tests that let the
// capability questions ask the real program.

#include "core/FFmpegCapabilities.h"
#include "model/Properties.h"

#include <QStandardPaths>

namespace InstalledFFmpeg {

// Makes the installed ffmpeg the program in use, with nothing learnt of it
// yet; false (and nothing changed) when none is installed.
inline bool use()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    Properties::FFmpegPath = FileRef(ffmpeg);
    FFmpegCapabilities::forgetLearntOptions();
    return true;
}

// No program in use, and nothing learnt.
inline void drop()
{
    Properties::FFmpegPath = FileRef();
    FFmpegCapabilities::forgetLearntOptions();
}

} // namespace InstalledFFmpeg
