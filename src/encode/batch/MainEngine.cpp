// The batch engine: starting a job, its poll timer and the end test.

#include "encode/batch/MainEngine.h"

#include "core/OutputsBeingWritten.h"
#include "core/Preferences.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/main/MainWindowForm.h"
#include "forms/kit/ProgressBar.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowMerging.h"
#include "model/Properties.h"

#include <QTimer>

MainEngine::MainEngine() = default;

MainEngine::~MainEngine()
{
    // An engine that goes while its job runs no longer counts for its item,
    // unless the item holds a newer engine by now.
    if (m_running && m_item && m_item->Engine.isAbsent())
        m_item->withRunLock([](batchObject& it) { it.engineRunning = false; });
}

void MainEngine::setRunning(bool running)
{
    m_running = running;
    if (m_item)
        m_item->withRunLock([running](batchObject& it) { it.engineRunning = running; });
}

void MainEngine::releaseItem()
{
    BatchItem item = m_item;
    if (m_running)
        setRunning(false);
    if (item && item->Engine.get() == this)
        item->Engine.reset();
}

namespace {

QTimer* makeRepeatingTimer(QObject* owner, int periodMs)
{
    auto* timer = new QTimer(owner);
    timer->setInterval(periodMs);
    timer->setSingleShot(false);
    return timer;
}

} // namespace

QString MainEngine::withoutFirstBrackets(QString text)
{
    for (const QChar bracket : { u'(', u')' }) {
        if (const qsizetype at = text.indexOf(bracket); at >= 0)
            text.remove(at, 1);
    }
    return text;
}

void MainEngine::showWholeBatchProgress(
    const batchObject::RunSnapshot& run, ProgressBar& bar, Label& elapsed, Label& remaining, Label& size)
{
    bar.setMaximum(int(Properties::Mergeprogressmax.load()));
    bar.setValue(int(run.Encoding_Progress));
    elapsed.setText(run.EncodeElapsedTime);
    remaining.setText(withoutFirstBrackets(run.EncodeRemainingTime));
    size.setText(run.EncodedFileSize);
}

void MainEngine::mirrorShownTerminal()
{
    if (auto* terminal = m_item->newTerminalWindows.as<TerminalWindow>(); terminal && terminal->shown())
        terminal->TerminalScreen.setText(m_item->terminalOutput());
}

void MainEngine::whenRunnerEnded(std::function<void()> next)
{
    // The finished signal, and the check after connecting it, cover a thread
    // that ends in between; `next` runs once.
    auto once = std::make_shared<bool>(false);
    auto goOn = [once, next = std::move(next)] {
        if (*once)
            return;
        *once = true;
        next();
    };
    connect(m_runner.get(), &QThread::finished, this, goOn, Qt::QueuedConnection);
    if (!m_runner->isRunning())
        QTimer::singleShot(0, this, goOn);
}

void MainEngine::Initialize()
{
    if (m_running || batchNumber < 0 || batchNumber >= Properties::batchList.size())
        return;
    m_item = Properties::batchList.at(batchNumber);
    setRunning(true);
    m_outputBefore = fileState(m_item->outputFile);
    // Known to the next start should Kivoset be killed before the job ends.
    if (!preview && !makeISO && !m_item->outputFile.isAbsent()) {
        m_listedOutput = m_item->outputFile.path();
        OutputsBeingWritten::add(m_listedOutput);
    }

    // The poll timer: the first kind that is set decides its action. No
    // starter makes Blu-ray jobs; should one come, the ordinary action ends
    // it, so that every job ends.
    int pollPeriodMs = kPollPeriodMs;
    void (MainEngine::*pollAction)() = &MainEngine::TimerAction;
    if (preview) {
        pollAction = &MainEngine::TimerActionPreview;
    } else if (makeISO) {
        pollAction = &MainEngine::TimerActionMakeISO;
    } else if (!makeBLURAY && ITM) {
        pollAction = &MainEngine::TimerActionITM;
        pollPeriodMs = kPollPeriodImageSequenceMs;
    }
    mTimer = makeRepeatingTimer(this, pollPeriodMs);
    connect(mTimer, &QTimer::timeout, this, pollAction);
    mTimer->start();
    if (!preview) {
        mClockTimer = makeRepeatingTimer(this, kClockPeriodMs);
        connect(mClockTimer, &QTimer::timeout, this, &MainEngine::ClockTimerAction);
        mClockTimer->start();
    }

    // Every job but a preview counts as running until closing step 4.
    if (!preview) {
        ++Properties::BatchThreadCounter;
        m_counted = true;
    }

    m_runner = std::make_unique<FFmpegEngine>();
    FFmpegEngine& runner = *m_runner;
    runner.batchNumber = batchNumber;
    runner.item = m_item;
    runner.job = job;
    runner.previewPlayer = previewPlayer;
    runner.dvdisoFileName = dvdisoFileName;
    runner.DVDPALNTSC = DVDPALNTSC;
    runner.DVDSARForce = DVDSARForce;
    runner.DVDCHAPTERS = DVDChapters;
    runner.AllSourceFiles = AllSourceFiles;
    runner.setObjectName(QStringLiteral("FFmpegEngine %1").arg(batchNumber));
    // The end of the run is taken from the runner's thread at once; the poll
    // timer stays as the fallback and keeps the displays current.
    connect(&runner, &QThread::finished, this, pollAction, Qt::QueuedConnection);
    runner.Run();

    const bool isPreview = preview;
    m_item->withRunLock([isPreview](batchObject& it) {
        it.qValue = 0;
        // A preview leaves the converting mark as it was.
        if (!isPreview)
            it.IsConverting = true;
        it.IsConverted = false;
    });
    if (auto* terminal = m_item->newTerminalWindows.as<TerminalWindow>()) {
        terminal->setTitle(m_item->outputFile.name());
        terminal->TerminalBatchNumber = batchNumber;
    }
    if (!preview)
        FormWindow::instance<MainWindowForm>().SetImageToolbarItem(
            QStringLiteral("Convert"), 0, QStringLiteral("TBstop16"));
}

bool MainEngine::hasRunningEngine(const batchObject& item)
{
    const auto* engine = item.Engine.as<MainEngine>();
    return engine && engine->isRunning();
}

bool MainEngine::stopJob(batchObject& item)
{
    if (item.currentStatus() == batchObject::kStatusEncoding) {
        if (auto* engine = item.Engine.as<MainEngine>(); engine && engine->runner())
            engine->runner()->Resume();
    }
    return item.requestStop();
}

bool MainEngine::waitsForScheduler(const batchObject& item)
{
    return item.currentStatus() == batchObject::kStatusQueued && !hasRunningEngine(item);
}

void MainEngine::TimerAction()
{
    if (m_ended || !m_item)
        return;
    const batchObject::RunSnapshot run = m_item->runSnapshot();

    if (Merging) {
        WindowMerging& merging = FormWindow::instance<WindowMerging>();
        showWholeBatchProgress(
            run, merging.MergeProgressBar, merging.LabelTimeElapsed, merging.LabelTimeLeft, merging.LabelFileSize);
    }

    // A hidden terminal window gets the output when the job ends.
    mirrorShownTerminal();
    if (!m_listedOutput.isEmpty())
        OutputsBeingWritten::refresh(m_listedOutput);

    // The runner publishes one outcome, so an error is never seen as ready.
    // A stop request ends the job at once, also while the runner's thread
    // still runs; the cancel outcome waits for it.
    if (m_runner->hasError())
        errorOutcome();
    else if (m_runner->isReady())
        successOutcome();
    else if (run.status == batchObject::kStatusStopRequested)
        cancelOutcome();
}

qsizetype MainEngine::itemIndex() const { return m_item ? Properties::batchList.indexOf(m_item) : -1; }
