#pragma once

// The batch engine of one running job, held in the item's Engine while the
// job runs. Whoever starts a job fills in the job description below and calls
// Initialize(): the batch scheduler for queued encodes, the merge, disc-image
// and preview starters for the jobs they start themselves.
//
// So far the engine holds the job description, starts the job's runner and
// marks that its job has started; Initialize() also marks the item as the job
// begins (not converted yet; converting unless it is a preview). The poll and
// clock timers and the finishing of the job (success, error, cancel) are
// added to this class where the batch engine is built; that work clears the
// mark through jobEnded() when the job is over.

#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class FFmpegEngine;

class MainEngine : public QObject {
    Q_OBJECT

public:
    MainEngine();
    ~MainEngine() override;

    // ---- Job description, filled in before Initialize() ----
    Integer batchNumber = 0; // row of the item in Properties::batchList; merges and disc images use 0
    Boolean preview = false;
    Boolean Merging = false;
    Boolean makeISO = false;
    Boolean makeBLURAY = false;
    Boolean ITM = false;
    Text previewPlayer; // "QT", "VLC", "IINA" or "MPV" for a preview in an outside player
    FileRef dvdisoFileName; // the ISO file of a disc-image job
    Text DVDPALNTSC; // "pal" or "ntsc"
    Text DVDSARForce; // "16:9", "4:3", "Full Resolution" or "2.35:1"
    Text DVDChapters; // "1" every 5 minutes, "2" every 10 minutes, "3" every file, empty none
    QList<FileRef> AllSourceFiles; // the sources of a whole-batch job, in list order

    // Starts the job of item batchNumber in a runner thread and returns at
    // once. Call once, on the main thread.
    void Initialize();

    // The runner of the job; none before Initialize().
    FFmpegEngine* runner() const { return m_runner.get(); }

    // True from Initialize() until the job has ended.
    bool isRunning() const { return m_running; }
    // Called when the job is over, whatever its outcome.
    void jobEnded() { m_running = false; }

    // Whether the item's job runs in an engine already: the item holds an
    // engine that was initialised and has not ended.
    static bool hasRunningEngine(const batchObject& item);
    // Whether the batch scheduler should start the item: it is queued
    // (status 1) and no engine runs its job yet. The merge and preview
    // starters queue their item and start its engine themselves; the
    // scheduler leaves such an item alone.
    static bool waitsForScheduler(const batchObject& item);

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
    // The item of this job; none when batchNumber names no item.
    BatchItem ownItem() const;

private:
    bool m_running = false;
    std::unique_ptr<FFmpegEngine> m_runner;
};
