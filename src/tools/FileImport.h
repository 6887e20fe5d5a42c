#pragma once

// The import run: source files becoming batch items. Every way in ends here:
// the add-files dialog, drops on the main window and on batch rows, open
// documents and droplets, drop zones and watch folders. Their starters fill
// Properties::bestanden (and, where it applies, the current preset selection,
// the droplet and drop-zone flags) and call Functions::ProcesDroppedFiles
// (Functions_Import.h), which hands them here as one request.
//
// One run at a time. A request that arrives while a run works waits and
// becomes the next run. Each run:
// - captures the selected item's settings as the default template (not while
//   a settings window is open: it keeps its item selected throughout), shows
//   the import progress, and probes the ffmpeg program's capabilities on a
//   worker unless its file's answers are kept (the first item waits for
//   them; the main thread never does);
// - passes over side files (subtitles, archives, DVD index files, ".json",
//   ".txt", ".db", ".DS_Store") and files that are no regular files (FIFOs,
//   sockets, devices: logged), copies ".prf" presets into the
//   application-data folder (each replacing a preset of its name whole, or
//   leaving it as it was and named in one message at the end);
// - probes the other files on worker threads, several at once, and makes
//   them into items on the main thread in the order they were given, each
//   whole before it enters the batch list (a file ffmpeg cannot read gets no
//   item, a log entry, and a place in one notice at the end of the run);
// - refuses a request whose preset has no file (nor a template to stand in
//   for it): its files get no items, the log names them, and the user is
//   told as of unreadable files; a preset that cannot be read refuses each
//   file the same way;
// - gives each item the request's preset, the template (not for watch
//   folders, drop zones and droplets), the import wizard's passthru answers, the
//   rotation option and a sidecar subtitle as the preferences say, and
//   records it in Open Recent and the log;
// - checks its cancel flag (the "Cancel" button) before each file; Cancel
//   also ends the probes that run, with their process groups, at once;
// - finishes by selecting the last item (unless a settings window is open),
//   rebuilding the lists and, when the
//   preference, the droplet or the drop zone asks, queueing the items it
//   added.
// Everything but the probes runs on the main thread.

#include "core/FFmpegCapabilities.h"
#include "core/NewBatchItem.h"
#include "core/Preferences.h"
#include "forms/kit/Timer.h"
#include "model/batchObject.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class FileImport : public QObject {
    Q_OBJECT
public:
    // The files of one run and what their starter asked for them.
    struct Request {
        QList<FileRef> files;
        NewBatchItem::PresetSelection selection;
        bool fromDroplet = false; // no wizard, no rotation option, no default template
        bool fromWatchFolder = false; // no default template
        bool startAfterDroplet = false;
        bool startAfterDropzone = false;
        bool startAfterWatchFolder = false; // never through the command-line editor
        FileRef outputFolder; // every item's output folder; absent: Properties::OutputPath
    };

    static FileImport& shared();

    // The request the starter left in Properties: the waiting files, the
    // current preset selection and the droplet and drop-zone state. The
    // one-request flags and the droplet's output folder are cleared, so a
    // later plain import does not inherit them.
    static Request requestFromProperties();

    // Runs the request now, or after the run that is working.
    void start(const Request& request);
    bool isRunning() const { return m_active; }
    // Requests waiting for the working run to end.
    int waitingRequests() const { return int(m_waiting.size()); }

    // The program quits: no further probe starts, and the running ones are
    // waited for and their threads ended.
    void stopWorkers();

    // Dropped files wait 200 ms for more drops; then one run takes them all.
    void addDroppedFiles(const QList<FileRef>& files);
    // The 200 ms wait of drops, and the row highlight 500 ms after a run.
    Timer DropTimer { nullptr, QStringLiteral("DropTimer"), 200 };
    Timer HighlightTimer { nullptr, QStringLiteral("HighlightTimer"), 500 };

    // The items the last finished run added, in order.
    const QList<BatchItem>& lastRunItems() const { return m_lastRunItems; }
    // Whether the last run was to start its items once they were added.
    bool lastRunStartsItems() const
    {
        return Preferences::shared().PrefStartEncodingAfterAddingFiles || m_request.startAfterDroplet
            || m_request.startAfterDropzone || m_request.startAfterWatchFolder;
    }

    // Whether a file is passed over by every run (and can only join an item
    // as its sidecar subtitle).
    static bool isSideFile(const FileRef& file);

    // The notice at the end of a run about the files that could not be read:
    // "2 files could not be read: a.mov, b.mov"; empty for none. A user at
    // the window gets it as a message, else as a desktop notification.
    static QString unreadableFilesNotice(const QList<FileRef>& files);
    // The refusal of a request whose preset has no file:
    // "The preset "iPhone7Plus [.mp4]" is not installed."
    static QString missingPresetMessage(const QString& presetName);

signals:
    // A file has become the batch item at `index` (the list's last).
    void itemAdded(qsizetype index);
    // A run has ended (finished, cancelled or refused every file).
    void runFinished();

private:
    FileImport();

    enum class EntryKind { Side = 0, Preset = 1, Media = 2 };
    struct Entry {
        FileRef file;
        EntryKind kind = EntryKind::Media;
        QFuture<NewBatchItem::SourceProbe> probe;
    };

    void beginRun(const Request& request);
    void scheduleStep();
    void step();
    void handleProbedFile(const Entry& entry);
    void copyPreset(const FileRef& file);
    // Whether the selected item's settings become the new items' template.
    bool templateApplies() const;
    // The request's preset has no file, and no template stands in for it.
    bool presetMissing() const;
    // False, for an item to be taken back, when the preset could not be
    // loaded and no template gave the item its settings.
    bool applyPresetAndDefaults(batchObject& item);
    void addSidecarSubtitle(batchObject& item);
    // True while the file would ask its sidecar question over the first-run
    // window: the run then waits and goes on once that window has closed.
    bool waitsForIntroduction(const FileRef& file);
    void finishRun();

    QList<Request> m_waiting;
    QList<FileRef> m_dropped;

    bool m_active = false;
    bool m_inStep = false;
    bool m_stepPending = false;
    int m_introductionObserver = 0;
    Request m_request;
    QList<Entry> m_entries;
    int m_index = 0;
    bool m_presetCopied = false;
    QList<FileRef> m_unreadable;
    QStringList m_presetFailures; // "name: reason" of the presets not copied
    QList<FileRef> m_refused; // files not imported: the request's preset is missing
    QList<BatchItem> m_added;
    QList<BatchItem> m_lastRunItems;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    QThreadPool m_pool;
    QFutureWatcher<NewBatchItem::SourceProbe> m_watcher;
    QFuture<FFmpegCapabilities::Capabilities> m_capabilities;
    bool m_capabilitiesPending = false;
    QFutureWatcher<FFmpegCapabilities::Capabilities> m_capabilitiesWatcher;
    // While a run works: passes the Cancel button's flag on to the probes.
    QTimer m_cancelPoll;
};
