#pragma once

// A probed source file becoming a new batch item: what a worker thread learns
// about the file (ffmpeg's report, its size and the mediainfo report), and
// the item made from it on the main thread, with its source facts, output
// folder, target preset and section objects. The import run calls these for
// every file it accepts; the item is complete before it enters the batch
// list, so a cancelled or refused file leaves nothing behind.

#include "core/MediaProbe.h"
#include "model/batchObject.h"

#include <QString>
#include <QStringList>

namespace NewBatchItem {

// What the probe of one file needs, taken on the main thread (the workers
// read no preference or global).
struct ProbeSettings {
    QString ffmpeg; // the program's path; empty: no ffmpeg report
    QString probeSizeText;
    QString analyzeDurationText;
    bool showExtendedInfo = false;
};
ProbeSettings currentProbeSettings();

// What the probe found.
struct SourceProbe {
    QString path;
    qint64 sizeBytes = 0;
    QString report; // ffmpeg's text on its input
    QStringList mediaInfoLines; // the mediainfo report, empty without the tool
};

// Runs ffmpeg and mediainfo on the file and waits for both. Callable from any
// thread. When `cancelled` becomes true the running program is ended at once
// and the probe gives what it has (nothing readable).
SourceProbe probeSource(
    const ProbeSettings& settings, const QString& path, const std::atomic_bool* cancelled = nullptr);

// The container and preset a new item receives.
struct PresetSelection {
    QString container;
    QString preset;
    QString presetName;
    Integer loadMethod = 1;
    // The current selection of Properties.
    static PresetSelection current();
};

// The new item of a readable report (reading.readable()): source facts, the
// size text, the output folder `destination`, idle state and the preset
// selection; then its section objects (addSectionObjects). Not added to the
// batch list.
BatchItem makeItem(const FileRef& source, const MediaProbe::ProbeReading& reading, qint64 sizeBytes,
    const QStringList& mediaInfoLines, const PresetSelection& selection, const FileRef& destination);

// The section objects of a new item and what goes with them: one general and
// one advanced object, the trimming start "00:00:00", the scan type and
// colour facts of the mediainfo report (its lines up to the first one that is
// just "Audio"), the two one-line summaries, and one video object (for the
// first video stream) and one audio object when the source has such streams,
// however many it has.
void addSectionObjects(batchObject& item, const MediaProbe::ProbeReading& reading, const QStringList& mediaInfoLines);

// "AAC (LC) (MP4A) 48000HZ Stereo 128KB/S", with " (Additional n Audio
// Streams)" for n further audio streams; empty for a source without audio.
QString audioDisplayInfo(const batchObject& item);
// "H264 (HIGH) YUV420P 1920x1080  25FPS 697KB/S SAR 1:1 DAR 16:9"; empty
// for a source without video.
QString videoDisplayInfo(const batchObject& item);

} // namespace NewBatchItem
