// The runner thread: taking the job over, the start-up, the dispatch to the
// kind of run, and the one published outcome.

#include "encode/runner/FFmpegEngine.h"

#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/AdvancedObject.h"
#include "model/Properties.h"
#include "platform/OutsidePlayers.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/WorkerThreads.h"
#include "platform/ShellWords.h"

FFmpegEngine::FFmpegEngine(QObject* parent)
    : QThread(parent)
{
    WorkerThreads::track(this, [this] { Kill(); });
}

FFmpegEngine::~FFmpegEngine()
{
    Kill();
    wait();
}

bool FFmpegEngine::Run()
{
    if (m_started)
        return false;
    m_started = true;
    if (!item && batchNumber >= 0 && batchNumber < Properties::batchList.size())
        item = Properties::batchList.at(batchNumber);
    if (!item) {
        publish(Outcome::Failed);
        return false;
    }

    // Everything the thread needs of the settings and the program state is
    // read here, on the thread that owns them.
    m_job.ffmpegPath = Properties::FFmpegPath.path();
    m_job.fontConfigFolder = EncodeFunctions::fontConfigFolder();
    m_job.presetName = item->EncodePresetName;
    if (!item->EncodeGeneralObject.empty() && item->EncodeGeneralObject.front())
        m_job.passes = item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding;
    m_job.playTime = item->PlayTime;
    m_job.trimming = item->EncodeTrimming;
    m_job.trimmingStart = item->EncodeTrimmingStart;
    m_job.trimmingLength = item->EncodeTrimmingLength;
    m_job.outputFile = item->outputFile.path();
    m_analysis = FFmpegAnalysis::planFor(*item);
    if (Merging || makeISO) {
        for (const BatchItem& each : std::as_const(Properties::batchList))
            m_job.allPlayTimes << (each ? each->PlayTime : Text());
    }
    takeSpecialJob();

    // The job is under way from here on, so a stop pressed before the
    // thread gets going reaches it instead of sending the item back to idle.
    item->withRunLock([](batchObject& b) {
        if (b.status != batchObject::kStatusStopRequested)
            b.status = batchObject::kStatusEncoding;
    });
    start();
    return true;
}

void FFmpegEngine::takeSpecialJob()
{
    const AdvancedObject& advanced = EncodeFunctions::advancedSettings(*item);
    DashJob& dash = m_job.dash;
    dash.create = advanced.EncodeOption_CreateDash;
    dash.manifest = advanced.EncodeOption_CreateDashManifest;
    dash.outputFiles = advanced.EncodeOption_DashOutputFiles;
    dash.minTime = advanced.EncodeOption_DashMinTime;
    dash.separateChunks = advanced.EncodeOption_DashOneFile;
    dash.removeFiles = advanced.EncodeOption_DashRemoveFiles;
    dash.webm = TextRules::contains(item->EncodeContainer, u"WEBM");
    // Named after the source, in the destination folder.
    dash.manifestFile = item->destinationPath.path() + QLatin1Char('/')
        + EncodeFunctions::nameWithoutExtension(item->sourcePath.name()) + QStringLiteral("_manifest.mpd");

    if (preview) {
        m_job.previewJob.file = item->outputPreviewFile.path();
        m_job.previewJob.vlcProgram = OutsidePlayers::programPath(Properties::vlcFolder.path(), u"vlc");
        m_job.previewJob.mpvProgram = OutsidePlayers::programPath(Properties::MPVFolder.path(), u"mpv");
    }

    if (makeISO) {
        DiscJob& disc = m_job.disc;
        for (const BatchItem& each : std::as_const(Properties::batchList))
            disc.sources << (each ? each->sourcePath.path() : QString());
        disc.firstSourceFolder = item->sourcePath.parentPath();
        disc.removeVOBFiles = Properties::removeVOBFiles;
        disc.aspectText = Properties::VOBAspectratio;
        disc.temporaryFolder = Paths::temporaryFolder();
    }
}

void FFmpegEngine::run()
{
    startUp();
    // After a stop in a pass the dispatch still decides: a preview is
    // handed over or ended whatever became of its measurements.
    const Outcome passes = analysisPasses();
    if (passes != Outcome::Failed) {
        publish(dispatch());
        return;
    }
    // A preview in an outside player still ends, so that nobody waits for it.
    if (preview && !PipePreviewPreparation)
        PreviewCode();
    publish(passes);
}

void FFmpegEngine::startUp()
{
    progressmax = 0;
    if (Merging || makeISO) {
        for (const Text& playTime : std::as_const(m_job.allPlayTimes))
            progressmax += TimeToSeconds(playTime);
        Properties::Mergeprogressmax = 100;
    } else {
        progressmax = jobLengthSeconds(m_job.playTime, m_job.trimming, m_job.trimmingStart, m_job.trimmingLength);
    }
    item->withRunLock([](batchObject& b) {
        if (b.status != batchObject::kStatusStopRequested) {
            b.status = batchObject::kStatusEncoding;
            b.StatusText = QStringLiteral("Initialize FFmpeg..");
        }
    });
    blackDetectionSS.clear();
    blackDetectionT.clear();
}

FFmpegEngine::Outcome FFmpegEngine::dispatch()
{
    if (PipePreviewPreparation) {
        if (stopRequested())
            return Outcome::Stopped;
        m_pipePreviewPrepared.store(true, std::memory_order_release);
        return Outcome::Succeeded;
    }
    if (stopRequested() && !preview)
        return Outcome::Stopped;
    if (makeISO)
        return MakeISOCode();
    if (ITM)
        return ITMCode();

    // The DASH line writes every rendition in one run and has no pass lines.
    Outcome outcome = Outcome::Stopped;
    if (!stopRequested())
        outcome = m_job.passes == 0 || m_job.dash.create ? OnePassCode() : MultiPassCode();
    if (outcome == Outcome::Succeeded && m_job.dash.create && m_job.dash.manifest)
        outcome = createDashManifest();
    // A preview is handed over (or ended) whatever became of its encode.
    if (preview)
        PreviewCode();
    return outcome;
}

void FFmpegEngine::publish(Outcome outcome)
{
    Outcome running = Outcome::Running;
    m_outcome.compare_exchange_strong(running, outcome, std::memory_order_acq_rel);
}

bool FFmpegEngine::stopRequested() const
{
    return m_killRequested.load() || item->currentStatus() == batchObject::kStatusStopRequested;
}

bool FFmpegEngine::beginStep(const std::function<void(batchObject&)>& show)
{
    bool stop = false;
    item->withRunLock([&](batchObject& b) {
        if (m_killRequested || b.status == batchObject::kStatusStopRequested) {
            stop = true;
            return;
        }
        b.status = batchObject::kStatusEncoding;
        show(b);
    });
    return !stop;
}

QString FFmpegEngine::commandHeader(const QString& arguments) const
{
    return ShellWords::escape(m_job.ffmpegPath) + QLatin1Char(' ') + arguments + QStringLiteral("\n\n");
}

void FFmpegEngine::Kill()
{
    m_killRequested = true;
    QuitFFmpegPID();
}

void FFmpegEngine::Pause()
{
    QMutexLocker lock(&m_processLock);
    m_paused = true;
    if (m_process)
        m_process->pause();
}

void FFmpegEngine::Resume()
{
    QMutexLocker lock(&m_processLock);
    m_paused = false;
    if (m_process)
        m_process->resume();
}

QString FFmpegEngine::FFmpegPID() const
{
    QMutexLocker lock(&m_processLock);
    return m_pid;
}

QString FFmpegEngine::getFFmpegPID() const
{
    QMutexLocker lock(&m_processLock);
    return m_process && m_process->isRunning() ? m_pid : QString();
}
