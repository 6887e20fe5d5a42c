#include "tools/OpenDocuments.h"

#include "core/ApplicationLog.h"
#include "core/DropletRequest.h"
#include "core/Functions.h"
#include "core/PresetEntryTable.h"
#include "core/TextRules.h"
#include "core/UnattendedRun.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsWindows.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace OpenDocuments {

namespace {

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    bool g_quitWhenDone = false;
    bool g_watchInstalled = false;

    // A hidden-window droplet: once its run is over the program either quits
    // when nothing is left to convert, or shows its window again when the run
    // started nothing, so it never stays hidden and idle.
    Timer& quitWatch()
    {
        static Timer timer(nullptr, QStringLiteral("DropletQuitWatch"), 1000);
        return timer;
    }

    void watchHiddenRun()
    {
        if (g_watchInstalled)
            return;
        g_watchInstalled = true;
        quitWatch().setChangeHandler([] {
            if (!g_quitWhenDone || FileImport::shared().isRunning() || Functions::checkIfEncodingANDCue()
                || !Properties::globalFolderItem.isEmpty())
                return;
            quitWatch().setRunMode(TimerMode::Off);
            g_quitWhenDone = false;
            // The log, the notification and the exit status tell what failed.
            UnattendedRun::finish();
            mainWindow().Close();
        });
        QObject::connect(&FileImport::shared(), &FileImport::runFinished, [] {
            if (!g_quitWhenDone || FileImport::shared().isRunning())
                return;
            // Items that wait for the user (no auto start, or pictures)
            // bring the window back; otherwise the program ends once the
            // work is done, also when everything was refused.
            const QList<BatchItem> items = FileImport::shared().lastRunItems();
            bool working = Functions::checkIfEncodingANDCue();
            for (const BatchItem& item : items)
                working = working || item->currentStatus() != batchObject::kStatusIdle || item->isConverting();
            if (!working && !items.isEmpty()) {
                if (FileImport::shared().lastRunStartsItems()) {
                    // Items that were to start and did not: nobody is there
                    // to start them.
                    for (const BatchItem& item : items) {
                        const batchObject::RunSnapshot run = item->runSnapshot();
                        if (!run.IsConverted)
                            UnattendedRun::noteFailure(item->sourcePath.path(),
                                run.StatusText.isEmpty() ? QStringLiteral("The item could not be started.")
                                                         : run.StatusText);
                    }
                    quitWatch().setRunMode(TimerMode::Multiple);
                    return;
                }
                g_quitWhenDone = false;
                UnattendedRun::finish();
                mainWindow().show();
                return;
            }
            quitWatch().setRunMode(TimerMode::Multiple);
        });
    }

    // The droplet requests of the waiting documents (Properties::globalFolderItem),
    // oldest first; a document without one is a plain file.
    QList<DropletRequest::Request>& waitingRequests()
    {
        static QList<DropletRequest::Request> requests;
        return requests;
    }

    // What each document asked for: the oldest waiting request for its path,
    // none for a plain file.
    QList<std::optional<DropletRequest::Request>> requestsOf(const QList<FileRef>& documents)
    {
        QList<DropletRequest::Request> waiting = std::exchange(waitingRequests(), {});
        QList<std::optional<DropletRequest::Request>> requests;
        for (const FileRef& document : documents) {
            const auto found = std::find_if(waiting.begin(), waiting.end(),
                [&document](const DropletRequest::Request& r) { return r.sourcePath == document.path(); });
            if (found == waiting.end()) {
                requests.append(std::nullopt);
            } else {
                requests.append(*found);
                waiting.erase(found);
            }
        }
        return requests;
    }

    // Whether two documents can be imported together: plain files, or
    // droplet requests that ask for the same preset, switches and folder.
    bool askTheSame(
        const std::optional<DropletRequest::Request>& one, const std::optional<DropletRequest::Request>& other)
    {
        if (!one || !other)
            return !one && !other;
        return one->fields == other->fields
            && DropletRequest::outputFolderOf(*one) == DropletRequest::outputFolderOf(*other);
    }

    // Documents of a hidden droplet that are not imported: each is a failure
    // of the unattended run, which ends once nothing else is left to do.
    void refuseDocumentsOfHiddenDroplet(const QList<FileRef>& documents, const QString& reason)
    {
        if (!g_quitWhenDone)
            return;
        for (const FileRef& document : documents)
            UnattendedRun::noteFailure(document.path(), reason);
        quitWatch().setRunMode(TimerMode::Multiple);
    }

    // Makes the droplet's preset (a built-in preset's name or a user preset
    // beside the preferences) the current preset. False, with a log entry,
    // when there is no such preset.
    bool selectDropletPreset(const QString& preset, QString* refusal)
    {
        if (!PresetEntryTable::resolvePresetEntry(preset, refusal)) {
            ApplicationLog::addEntry(QStringLiteral("Droplet preset not found, files not imported : ") + preset);
            return false;
        }
        Properties::CurrentEncodeContainer = Properties::WatchFolderEncodeContainer;
        Properties::CurrentEncodepreset = Properties::WatchFolderEncodepreset;
        Properties::CurrentEncodepresetName = Properties::WatchFolderEncodepresetName;
        Properties::currentEncodeLoadMethode = Properties::WatchFolderEncodeLoadMethode;
        return true;
    }

    void selectPreset(const NewBatchItem::PresetSelection& selection)
    {
        Properties::CurrentEncodeContainer = selection.container;
        Properties::CurrentEncodepreset = selection.preset;
        Properties::CurrentEncodepresetName = selection.presetName;
        Properties::currentEncodeLoadMethode = selection.loadMethod;
    }

    // The files a document stands for: a folder's media files at every depth
    // (as a dropped folder's), else the file itself.
    QList<FileRef> filesOf(const FileRef& document)
    {
        if (QFileInfo(document.path()).isDir())
            return Functions::mediaFilesInFolder(document.path());
        return { document };
    }

    // One import of documents that asked for the same thing: a droplet
    // request's preset, switches and folder, or the current preset.
    void importDocuments(const QList<FileRef>& documents, const std::optional<DropletRequest::Request>& request,
        const NewBatchItem::PresetSelection& plainSelection)
    {
        QList<FileRef> files;
        for (const FileRef& document : documents)
            files += filesOf(document);
        if (request) {
            QString refusal;
            if (!selectDropletPreset(request->fields.preset, &refusal)) {
                refuseDocumentsOfHiddenDroplet(documents, refusal);
                return;
            }
            Properties::addFromDroplet = true;
            Properties::startEncodingAfterDroplet = request->fields.autoStart;
            const QString folder = DropletRequest::outputFolderOf(*request);
            Properties::DropletOutputPath = !folder.isEmpty() && QFileInfo(folder).isDir() ? FileRef(folder) : FileRef();
        } else {
            selectPreset(plainSelection);
        }
        Properties::bestanden = files;
        Functions::ProcesDroppedFiles();
    }

} // namespace

bool quitsWhenDone() { return g_quitWhenDone; }

void reset()
{
    quitWatch().setRunMode(TimerMode::Off);
    g_quitWhenDone = false;
    waitingRequests().clear();
}

Timer& OpenDocumentTimer()
{
    static Timer timer(nullptr, QStringLiteral("OpenDocumentTimer"), 2500);
    return timer;
}

void install()
{
    OpenDocumentTimer().setChangeHandler([] { OpenDocumentTimer_Action(); });
    watchHiddenRun();
}

void Event_OpenDocument(const QString& path)
{
    Properties::defaultSourceFolder = FileRef(QDir::homePath());
    // The documents take no settings from the selected item; an open settings
    // window keeps editing its item all the same.
    if (!SettingsWindows::anyShown())
        Properties::selectedBatch = -1;
    if (path.isEmpty())
        return;
    Properties::globalArguments.clear();
    if (!DropletRequest::isDropletRequest(path)) {
        Properties::globalFolderItem.append(FileRef(path));
    } else {
        const DropletRequest::Request request = DropletRequest::parse(path);
        Properties::globalArguments = request.fields.preset;
        if (request.fields.hideWindow) {
            // The program quits when the work is done; the preference of
            // what to do after finishing stays as the user set it. Nobody
            // watches meanwhile: nothing may wait for an answer.
            mainWindow().hide();
            g_quitWhenDone = true;
            UnattendedRun::begin();
        }
        Properties::globalFolderItem.append(FileRef(request.sourcePath));
        // The request keeps its own preset, switches and folder, whatever
        // the requests that follow it ask for.
        waitingRequests().append(request);
    }
    // Every request starts the wait anew.
    OpenDocumentTimer().setRunMode(TimerMode::Single);
}

void OpenDocumentTimer_Action()
{
    OpenDocumentTimer().setRunMode(TimerMode::Off);
    Properties::bestanden.clear();
    if (Properties::FFmpegPath.isAbsent()) {
        WindowIntroduction& intro = FormWindow::instance<WindowIntroduction>();
        intro.PagePanelIntroduction.setPanelIndex(1);
        if (g_quitWhenDone) {
            refuseDocumentsOfHiddenDroplet(std::exchange(Properties::globalFolderItem, {}),
                QStringLiteral("No ffmpeg program is set up."));
            waitingRequests().clear();
            return;
        }
        intro.show();
        return;
    }
    const QList<FileRef> documents = std::exchange(Properties::globalFolderItem, {});
    const QList<std::optional<DropletRequest::Request>> requests = requestsOf(documents);

    // Documents in a row that asked for the same thing make one import; plain
    // files take the preset that was current before the droplets'.
    const NewBatchItem::PresetSelection plainSelection = NewBatchItem::PresetSelection::current();
    for (qsizetype first = 0; first < documents.size();) {
        qsizetype end = first + 1;
        while (end < documents.size() && askTheSame(requests.at(end), requests.at(first)))
            ++end;
        importDocuments(documents.mid(first, end - first), requests.at(first), plainSelection);
        first = end;
    }
}

} // namespace OpenDocuments
