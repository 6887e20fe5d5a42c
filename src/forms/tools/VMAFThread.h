#pragma once

// The worker of one quality comparison: it reads both files' ffmpeg reports
// (duration, frame size, frame rate), has ffmpeg compare the processed video
// with its reference and write the per-frame result log, and reports how
// many seconds are done and that the run is over. The window fills the
// input fields, starts it once and polls the results from a timer; the
// worker touches no control.
//
// With an ffmpeg that has libvmaf, ffmpeg's libvmaf filter writes the log
// in its own XML layout. Without it, ffmpeg's psnr and ssim filters write
// their statistics, and the worker turns them into a log of the same
// layout, so the window reads and charts both alike.
//
// A stop request sends ffmpeg "q" and ends its process group soon after;
// destroying the worker stops a run that still goes and waits for it.

#include "model/FieldTypes.h"

#include <QString>
#include <QThread>

#include <atomic>

class VMAFThread : public QThread {
    Q_OBJECT
public:
    VMAFThread();
    ~VMAFThread() override;

    // ---- Filled by the window before the start; read-only afterwards ----
    FileRef SourceDistorted;
    FileRef SourceReference;
    bool CheckBoxPSNR = false;
    bool CheckBoxSSIM = false;
    bool CheckBoxHVS = false;
    bool CheckBoxCIEDE2000 = false;
    bool CheckBoxCAMBI = false;
    QString ThreadsToUse;
    QString subsamples;
    QString model;
    // The ffmpeg program (its path) and whether it has the libvmaf filter.
    QString ffmpegProgram;
    bool libvmafAvailable = true;
    // Where this run's result log goes (a folder of the run's own in the
    // temporary folder).
    QString logPath;

    // ---- Read from both files' reports by the run, before ffmpeg starts;
    // the window reads them once isReady is true ----
    QString distortedTime;
    QString distortedSize;
    QString referenceTime;
    QString referenceSize;
    QString referenceFPS;

    // ---- Results, written by the run ----
    // The shorter of the two durations in whole seconds, once the reports
    // are read; 0 before.
    std::atomic<qint64> progressmax { 0 };
    // Seconds compared so far; never decreases.
    std::atomic<qint64> progressvalue { 0 };
    // True once, after the run's last write.
    std::atomic_bool isReady { false };
    // Never set: a run that fails ends like one that succeeded and the
    // window charts what the log holds.
    std::atomic_bool hasError { false };
    QString VMAFScore;

    // Asks the running comparison to stop (any thread).
    void requestStop() { m_stop = true; }
    bool stopRequested() const { return m_stop; }

    // The comparison's command line (after the reports have been read).
    QString commandLine() const;
    // The statistics files of the psnr and ssim filters beside the log.
    QString psnrStatsPath() const;
    QString ssimStatsPath() const;
    // Which of the two the comparison without libvmaf measures: the ticked
    // ones, both when neither is ticked.
    bool measuresPSNR() const { return CheckBoxPSNR || !CheckBoxSSIM; }
    bool measuresSSIM() const { return CheckBoxSSIM || !CheckBoxPSNR; }

    // The file's report facts as the set-up reads them: duration text,
    // frame size, and the frame rate in its shortest decimal form.
    struct FileFacts {
        QString time;
        QString size;
        QString fps;
    };
    static FileFacts readFileFacts(const QString& report);

    // A path as the value of a filter option inside the double-quoted
    // filter graph of a command line: quoted for the option, for the graph
    // and for the command line's double quotes, so that ffmpeg opens exactly
    // that file whatever characters the folders' names hold.
    static QString filterGraphPath(const QString& path);

    // Writes the log of a comparison without libvmaf from the statistics
    // of ffmpeg's psnr and ssim filters (either may be empty), in the
    // layout libvmaf writes: one frame line per frame, one metric line per
    // pooled metric. False when the log cannot be written.
    static bool writeLogFromStats(const QString& logPath, const QString& psnrStats, const QString& ssimStats);

    // Progress of a piece of ffmpeg's output: the seconds of its first
    // "time=" value, whole; -1 when it has none.
    static qint64 firstTimeSeconds(const QString& output);

protected:
    void run() override;

private:
    std::atomic_bool m_stop { false };
};
