#pragma once

// The target sections an ordinary MOV item carries in the details tests: one
// H264 video stream and one AAC audio stream, both keeping the source's size,
// rate and channels (the video in quality mode, 5000 kb/s as its manual rate).

#include "model/AudioObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <memory>

inline void addH264AndAacTargets(batchObject& item)
{
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("H264");
    video->resolution = QStringLiteral("Original");
    video->fps = QStringLiteral("Original");
    video->videomode = 0;
    video->bitrateManual = QStringLiteral("5000");
    item.EncodeVideoStreamsObjects.push_back(video);
    auto audio = std::make_shared<AudioObject>();
    audio->codec = QStringLiteral("AAC");
    audio->channels = QStringLiteral("Original");
    audio->sampelrate = QStringLiteral("Original");
    audio->bitrate = QStringLiteral("Original");
    item.EncodeAudioStreamsObjects.push_back(audio);
}
