#pragma once

// Room: encode/runner, the ffmpeg runner.
// Runs one job's programs (analysis passes, encode passes, previews, disc
// tools) on a worker thread and reads ffmpeg's reports (FFmpegStatus,
// FFmpegAnalysis). It fills the placeholders of the compiled lines but never
// edits an item's settings; it writes only the item's run-state fields. It may
// call encode/commandline for names and texts, never the batch engine.

// The ffmpeg runner: one worker thread per running batch item that carries
// out the item's job and reports through the item's run-state fields and one
// published outcome.
//
// Starting a run (the batch engine, on the main thread):
//   auto* runner = new FFmpegEngine;       // no parent; the engine owns it
//   runner->batchNumber = row;             // or runner->item = theItem
//   runner->preview = ...;                 // the rest of the job description
//   runner->Run();                         // snapshots the job, starts the thread
// Run() reads everything the job needs from the item, the settings and
// Properties on the calling thread, sets the item's status to 2 and starts
// the thread. After that the runner reads only the item's run-state fields
// and command lines, under the item's runLock.
//
// Polling (a main-thread timer): the item's runSnapshot() and
// terminalOutput() show progress and texts while it works; outcome() turns
// from Running to Succeeded, Failed or Stopped exactly once, after every
// field of the item has its final value. hasError() and isReady() are two
// views of that one outcome and never disagree. The thread ends right after
// publishing (QThread::finished follows; wait() returns at once).
//
// Stopping: a stop button sets the item's status to 3 (batchObject::
// requestStop()); the runner notices within one poll cycle, kills its own
// ffmpeg process group (other jobs that run the same ffmpeg program are not
// touched), starts no further pass and publishes Stopped. Kill() does the
// same from any thread without touching the item's status; the destructor
// calls it and waits for the thread.
//
// Before the job the measuring passes that the item asks for run
// (FFmpegEngine_Analysis.cpp) and fill the placeholders of its lines.
//
// Job kinds: ordinary encodes in one pass (FFmpegEngine_OnePass.cpp) and in
// two or three passes (FFmpegEngine_MultiPass.cpp), DASH encodes with their
// manifest (FFmpegEngine_Dash.cpp), previews in an outside player
// (FFmpegEngine_Preview.cpp), movies from images
// (FFmpegEngine_ImagesToMovie.cpp) and DVD-video disc images
// (FFmpegEngine_Disc.cpp). Every kind of run starts ffmpeg through
// runFFmpeg() (FFmpegEngine_Run.cpp), which owns the process, the polling,
// the progress fields, the stop and the verdict of one ffmpeg run; further
// kinds add an operation of their own and a case to dispatch().

#include "encode/runner/FFmpegAnalysis.h"
#include "encode/runner/JobKind.h"
#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class Process;
struct Command;

class FFmpegEngine : public QThread {
    Q_OBJECT
public:
    enum class Outcome {
        Running = 0, // not yet ended (also before Run())
        Succeeded = 1,
        Failed = 2, // ffmpeg failed, or the job could not run
        Stopped = 3, // a stop was asked for; the job did not end normally
    };

    explicit FFmpegEngine(QObject* parent = nullptr);
    ~FFmpegEngine() override;

    // ---- Job description, filled in by the creator before Run() ----
    Integer batchNumber = 0; // row of the item in Properties::batchList
    BatchItem item; // the item itself; when absent Run() takes row batchNumber
    // The kind of job (JobKind.h): job, and its names preview, Merging,
    // makeISO, makeBLURAY and ITM.
    KIVOSET_JOB_KIND_MEMBERS
    Text previewPlayer;
    Boolean PipePreviewPreparation = false;
    Text DVDPALNTSC;
    Text DVDSARForce;
    Text DVDCHAPTERS;
    FileRef dvdisoFileName;
    QList<FileRef> AllSourceFiles;

    // Takes the job from the item and the program state and starts the
    // thread. Call once, on the main thread. False (and the outcome Failed)
    // when there is no such item.
    bool Run();

    // Ends the job from any thread: kills the running ffmpeg and starts
    // nothing further. The outcome becomes Stopped unless it was already
    // decided.
    void Kill();
    // Pauses and resumes the running ffmpeg (SIGSTOP/SIGCONT to its process
    // group); a pass that starts while paused starts paused.
    void Pause();
    void Resume();

    // ---- Results, readable from any thread ----
    Outcome outcome() const { return m_outcome.load(std::memory_order_acquire); }
    bool hasError() const { return outcome() == Outcome::Failed; }
    bool isReady() const { return outcome() == Outcome::Succeeded; }
    bool PipePreviewPrepared() const { return m_pipePreviewPrepared.load(std::memory_order_acquire); }
    // Process id of the current (or last) ffmpeg run, empty before the first.
    QString FFmpegPID() const;
    // The process id of the running ffmpeg, empty when none runs.
    QString getFFmpegPID() const;

    // ---- Texts and numbers of the runs (pure) ----
    // ffmpeg's time text as it follows "time=" ("00:01:23.45", "N/A") in
    // seconds.
    static Double TimeToMinutes(const QString& time);
    // A duration hh:mm:ss (as the probe and the trimming window store it) in
    // whole seconds; blanks around it are ignored, fractions dropped.
    static Integer TimeToSeconds(const QString& time);
    // A byte count as a size text with 1000-based units ("1.02 MB").
    static QString ConvertToMB(quint64 bytes);
    // True when `text` holds one of the known ffmpeg error messages (letter
    // case ignored). Callers pass what ffmpeg printed, not the command line.
    static bool FFmpegErrorChecking(const QString& text);
    // Where the first line that holds a known error message starts in
    // `text`; -1 when none does.
    static qsizetype FFmpegErrorLinePosition(const QString& text);
    // The length of a job in whole seconds, the divisor of its progress:
    // the trimmed length, or the duration less the trimming start, or the
    // duration.
    static Integer jobLengthSeconds(
        const Text& playTime, bool trimming, const Text& trimmingStart, const Text& trimmingLength);

    // ---- Previews, DASH manifests and disc images ----
    // The preview has been made and handed to the outside player (or no
    // player can show it).
    bool PreviewIsEncoded() const { return m_previewIsEncoded.load(std::memory_order_acquire); }
    // The preview is over: the player has quit, or the preview ended without
    // one. The batch engine's preview timer also sets it.
    bool PreviewIsStopped() const { return m_previewIsStopped.load(std::memory_order_acquire); }
    void setPreviewIsStopped(bool stopped) { m_previewIsStopped.store(stopped, std::memory_order_release); }
    // For the pipe player, once PipePreviewPrepared() is true: the encoding
    // ffmpeg's arguments, the black-frame cut in front of the item's line.
    QString PreparedPipePreviewCommand() const;
    // The arguments ffmpeg's DASH muxer (or, for WebM, its DASH manifest
    // muxer) needs to write `manifest` from the files of a DASH encode
    // (`dashOutputFiles`: escaped paths joined by "***", the audio file
    // last). `minTimeMs` is "Default" or the shortest segment in
    // milliseconds.
    static QString dashManifestArguments(const QString& dashOutputFiles, bool webm, const QString& minTimeMs,
        bool separateChunks, const QString& manifest);
    // The video options of dvdauthor's title-set run for the disc settings
    // ("pal"/"ntsc"; "16:9", "4:3", "Full Resolution", "2.35:1") and the
    // aspect text the video compiler left for the disc job.
    static QString dvdFormatOption(const QString& palNtsc, const QString& sarForce, const QString& aspectText);
    // The chapter points before each title ("1" every 5 minutes, "2" every
    // 10 minutes, "3" one per file, anything else none).
    static QString dvdChapterOption(const QString& chapters);
    // Removes a file, or a folder with everything in it (links are removed,
    // never followed). True when nothing of it is left.
    static bool Deletefolder(const QString& path);

    // ---- Runs that stop making progress ----
    // An encode whose ffmpeg neither reads input nor moves its counters
    // (frame, size, time of its status lines) nor grows its output for this
    // long is stopped and fails; previews and measuring runs are not
    // watched. 120 seconds; tests shorten it.
    static constexpr int kStallLimitMs = 120000;
    static int stallLimitMs();
    static void setStallLimitMs(int limitMs);

protected:
    void run() override; // the thread body

private:
    // What one ffmpeg run needs besides its arguments.
    struct RunOptions {
        int pollMs = 200;
        // Percent that earlier runs of the job have done (disc images).
        Double progressBase = 0;
        bool rateTexts = true; // also fill Encoding_FPS and Encoding_BITRATE
        bool dropTimestampChunks = true; // keep repeated timestamp warnings out of the terminal
        // A file that must exist and be non-empty afterwards; empty: no check.
        QString outputFile;
        // A measuring run: what ffmpeg prints goes to onLine a whole line at
        // a time (cut at carriage returns and line feeds), never into the
        // terminal text or the error check, and the run succeeds once ffmpeg
        // has ended without a stop. Its status lines move the item's
        // Encoding_Progress and EncodedFileSize when showProgress is set
        // (showSize false: the size text stays empty).
        bool measuring = false;
        std::function<void(QStringView line)> onLine;
        bool showProgress = false;
        bool showSize = true;
    };
    // How one ffmpeg run ended.
    struct RunResult {
        Outcome outcome = Outcome::Running; // Succeeded, Failed or Stopped
        QString reason; // why it failed when no known error text says so
    };

    // What the DASH manifest, the preview and the disc image need of the job.
    struct DashJob {
        bool create = false; // the item is a DASH encode
        bool manifest = false;
        Text outputFiles;
        Text minTime;
        bool separateChunks = false;
        bool removeFiles = false;
        bool webm = false;
        QString manifestFile;
    };
    struct PreviewJob {
        QString file; // the preview file the encode writes
        QString vlcProgram; // empty: not installed
        QString mpvProgram;
    };
    struct DiscJob {
        QStringList sources; // every item's source, in batch-list order
        QString firstSourceFolder;
        bool removeVOBFiles = false;
        Text aspectText; // what the video compiler left for the disc job
        QString temporaryFolder;
    };
    // The job as Run() found it.
    struct Job {
        QString ffmpegPath;
        QString fontConfigFolder;
        Text presetName;
        Integer passes = 0; // EncodeOption_XPassEncoding of the general settings
        Text playTime;
        bool trimming = false;
        Text trimmingStart;
        Text trimmingLength;
        Text outputFile;
        QStringList allPlayTimes; // every item's duration, for merge and disc jobs
        DashJob dash;
        PreviewJob previewJob;
        DiscJob disc;
    };

    // How one outside tool ended.
    struct ToolResult {
        Outcome outcome = Outcome::Running;
        QString output; // everything it printed
        QString reason; // why it failed
    };

    // Takes what the DASH, preview and disc-image steps need (Run()).
    void takeSpecialJob();
    void startUp();
    Outcome dispatch();

    // ---- The measuring passes before the job (FFmpegEngine_Analysis.cpp) ----
    // Each returns Running when the job may go on, else how it ended.
    Outcome analysisPasses();
    Outcome blackFramesPass();
    Outcome ebuR128Pass();
    Outcome loudNormPass();
    Outcome cropDetectionPass();
    Outcome peakNormalisationPass();
    Outcome stabilisationPass();
    // One measuring run of ffmpeg, `what` naming it in messages ("The
    // loudness measurement"). Running when it ended by itself with exit
    // status 0; Failed, with the reason and ffmpeg's last lines in the
    // terminal text, when it was ended by a signal or failed.
    Outcome measure(const QString& what, const QString& arguments,
        const std::function<void(QStringView line)>& onLine, bool showProgress = false, bool showSize = true);
    // The run itself, judged by nothing but a stop and ffmpeg's exit.
    RunResult runMeasurement(const QString& arguments, const std::function<void(QStringView line)>& onLine,
        bool showProgress, bool showSize);
    // Fails the job because a measuring run that ended well did not print
    // the figures the pass looks for.
    Outcome measurementFailed(const QString& what, const QString& reason);
    // Whether one of the item's lines holds `placeholder`: a pass has nothing
    // to do for an item whose lines it would not change.
    bool linesHold(const char* placeholder) const;
    QStringList m_lastMeasuringLines; // the last lines the current measuring run printed
    void showStep(const QString& statusText);
    // Sets each compiled line (first pass, middle pass, main) to what
    // `patch` makes of it; `main` tells the main line from the pass lines.
    void patchLines(const std::function<QString(const QString& line, bool main)>& patch);
    Outcome OnePassCode();
    Outcome MultiPassCode();
    Outcome createDashManifest();
    void removeDashFiles();
    Outcome PreviewCode();
    Outcome ITMCode();
    Outcome MakeISOCode();
    Outcome startDVDAuthoring(const QString& dvdFolder, const QStringList& vobFiles);
    Outcome startMKISO(const QString& dvdFolder);
    // Runs a tool other than ffmpeg to its end (or until a stop) and
    // collects its output; its exit status decides.
    ToolResult runTool(const Command& command);
    // Puts a failed tool's command, its output and `reason` into the
    // terminal text; returns Failed.
    Outcome reportToolFailure(const Command& command, const QString& output, const QString& reason);

    // Starts ffmpeg with `arguments`, follows it until it ends or a stop
    // comes, and judges it (known error texts, exit status, output file).
    RunResult runFFmpeg(const QString& arguments, const RunOptions& options);
    bool startProcess(const QString& arguments, QString* error);
    // Starts any program of the job as the running process.
    // `withInput` false: standard input is empty (outside players).
    bool startCommand(const Command& command, QString* error, bool withInput = true);
    // The item's output file when `arguments` write it (a line edited by
    // hand may write elsewhere, a pattern names many files): empty otherwise.
    QString outputFileOf(const QString& arguments) const;
    void QuitFFmpegPID();
    void releaseProcess();

    bool stopRequested() const;
    // Begins a step of the job unless a stop has come: marks the item as
    // encoding and lets `show` set its texts, both under the item's lock.
    // False (nothing changed) after a stop.
    bool beginStep(const std::function<void(batchObject&)>& show);
    QString commandHeader(const QString& arguments) const;
    void publish(Outcome outcome);

    Job m_job;
    FFmpegAnalysis::Plan m_analysis; // the measuring passes the item asks for
    Integer progressmax = 0;
    Text blackDetectionSS;
    Text blackDetectionT;
    // Everything ffmpeg printed in this job, searched for error texts.
    QString m_printed;
    // The paths named in this job's command lines (ffmpeg echoes them).
    QStringList m_pathsInLines;

    std::atomic<Outcome> m_outcome { Outcome::Running };
    std::atomic<bool> m_pipePreviewPrepared { false };
    std::atomic<bool> m_killRequested { false };
    std::atomic<bool> m_previewIsEncoded { false };
    std::atomic<bool> m_previewIsStopped { false };
    bool m_started = false;

    // The running program (ffmpeg, a disc tool or the preview's player);
    // guarded so that Kill() and Pause() may reach it from other threads,
    // and shared so that a player can be registered with OutsidePlayers.
    mutable QMutex m_processLock;
    std::shared_ptr<Process> m_process;
    QString m_pid;
    bool m_paused = false;
};
