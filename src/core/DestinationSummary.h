#pragma once

// What a batch item will become, as the "Destination" group of the details
// view tells it: the output file's name and eight one-line texts about the
// first output video stream and the first output audio stream.
//
// A setting that keeps the source's value ("Original", for the size also
// "Ignore") shows the probed source text instead; frame rate, sample rate and
// audio bitrate lose their first blank ("25 fps" reads "25fps"), the source's
// audio bitrate also its first "(default)".

#include "model/batchObject.h"

#include <QString>

struct DestinationSummary {
    QString outputName; // LabelDestinationFile
    QString videoCodec; // LabelExportVideoCodec
    QString videoSize; // LabelExportVideoSize
    QString videoFPS; // LabelExportVideoFPS
    QString videoBitrate; // LabelExportVideoBitrate
    QString audioCodec; // LabelExportAudioCodec
    QString channels; // LabelExportChannels
    QString sampleRate; // LabelExportSamplerate
    QString audioBitrate; // LabelExportAudioBitrate
};

namespace Functions {

// The summary of `item`. The output name is the one kept for the item
// (outputNameShown); the other texts are read from its streams.
// An item without output video (audio) streams has four empty video (audio)
// texts.
DestinationSummary destinationSummary(const batchObject& item);

// The name the item's output file has or would get: the chosen output file,
// else the free name that createOutputFileGlobal proposes for the item at
// `index` (clip_0.mov when clip.mov exists), without its folder, with the
// item's extension. Reads the disk; call it when the item's settings
// change, never while painting.
QString outputFileName(const batchObject& item, Integer index);
// Works out outputFileName for the item at `index` and keeps it for the
// views to paint. Does nothing for an index outside the batch list.
void updateOutputNameShown(Integer index);
// The name last worked out for the item; empty before the first time. Main
// thread only; reads nothing from the disk.
QString outputNameShown(const batchObject& item);

// The video stream's rate-control text: " Q 35", " CRF 28.5", "5000Kb/s",
// or empty for ProRes, HAP and CineForm HD in a bitrate mode.
QString videoRateText(const VideoObject& video);

} // namespace Functions
