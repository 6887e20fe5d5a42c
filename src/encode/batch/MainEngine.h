#pragma once

// Room: encode/batch, the batch engine.
// Owns the timers of a running job on the main thread, starts its runner
// (encode/runner), ends the job with one outcome and carries out the
// after-finish work. It may call both rooms below it.

// The batch engine of one running job, held in the item's Engine while the
// job runs. Whoever starts a job fills in the job description below, stores
// the engine in the item and calls Initialize(): the batch scheduler for
// queued encodes and image sequences, the merge and disc-image starters and
// the preview starter for the jobs they start themselves.
//
// Initialize() makes the engine's two timers on the main thread (the poll
// timer, whose action depends on the kind of job, and the one-second clock),
// starts the runner thread and marks the item as running. Everything after
// that happens in the timers' actions: the clock writes the item's elapsed
// and remaining time; the poll action mirrors the run and, once the runner
// has published its outcome or a stop was asked for, ends the job with one
// of three outcomes (error, success, cancel). Each outcome is a run of the
// numbered closing steps below with its own steps between them, in its own
// order. Waiting for something (the runner's thread after a stop, ffmpeg
// runs of the success outcome) is a continuation: a signal or a callback
// carries the outcome on, never a loop on the main thread.
//
// Properties::BatchThreadCounter counts the running jobs: Initialize()
// raises it for every kind but a preview, closing step 4 lowers it once, and
// it never goes below 0.

#include "encode/runner/JobKind.h"
#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

class FFmpegEngine;
class Label;
class ProgressBar;
class QTimer;

class MainEngine : public QObject {
    Q_OBJECT

public:
    MainEngine();
    ~MainEngine() override;

    // ---- Job description, filled in before Initialize() ----
    Integer batchNumber = 0; // row of the item in Properties::batchList; merges and disc images use 0
    // The kind of job (encode/runner/JobKind.h): job, and its names
    // preview, Merging, makeISO, makeBLURAY and ITM.
    KIVOSET_JOB_KIND_MEMBERS
    Text previewPlayer; // "QT", "VLC", "IINA" or "MPV" for a preview in an outside player
    FileRef dvdisoFileName; // the ISO file of a disc-image job
    Text DVDPALNTSC; // "pal" or "ntsc"
    Text DVDSARForce; // "16:9", "4:3", "Full Resolution" or "2.35:1"
    Text DVDChapters; // "1" every 5 minutes, "2" every 10 minutes, "3" every file, empty none
    QList<FileRef> AllSourceFiles; // the sources of a whole-batch job, in list order

    // Makes the timers, starts the job of item batchNumber in a runner thread
    // and marks the item as running; returns at once. Call once, on the main
    // thread, with the engine stored in the item's Engine.
    void Initialize();

    // The runner of the job; none before Initialize() and after a cancel.
    FFmpegEngine* runner() const { return m_runner.get(); }
    // The item the job belongs to; none before Initialize().
    const BatchItem& item() const { return m_item; }

    // True from Initialize() until the job has ended or the engine has let go
    // of its item. The item's run state (`engineRunning`) says the same.
    bool isRunning() const { return m_running; }
    // The item lets go of this engine before its job has ended (a stopped
    // preview): the item no longer counts the engine as running, and its
    // Engine reference goes.
    void releaseItem();

    // Whether the item's job runs in an engine already: the item holds an
    // engine that was initialised and has not ended.
    static bool hasRunningEngine(const batchObject& item);
    // Stops the item's job as Cancel does: a paused encode is let go on
    // first, so that it can end; then queued → idle, encoding → stop
    // requested, in one step. False when the item had no job to stop.
    static bool stopJob(batchObject& item);
    // Whether the batch scheduler should start the item: it is queued
    // (status 1) and no engine runs its job yet. The merge and preview
    // starters queue their item and start its engine themselves; the
    // scheduler leaves such an item alone.
    static bool waitsForScheduler(const batchObject& item);

    // ---- The batch scheduler and the progress tick (MainEngine_Scheduler.cpp) ----
    // The action of the main window's BatchHandlerTimer: the timer goes back
    // to its one-second period; the queued items start, in list order, while
    // the running count is not above the row of PrefMaxBatchThreads (row 0
    // allows one job), each with an engine of its own and the log entry
    // "Start to process : "; the progress tick runs while anything is queued
    // or encoding, and once nothing is, it stops with the busy animation and
    // the launcher progress goes back to the plain icon.
    static void BatchHandlerTimerAction();
    // The action of ProgressUpdateTimer: the launcher progress (the average
    // percent of the converting items over the queued and converting ones,
    // when the preferences show it), the busy animation, and the list cells.
    static void ProgressUpdateTimerAction();
    // The action of StartEncodingTimer: starts the selected item.
    static void StartEncodingTimerAction();
    // Makes these the actions of the main window's timers; the scheduler
    // then ticks every second.
    static void installBatchScheduler();
    // A job has ended: the scheduler looks for the next queued item on the
    // next turn of the event loop rather than on its next one-second tick.
    // Nothing happens while the scheduler is not installed.
    static void wakeBatchScheduler();
    static constexpr int kSchedulerPeriodMs = 1000;

    // ---- Timers ----
    // Owned by the engine, on the main thread; made by Initialize(). The
    // clock timer stays absent for a preview.
    QTimer* mTimer = nullptr;
    QTimer* mClockTimer = nullptr;
    // Poll periods.
    static constexpr int kPollPeriodMs = 500;
    static constexpr int kPollPeriodImageSequenceMs = 250;
    static constexpr int kClockPeriodMs = 1000;

    // The poll action of ordinary encodes and merges: mirrors the run into
    // the merge window and the terminal window and ends the job when the
    // runner has failed or finished or a stop was asked for.
    void TimerAction();
    // The clock: one tick a second writes the elapsed and remaining time.
    void ClockTimerAction();

    // ---- Time texts ----
    // Seconds of a duration text: "hh:mm:ss.ff" as ffmpeg writes it, or a
    // plain number of seconds; 0 for an empty or unreadable text.
    static Double TimeToMinutes(const QString& text);
    // HH:MM:SS with hours always written; `escaped` puts a backslash before
    // each colon, as ffmpeg filter options need it.
    static QString SecondsToTime(Double seconds, bool escaped);
    // MM:SS below one hour, HH:MM:SS from one hour on.
    static QString elapsedTimeText(Integer seconds);
    // " (-MM:SS)" or " (-HH:MM:SS)": the time left when `progressPercent`
    // of the job took `elapsedSeconds`; empty when the job has no duration
    // or the progress is below 1 or above 100 percent.
    static QString remainingTimeText(Integer elapsedSeconds, Double progressPercent, Double durationSeconds);

    // ---- Clean-up of a run's files ----
    // Removes the pass-log files of this output's multi-pass run (the
    // ".mbtree" and ".log" files with its own prefix) from its folder.
    void removeTempFiles(const FileRef& outputFile);
    // Deletes that file, whatever its name holds; true once done, also when
    // there was nothing to delete.
    bool DeleteDestination(const FileRef& file);

    // ---- Closing steps ----
    // How a job ended; decides the words and values of the closing steps.
    enum class JobEnd {
        Error = 0,
        Success = 1,
        Cancel = 2,
    };
    // The closing steps by number:
    //  1 the terminal window receives the whole terminal output
    //  2 both timers off
    //  3 the item idle and not converting; converted only on success
    //  4 the running-job count lowered (once per job)
    //  5 the stabilisation transform file removed
    //  6 the toolbar's start pictures, once nothing is converting
    //  7 the main window's right-hand panel
    //  8 the notification ("Ready" always, "Canceled" and "Error" as the
    //    preference asks)
    //  9 the application log entry
    // 10 the watch-folder log lines, when watch folders are on
    // 11 the Dock progress reset
    // 12 the end of a merge: merge window reset and hidden, toolbar enabled
    // 13 the whole-batch flag cleared and the status display refreshed
    // 14 the pass logs of a multi-pass run removed
    // 15 the runner released and the settings sidebar redrawn
    // 16 the timers' actions detached
    // 17 the item lets go of the engine
    void closingStep(int step, JobEnd end);
    // Runs the steps in the order given.
    void closingSteps(JobEnd end, std::initializer_list<int> steps);

    // The texts of the closing steps.
    static QString notificationTitle(JobEnd end);
    static QString logMessage(JobEnd end);

    // ---- Post-processing of a finished output (the success outcome) ----
    // Steps that run ffmpeg return at once and continue in their callback,
    // called from the event loop; none is called when the engine goes away
    // first.

    // Embeds the cover picture the item's advanced settings ask for into the
    // output, then calls `next` (also when there was nothing to do or it
    // failed; a failure leaves the output as it was and is logged).
    void addCoverArt(std::function<void()> next);
    // Writes a thumbnail picture of `output` beside it; `done(true)` once
    // ffmpeg has ended, whatever it did.
    void CreateThumbnail(const FileRef& output, std::function<void(bool)> done);
    // Writes a contact sheet of `output` beside it with the contact-sheet
    // settings of the preferences; `done(true)` once it is written.
    void CreateThumbnailSheet(const FileRef& output, std::function<void(bool)> done);
    // The "When finished" action of the preferences for this item's output.
    // Returns true.
    bool whenFinishedHandling();
    // The header lines of the contact sheet of `file`, the output of `item`,
    // as the contact-sheet settings choose them.
    static QStringList ContactSheetHeaderLines(const batchObject& item, const FileRef& file);
    // The picture CreateThumbnail writes for `output`: beside it, named after
    // it with ".png"; "_thumbnail.png" when that would be the output itself
    // (an animated PNG) or the item's source.
    static FileRef thumbnailFile(const FileRef& output, const FileRef& source);
    // Whether a text can stand as an ffmpeg filter option value as it is:
    // it holds nothing that would end the value, the filter or the graph.
    static bool isPlainFilterValue(const QString& text);
    // The item of this job: the one Initialize() took, before that row
    // batchNumber of the batch list; none when there is neither.
    BatchItem ownItem() const;

    // ---- Poll actions of image sequences, disc images and outside-player previews ----
    // Image sequences (every 250 ms): the terminal mirror, then error,
    // success or cancel with their own subsets of the closing steps.
    void TimerActionITM();
    // Disc images (every 500 ms): the disc-image window's progress, the
    // terminal mirror, then error, success or cancel; the idle engine stays
    // in its item.
    void TimerActionMakeISO();
    // Previews in an outside player (every 500 ms): hides the preview
    // progress once the preview is watchable and ends the preview once the
    // player has quit (or the runner ended without showing it).
    void TimerActionPreview();
    // Whether the built-in pipe player prepares or plays a preview.
    bool CheckIfffPlayRunning();
    // Whether a process named "QuickTime Player" runs.
    bool CheckIfQTPLRunning();

private:
    // The three outcomes of TimerAction.
    void errorOutcome();
    void successOutcome();
    void cancelOutcome();
    // The cancel outcome once the runner's thread has ended.
    void cancelAfterRunner();
    // The success outcome after its cover art: the thumbnail and the contact
    // sheet, then the rest.
    void successPictures();
    // The success outcome's steps after the pictures.
    void successClosing();
    // The output leaves the list of outputs being written (see
    // OutputsBeingWritten): its job has ended.
    void releaseListedOutput();
    // Shows the advice for the known ffmpeg failures that have a remedy.
    void showErrorAdvice(const QString& terminalOutput);

    // The index of the item in the batch list now, -1 when it is gone.
    qsizetype itemIndex() const;
    // Whether the item's output file is this run's: it was not there before
    // the run, or the run has written it. A file that ffmpeg refused to
    // overwrite is the user's and is never deleted.
    bool outputIsThisRuns() const;

    // Steps of the image-sequence and disc-image outcomes.
    void itmErrorOutcome();
    void itmSuccessOutcome();
    void itmCancelAfterRunner();
    void discErrorOutcome();
    void discSuccessOutcome();
    void discCancelAfterRunner();
    // The disc-image job's end state, page and busy animation, shared by its
    // outcomes.
    void discJobEnded(JobEnd end);
    void closeDiscImageTool();
    // Calls `next` once, on a later turn of the event loop, when the
    // runner's thread has ended.
    void whenRunnerEnded(std::function<void()> next);
    // The terminal window, while it is shown, receives the whole output.
    void mirrorShownTerminal();
    // Segment 0 of "Convert" gets its start picture once nothing converts.
    void resetConvertPicture();
    // Deletes the item's output when `wanted` and it is this run's.
    void deletePartialOutput(bool wanted);
    // Whether the program is the active application (always, without a GUI).
    static bool applicationIsActive();
    // "(" and ")" taken out once each: " (-01:02)" shows as " -01:02".
    static QString withoutFirstBrackets(QString text);
    // The progress of a merge or a disc image in its window: the bar out of
    // Properties::Mergeprogressmax, the elapsed time, the remaining time
    // without its brackets and the size so far.
    static void showWholeBatchProgress(
        const batchObject::RunSnapshot& run, ProgressBar& bar, Label& elapsed, Label& remaining, Label& size);
    // The report of a finished image sequence or disc image: attention when
    // the program is in the background, the "Ready" notification, the log
    // entry `logWords` and the source's path, and the alert when the
    // preferences ask for a sound.
    void reportReady(const QString& logWords);

    // Sets m_running and the item's run state to match.
    void setRunning(bool running);

    bool m_running = false;
    bool m_counted = false; // the job is counted in BatchThreadCounter
    bool m_ended = false; // an outcome has started
    // The output file as it was when the job started.
    struct FileState {
        bool exists = false;
        qint64 sizeBytes = 0;
        QDateTime modified;
    };
    FileState m_outputBefore;
    // The output noted as being written until the job's last closing step.
    QString m_listedOutput;
    static FileState fileState(const FileRef& file);
    Integer counter = 0; // clock ticks since the start
    BatchItem m_item;
    std::unique_ptr<FFmpegEngine> m_runner;
};
