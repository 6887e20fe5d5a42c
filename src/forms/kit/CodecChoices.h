#pragma once

// The codec choices that the container codec set-ups offer, reached from the
// forms layer. The set-ups live above it (codecsetup/), which installs these
// hooks at program start; until then nothing is offered and choosing a codec
// applies no container defaults.

#include "core/StreamLine.h"
#include "model/AudioObject.h"
#include "model/ModelTables.h"
#include "model/batchObject.h"

#include <QStringList>

#include <functional>

namespace CodecChoices {

// The video codec rows, "PassThru" first, that the item's own container
// offers.
inline std::function<QStringList(const batchObject& item)> videoCodecRows;
// The audio codec rows, "PassThru" first, that the item's own container
// offers with the codec of its first output video stream.
inline std::function<QStringList(const batchObject& item)> audioCodecRows;
// Applies the defaults of a chosen video codec (and the audio choices that
// follow it) for the selected item's container.
inline std::function<void(const QString& codecKey)> applyVideoCodec;

// The MOV video set-up of a codec key, which the add-video button uses for
// any container.
inline std::function<void(const QString& codecKey)> setMOVSettingsVideo;
// Fills the audio window's choices for the container (mode 0: as for its
// default video codec) and selects the row of stream
// Properties::selectedAudioStream, which its handler writes unless
// Properties::dontChange is set.
inline std::function<void(const QString& containerKey, Integer mode)> setAudio;
// The DNxHD rule (bitrate rows and interlacing that fit the chosen size, frame
// rate and pixel format) and the DV rule (frame rates and pixel format that
// fit a DV size), which the video window's handlers apply to items whose
// stored codec is DNxHD or DV.
inline std::function<void()> setDNxHDOptions;
inline std::function<void()> setDVVIDEOSettings;

// Whether the item's source audio stream `streamID` (its place among the
// source's audio streams) may be copied into the item's container; true
// where the stream or its codec is not known.
inline bool audioCopyFits(const batchObject& item, Integer streamID)
{
    const QStringList lines = item.AudioStreams.split(u'\n', Qt::SkipEmptyParts);
    if (streamID < 0 || streamID >= lines.size())
        return true;
    return ModelTables::audioCopyFits(item.EncodeContainer, StreamLine::audioCodecName(lines.at(streamID)));
}

// Whether PassThru fits every source audio stream the item's output audio
// streams take (the first source stream when there are none yet).
inline bool passThruFits(const batchObject& item)
{
    if (item.EncodeAudioStreamsObjects.empty())
        return audioCopyFits(item, 0);
    for (const auto& stream : item.EncodeAudioStreamsObjects)
        if (stream && stream->ExternalFile.isAbsent() && !audioCopyFits(item, stream->streamID))
            return false;
    return true;
}

inline QStringList videoRowsFor(const batchObject& item)
{
    return videoCodecRows ? videoCodecRows(item) : QStringList();
}
inline QStringList audioRowsFor(const batchObject& item)
{
    return audioCodecRows ? audioCodecRows(item) : QStringList();
}

} // namespace CodecChoices
