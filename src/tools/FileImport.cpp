#include "tools/FileImport.h"

#include "codecsetup/setCodecWindows.h"
#include "core/ApplicationLog.h"
#include "core/AtomicFile.h"
#include "core/FFmpegCapabilities.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "core/UnattendedRun.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/MediaInfoImport.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/SettingsWindows.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/Properties.h"
#include "platform/Notifications.h"
#include "platform/Paths.h"
#include "platform/RecentItems.h"
#include "platform/ShellWords.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "presets/PresetReading.h"
#include "tools/Functions_Import.h"
#include "tools/WindowSubtitlesWizard.h"
#include "tools/WindowWizzard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/stat.h>

namespace {

// The endings of side files, letter case ignored.
const char* const kSideFileEndings[] = { ".ass", ".mks", ".srt", ".sup", ".rar", ".zip", ".sub", ".bup", ".ifo",
    ".idx", ".txt", ".json", ".db" };

bool isPresetFile(const FileRef& file) { return file.name().endsWith(QStringLiteral(".prf"), Qt::CaseInsensitive); }

// A file that exists and is neither a regular file nor a folder.
bool isSpecialFile(const FileRef& file)
{
    struct stat status {};
    return ::stat(QFile::encodeName(file.path()).constData(), &status) == 0 && !S_ISREG(status.st_mode)
        && !S_ISDIR(status.st_mode);
}

MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

template <class Window> void hideIfMade()
{
    if (FormWindow::hasInstance<Window>())
        FormWindow::instance<Window>().hide();
}

void setPassThru(QString& codec, bool passThru, const QString& otherwise)
{
    if (passThru)
        codec = QStringLiteral("PassThru");
    else if (TextRules::equals(codec, u"PassThru"))
        codec = otherwise;
}

} // namespace

FileImport& FileImport::shared()
{
    static FileImport* import = new FileImport();
    return *import;
}

FileImport::FileImport()
{
    // One probe per core, but where there are more than two, one core is
    // left for the window: with every core starting and ending probes, the
    // main thread got its turn late and the window stalled.
    const int cores = std::max(1, QThread::idealThreadCount());
    m_pool.setMaxThreadCount(cores > 2 ? cores - 1 : cores);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &FileImport::scheduleStep);
    connect(&m_capabilitiesWatcher, &QFutureWatcherBase::finished, this, &FileImport::scheduleStep);
    m_cancelPoll.setInterval(50);
    connect(&m_cancelPoll, &QTimer::timeout, this, [this] {
        if (Properties::cancelImportingFiles && m_cancelled)
            m_cancelled->store(true);
    });
    DropTimer.setChangeHandler([this] {
        Properties::bestanden = m_dropped;
        m_dropped.clear();
        if (Properties::bestanden.isEmpty())
            mainWindow().updateStatusDisplay();
        Functions::ProcesDroppedFiles();
    });
    HighlightTimer.setChangeHandler([] { mainWindow().highlightRow(); });
}

void FileImport::stopWorkers()
{
    // The probes not yet begun end at once; the run stops at its next step.
    if (m_active) {
        Properties::cancelImportingFiles = true;
        m_cancelled->store(true);
    }
    m_pool.waitForDone();
}

bool FileImport::isSideFile(const FileRef& file)
{
    const QString name = file.name();
    if (name.contains(QStringLiteral(".DS_Store"), Qt::CaseInsensitive))
        return true;
    for (const char* ending : kSideFileEndings) {
        if (name.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

FileImport::Request FileImport::requestFromProperties()
{
    Request r;
    r.files = Properties::bestanden;
    r.selection = NewBatchItem::PresetSelection::current();
    r.fromDroplet = Properties::addFromDroplet;
    r.fromWatchFolder = Properties::addFromWatchFolder;
    r.startAfterDroplet = Properties::startEncodingAfterDroplet;
    r.startAfterDropzone = Properties::startEncodingAfterDropzone;
    r.outputFolder = Properties::DropletOutputPath;
    Properties::addFromDroplet = false;
    Properties::addFromWatchFolder = false;
    Properties::startEncodingAfterDroplet = false;
    Properties::startEncodingAfterDropzone = false;
    Properties::DropletOutputPath = FileRef();
    return r;
}

void FileImport::start(const Request& request)
{
    if (m_active) {
        m_waiting.append(request);
        return;
    }
    beginRun(request);
}

void FileImport::addDroppedFiles(const QList<FileRef>& files)
{
    m_dropped += files;
    // Every drop restarts the wait, so drops close together make one run.
    DropTimer.setRunMode(TimerMode::Single);
}

void FileImport::beginRun(const Request& request)
{
    m_active = true;
    m_request = request;
    m_entries.clear();
    m_index = 0;
    m_presetCopied = false;
    m_unreadable.clear();
    m_presetFailures.clear();
    m_refused.clear();
    m_added.clear();
    m_cancelled = std::make_shared<std::atomic_bool>(false);

    Properties::PassthruForAllNextItems = 0;
    Properties::doAudioPassThru = false;
    Properties::doVideoPassThru = false;
    Properties::doforAllFiles = false;
    Properties::cancelImportingFiles = false;
    Properties::isImportingFiles = true;

    // The selected item's settings become those of every item this run adds;
    // not while a settings window edits it (a droplet or watch folder brings
    // files of its own then).
    const Integer selected = Properties::selectedBatch;
    if (selected >= 0 && selected < Properties::batchList.size() && !SettingsWindows::anyShown())
        Functions::cloneBatchListtoDefaultObject(*Properties::batchList.at(selected));

    MainWindowForm& main = mainWindow();
    main.ImportProgressBar.setVisible(true);
    main.ImportProgressBar.setEnabled(true);
    main.PushButtonCancelImport.setVisible(request.files.size() >= 2);

    // The capability flags of the program in use: its kept answers, or a
    // probe on a worker that the first item waits for (the event loop runs
    // meanwhile, so later starts and drops are served).
    const bool haveFFmpeg = !Properties::FFmpegPath.isAbsent();
    m_capabilitiesPending = false;
    if (haveFFmpeg && QFileInfo::exists(Properties::FFmpegPath.path())) {
        const QString program = Properties::FFmpegPath.path();
        m_capabilities = FFmpegCapabilities::probeInBackground(program, &m_pool);
        if (m_capabilities.isFinished())
            FFmpegCapabilities::apply(m_capabilities.result());
        else
            m_capabilitiesPending = true;
    }
    // A preset that is not there refuses the request before any probe; one
    // that comes with the request is looked for once it has been copied.
    const bool bringsPresets = std::any_of(request.files.begin(), request.files.end(), isPresetFile);
    const bool refused = !bringsPresets && presetMissing();


    // The probes start at once, on the workers; the items follow in order.
    const NewBatchItem::ProbeSettings settings = NewBatchItem::currentProbeSettings();
    for (const FileRef& file : request.files) {
        Entry entry;
        entry.file = file;
        if (refused) {
            entry.kind = EntryKind::Side;
            if (!isSideFile(file))
                m_refused.append(file);
        } else if (isSideFile(file)) {
            entry.kind = EntryKind::Side;
        } else if (isSpecialFile(file)) {
            // A FIFO, socket or device: reading it can wait for ever.
            entry.kind = EntryKind::Side;
            ApplicationLog::addEntry(QStringLiteral("Not imported (not a regular file) : ") + file.path());
        } else if (isPresetFile(file)) {
            entry.kind = EntryKind::Preset;
        } else if (haveFFmpeg) {
            const auto cancelled = m_cancelled;
            const QString path = file.path();
            entry.probe = QtConcurrent::run(&m_pool, [settings, path, cancelled] {
                if (cancelled->load())
                    return NewBatchItem::SourceProbe();
                return NewBatchItem::probeSource(settings, path, cancelled.get());
            });
        }
        m_entries.append(entry);
    }
    // Cancel ends the probes that run: the step may be waiting for one.
    m_cancelPoll.start();
    scheduleStep();
}

void FileImport::scheduleStep()
{
    // Between two files the event loop runs: redraws, timers and the cancel
    // button are served.
    if (m_stepPending)
        return;
    m_stepPending = true;
    QTimer::singleShot(0, this, [this] {
        m_stepPending = false;
        step();
    });
}

void FileImport::step()
{
    // A modal question inside a file lets the event loop run; the file after
    // it waits until the question is answered.
    if (!m_active || m_inStep)
        return;
    m_inStep = true;
    const auto leave = qScopeGuard([this] { m_inStep = false; });

    while (m_index < m_entries.size()) {
        if (Properties::cancelImportingFiles) {
            m_cancelled->store(true);
            break;
        }
        const Entry& entry = m_entries.at(m_index);
        if (entry.kind == EntryKind::Media && m_capabilitiesPending) {
            if (!m_capabilities.isFinished()) {
                m_capabilitiesWatcher.setFuture(m_capabilities);
                return;
            }
            m_capabilitiesPending = false;
            FFmpegCapabilities::apply(m_capabilities.result());
        }
        if (entry.kind == EntryKind::Side) {
            ++m_index;
            continue;
        }
        if (entry.kind == EntryKind::Preset) {
            copyPreset(entry.file);
            ++m_index;
            continue;
        }
        mainWindow().filecountLabel.setText(
            QStringLiteral("Scanning file .. %1/%2").arg(m_index + 1).arg(m_entries.size()));
        if (Properties::FFmpegPath.isAbsent()) {
            // Without ffmpeg, the mediainfo tool reads the first file alone.
            MediaInfoImport::ReadMediaFile1(ShellWords::escape(entry.file.path()), false);
            m_index = int(m_entries.size());
            break;
        }
        if (!entry.probe.isFinished()) {
            m_watcher.setFuture(entry.probe);
            return;
        }
        if (waitsForIntroduction(entry.file))
            return;
        const Entry current = entry;
        ++m_index;
        handleProbedFile(current);
        if (m_index < m_entries.size()) {
            scheduleStep();
            return;
        }
    }
    finishRun();
}

void FileImport::copyPreset(const FileRef& file)
{
    // It replaces a preset of that name whole: the copy is written beside it
    // and takes its place only when complete, so a full disk or an
    // unreadable file leaves the user's preset as it was.
    const QString target = Paths::applicationDataFolder() + u'/' + file.name();
    if (QFileInfo(file.path()).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) {
        m_presetCopied = true;
        return;
    }
    QString error;
    QFile source(file.path());
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
    } else if (source.size() > PresetReading::kMaxPresetBytes) {
        error = PresetReading::tooLargeMessage(file.name());
    } else {
        const QByteArray bytes = source.readAll();
        if (source.error() != QFileDevice::NoError)
            error = source.errorString();
        else if (QDir().mkpath(Paths::applicationDataFolder()))
            AtomicFile::write(target, bytes, &error);
        else
            error = QStringLiteral("The folder %1 cannot be made.").arg(Paths::applicationDataFolder());
    }
    if (error.isEmpty()) {
        m_presetCopied = true;
        return;
    }
    m_presetFailures << file.name() + QStringLiteral(": ") + error;
    ApplicationLog::addEntry(QStringLiteral("Preset not copied : ") + file.path(), error + u'\n');
}

void FileImport::handleProbedFile(const Entry& entry)
{
    const NewBatchItem::SourceProbe probe = entry.probe.result();
    const MediaProbe::ProbeReading reading
        = MediaProbe::readProbeReport(probe.report, Preferences::shared().PrefShowExtendendInfo);
    if (!reading.readable()) {
        // Named in the log now and in one notice at the end of the run: an
        // import never waits on a question about one file.
        m_unreadable.append(entry.file);
        ApplicationLog::addEntry(QStringLiteral("File could not be read : ") + entry.file.path());
        return;
    }
    if (presetMissing()) {
        m_refused.append(entry.file);
        return;
    }

    const FileRef destination = m_request.outputFolder.isAbsent() ? Properties::OutputPath : m_request.outputFolder;
    const BatchItem item = NewBatchItem::makeItem(
        entry.file, reading, probe.sizeBytes, probe.mediaInfoLines, m_request.selection, destination);

    // The preset loader works on the selected item: the new one is selected
    // while it gets its settings, and an open settings window gets its own
    // item back afterwards.
    const BatchItem edited = Functions::selectedItem();
    const Integer editedIndex = Properties::selectedBatch;
    auto* terminal = new TerminalWindow();
    terminal->hide();
    item->newTerminalWindows = ObjectRef::adopt(terminal);
    Properties::batchList.append(item);
    m_added.append(item);
    Functions::removeChapterTempFile(Properties::batchList.size() - 1);
    if (!applyPresetAndDefaults(*item)) {
        // A preset that cannot be read would leave the item without codecs.
        Properties::batchList.removeLast();
        m_added.removeLast();
        Properties::selectedBatch = editedIndex;
        m_refused.append(entry.file);
        return;
    }
    addSidecarSubtitle(*item);
    if (edited && SettingsWindows::anyShown())
        Properties::selectedBatch = Properties::batchList.indexOf(edited);

    RecentItems::addToRecentMenu(entry.file.path());
    ApplicationLog::addEntry(QStringLiteral("Added source file : ") + item->sourcePath.path());
    emit itemAdded(Properties::batchList.indexOf(item));
}

bool FileImport::templateApplies() const
{
    // A watch folder and a droplet name the preset their files get: the
    // selected item's settings would replace it.
    return !m_request.fromWatchFolder && !m_request.fromDroplet && Properties::DefaultBatchSettings;
}

bool FileImport::presetMissing() const
{
    const NewBatchItem::PresetSelection& selection = m_request.selection;
    return !templateApplies() && Functions::findPresetFile(selection.presetName, selection.loadMethod).isEmpty();
}

bool FileImport::applyPresetAndDefaults(batchObject& item)
{
    // The preset loader writes into the selected item.
    Properties::selectedBatch = Properties::batchList.size() - 1;
    Properties::dontChange = false;
    const bool loaded = Functions::UserPresets_Load(item.EncodePresetName, item.EncodePresetLoadMethode);
    if (templateApplies())
        Functions::cloneDefaulttoBatchObject(item);
    else if (!loaded)
        return false;
    item.EncodeTrimming = false;

    const Preferences& prefs = Preferences::shared();
    // Unattended imports (droplets, watch folders, drop zones that start on
    // their own, command-line requests) never wait for the wizard.
    const bool ordinaryImport = !prefs.PrefEnableWatchFolder && !m_request.fromDroplet && !m_request.fromWatchFolder
        && !m_request.startAfterDropzone && !UnattendedRun::active();
    if (ordinaryImport && mainWindow().shown() && prefs.PrefShowPassthruWizard) {
        if (!Properties::doforAllFiles) {
            FormWindow::instance<WindowWizzard>().InitialiseWizard(true);
        } else {
            // "Apply to all": the first answer of the run, without the wizard.
            if (!item.EncodeAudioStreamsObjects.empty())
                setPassThru(item.EncodeAudioStreamsObjects.front()->codec, Properties::doAudioPassThru,
                    Properties::defaultAudioCodec);
            if (!item.EncodeVideoStreamsObjects.empty())
                setPassThru(item.EncodeVideoStreamsObjects.front()->codec, Properties::doVideoPassThru,
                    Properties::defaultVideoCodec);
        }
    }
    if (ordinaryImport && !item.VideoRotateMetadata.isEmpty() && prefs.PrefEditMessageMetadataRotate
        && !item.EncodeGeneralObject.empty())
        item.EncodeGeneralObject.front()->EncodeOption_MetadataRotate = true;
    return true;
}

namespace {

// The subtitle file beside a source with its name: the .srt, else the .ass.
FileRef sidecarOf(const FileRef& source)
{
    const QFileInfo info(source.path());
    const QString base = info.dir().filePath(info.completeBaseName());
    for (const QString& extension : { QStringLiteral(".srt"), QStringLiteral(".ass") }) {
        if (QFileInfo(base + extension).isFile())
            return FileRef(base + extension);
    }
    return {};
}

} // namespace

bool FileImport::waitsForIntroduction(const FileRef& file)
{
    if (!FormWindow::hasInstance<WindowIntroduction>())
        return false;
    WindowIntroduction& introduction = FormWindow::instance<WindowIntroduction>();
    if (!introduction.shown() || Preferences::shared().PrefSubsAutoAdding != 1 || sidecarOf(file).isAbsent())
        return false;
    if (m_introductionObserver == 0) {
        m_introductionObserver = introduction.addObserver([this, &introduction](FormWindowChange change) {
            if (change == FormWindowChange::Destroyed) {
                m_introductionObserver = 0;
                scheduleStep();
                return;
            }
            if (change != FormWindowChange::Shown || introduction.shown())
                return;
            introduction.removeObserver(std::exchange(m_introductionObserver, 0));
            scheduleStep();
        });
    }
    return true;
}

void FileImport::addSidecarSubtitle(batchObject& item)
{
    const auto row = [] { return Preferences::shared().PrefSubsAutoAdding; };
    if (row() < 1)
        return;
    const FileRef sidecar = sidecarOf(item.sourcePath);
    if (sidecar.isAbsent())
        return;

    if (row() == 1) {
        WindowSubtitlesWizard& dialog = FormWindow::instance<WindowSubtitlesWizard>();
        Properties::AddAsHardSubtitle = false;
        Properties::AddAsSoftSubtitle = false;
        dialog.LabelDescription.setText(QStringLiteral("Associated subtitle file found.\n"
                                                       "Do you want to use this as Hardburning subtitles or Soft "
                                                       "Subtitles?"));
        dialog.PushButtonAudioPassthru.setEnabled(true);
        dialog.ShowModal();
    }
    if (row() == 2) {
        Properties::AddAsSoftSubtitle = true;
        Properties::AddAsHardSubtitle = false;
    }
    if (row() == 3) {
        Properties::AddAsSoftSubtitle = false;
        Properties::AddAsHardSubtitle = true;
    }
    // The sidecar subtitle replaces the subtitles the preset or template gave.
    const auto replaceSubtitles = [&item] {
        std::erase_if(item.EncodeSubtitleObjects, [](const std::shared_ptr<SubtitleObject>& s) {
            return TextRules::equals(s->Type, u"Hard") || TextRules::equals(s->Type, u"Soft");
        });
    };
    if (Properties::AddAsHardSubtitle) {
        replaceSubtitles();
        Functions::addHardSubtitle(item, sidecar);
    }
    if (Properties::AddAsSoftSubtitle) {
        replaceSubtitles();
        Functions::addSoftSubtitle(item, sidecar);
    }
    // "Ignore" leaves this item without the sidecar; the run goes on.
}

void FileImport::finishRun()
{
    m_cancelPoll.stop();
    m_watcher.setFuture(QFuture<NewBatchItem::SourceProbe>());
    m_capabilitiesWatcher.setFuture(QFuture<FFmpegCapabilities::Capabilities>());
    m_capabilitiesPending = false;
    MainWindowForm& main = mainWindow();
    Properties::isImportingFiles = false;
    main.ImportProgressBar.setVisible(false);
    main.ImportProgressBar.setEnabled(false);
    main.PushButtonCancelImport.setVisible(false);

    if (!m_presetFailures.isEmpty())
        DialogService::message(QStringLiteral("These presets could not be copied; the presets of the same name are "
                                              "kept as they were:\n\n")
            + std::exchange(m_presetFailures, {}).join(u'\n'));
    if (m_presetCopied)
        DialogService::message(
            QStringLiteral("Found Kivoset .prf files !\n\nThe presets files are copied to "
                           "../Application Support/Kivoset/ folder and are now available in the preset menu."));

    if (!Properties::batchList.isEmpty()) {
        // The last item added becomes the selected one, unless a settings
        // window is open on an item: it keeps its item and its values.
        const bool keepSelection = SettingsWindows::anyShown() && Functions::selectedItem();
        if (!keepSelection)
            Properties::selectedBatch = Properties::batchList.size() - 1;
        Properties::PassthruForAllNextItems = 0;
        {
            DontChangeGuard guard(true);
            if (!keepSelection) {
                // A window never made is not shown; making it only to hide
                // it kept the main thread busy at the end of the run.
                hideIfMade<WindowFilterSettings>();
                hideIfMade<WindowAdvancedSettings>();
                const batchObject& selected = *Properties::batchList.last();
                if (!selected.EncodeVideoStreamsObjects.empty())
                    setCodecWindows::setWindow(selected.EncodeContainer, 1);
                else
                    setCodecWindows::setWindowAudioOnly(selected.EncodeContainer);
            }
            main.populateBatchListbox();
        }
        Properties::dontChange = false;
        main.NSTableViewThick.setSelectedRowIndex(int(Properties::selectedBatch));
        main.ClickedRow = Properties::selectedBatch;
        main.populateSettingsListbox();

        const bool haveFFmpeg = !Properties::FFmpegPath.isAbsent();
        if (main.NSTableViewThick.rowCount() >= 1) {
            const int page = main.PagePanelMainWindow.panelIndex();
            if (page == 1) {
                main.FadeAndChangePanel(0);
                if (haveFFmpeg)
                    main.ToolbarFadeIn(0, true);
                else
                    main.PagePanelRight.setPanelIndex(3);
            } else if (page == 4) {
                main.PagePanelRight.setPanelIndex(haveFFmpeg ? 0 : 3);
            } else {
                main.PagePanelRight.setPanelIndex(haveFFmpeg ? 1 : 3);
            }
        }
        HighlightTimer.setRunMode(TimerMode::Single);

        // Auto start: only the items this run added, and no still images.
        const bool autoStart = Preferences::shared().PrefStartEncodingAfterAddingFiles || m_request.startAfterDroplet
            || m_request.startAfterDropzone || m_request.startAfterWatchFolder;
        // A watch folder's items start without the command-line editor and
        // the name question: nobody is there to answer them.
        Preferences& prefs = Preferences::shared();
        const bool editLine = prefs.PrefEditCommandLine;
        const bool askName = prefs.PrefAskForFileName;
        const bool showEditing = Properties::showCommandlineEditing;
        if (m_request.fromWatchFolder) {
            prefs.PrefEditCommandLine = false;
            prefs.PrefAskForFileName = false;
            Properties::showCommandlineEditing = false;
        }
        if (autoStart && haveFFmpeg) {
            for (const BatchItem& item : m_added) {
                const qsizetype index = Properties::batchList.indexOf(item);
                if (index < 0 || item->IsConverted || Functions::IsImageFile(item->sourcePath))
                    continue;
                if (!item->isConverting() && item->currentStatus() == batchObject::kStatusIdle)
                    EncodeFunctions::startEncoding(index);
            }
        }
        if (m_request.fromWatchFolder) {
            prefs.PrefEditCommandLine = editLine;
            prefs.PrefAskForFileName = askName;
            Properties::showCommandlineEditing = showEditing;
        }
    }
    main.updateStatusDisplay();

    m_lastRunItems = m_added;
    m_added.clear();
    m_entries.clear();
    QStringList notices;
    if (!m_refused.isEmpty()) {
        const QString refusal = missingPresetMessage(m_request.selection.presetName);
        QStringList paths;
        for (const FileRef& file : std::exchange(m_refused, {}))
            paths << file.path();
        ApplicationLog::addEntry(refusal, QStringLiteral("Files not imported :\n") + paths.join(u'\n') + u'\n');
        notices << refusal;
        if (UnattendedRun::active()) {
            for (const QString& path : paths)
                UnattendedRun::noteFailure(path, refusal);
        }
    }
    if (const QString unreadable = unreadableFilesNotice(m_unreadable); !unreadable.isEmpty())
        notices << unreadable;
    if (UnattendedRun::active()) {
        for (const FileRef& file : m_unreadable)
            UnattendedRun::noteFailure(file.path(), QStringLiteral("The file could not be read."));
        // The end of the unattended run names them all at once.
        notices.clear();
    }
    const QString notice = notices.join(QStringLiteral("\n\n"));
    m_unreadable.clear();
    const bool userAtTheWindow = main.shown() && !m_request.fromWatchFolder;
    if (m_waiting.isEmpty()) {
        m_active = false;
    } else {
        // The next request keeps the import busy, so nothing overtakes it.
        const Request next = m_waiting.takeFirst();
        QTimer::singleShot(0, this, [this, next] { beginRun(next); });
    }
    emit runFinished();
    // Last, once the run's items are listed and started: a user at the
    // window reads it there; a hidden window or a watch folder, where nobody
    // may answer, gets a desktop notification and goes on.
    if (!notice.isEmpty()) {
        if (userAtTheWindow)
            DialogService::message(notice);
        else
            Notifications::instance().post(QStringLiteral("Kivoset"), notice);
    }
}
QString FileImport::missingPresetMessage(const QString& presetName)
{
    return QStringLiteral("The preset \"%1\" is not installed.").arg(presetName);
}


QString FileImport::unreadableFilesNotice(const QList<FileRef>& files)
{
    if (files.isEmpty())
        return {};
    QStringList names;
    for (const FileRef& file : files)
        names << file.name();
    return (files.size() == 1 ? QStringLiteral("1 file could not be read: ")
                              : QStringLiteral("%1 files could not be read: ").arg(files.size()))
        + names.join(QStringLiteral(", "));
}
