#pragma once

// The scan of one bitrate analysis: it reads the file's duration from
// ffmpeg's report, runs ffprobe over the file for its video frames, keeps
// ffprobe's XML frame list in the run's log file and reads the frames out
// of it while ffprobe writes. The window polls it from its timers; it
// touches no control. Destroying it ends a scan that still goes.

#include "forms/tools/BitrateFrameList.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

class BitrateAnalyserThread : public QThread {
    Q_OBJECT
public:
    BitrateAnalyserThread();
    ~BitrateAnalyserThread() override;

    // ---- Filled by the window before the start ----
    QString file;
    // The row of the threads popup: row i offers i + 1 cores.
    qint64 threadsToUse = 0;
    QString probeProgram; // ffprobe
    QString ffmpegProgram; // for the duration; may be empty
    QString logPath;

    // ffprobe's command line (after its path is the first word).
    QString commandLine() const;
    // ffprobe beside the ffmpeg program `ffmpeg`, else on PATH; empty when
    // there is none.
    static QString findProbe(const QString& ffmpeg);

    // ---- Results ----
    // The file's duration in whole seconds (0 until known or unknown).
    std::atomic<qint64> durationSeconds { 0 };
    // The time of the last frame read, whole seconds.
    std::atomic<qint64> progressvalue { 0 };
    // The probe has ended (by itself or stopped).
    std::atomic_bool isReady { false };
    // Once ready: ffprobe's exit status and the last line it wrote on its
    // error output.
    int exitCode = -1;
    QString errorLine;
    bool stopped() const { return m_stop; }

    // Asks the scan to stop: the probe is ended at once.
    void requestStop() { m_stop = true; }

    // Runs `use` on the frames read so far, with the reading held off.
    void withFrames(const std::function<void(const BitrateFrameList::Frames&)>& use) const;

protected:
    void run() override;

private:
    mutable std::mutex m_mutex;
    BitrateFrameList::Reader m_reader;
    std::atomic_bool m_stop { false };
};
