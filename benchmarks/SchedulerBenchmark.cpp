// A finished job makes room at once: eight one-second clips encoded through
// the real batch scheduler with a job limit of 1, against the same ffmpeg
// lines run one after another by argv. The goal is a per-job overhead of the
// scheduler of at most 2 % of the plain runs.

#include "core/Preferences.h"
#include "encode/batch/MainEngine.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Command.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

constexpr int kJobCount = 8;

// The timers and the runners' signals need an event loop.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "kivoset_benchmarks";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
}

QString ffmpegProgram() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }

struct Job {
    QString source;
    QString output;
    QString line; // after the program path, as an item stores it
};

const QList<Job>& jobs()
{
    static const QList<Job> made = [] {
        QList<Job> list;
        const QString folder = TestSupport::scratchDir() + QStringLiteral("/scheduler-benchmark");
        QDir().mkpath(folder);
        for (int i = 0; i < kJobCount; ++i) {
            Job job;
            job.source = MediaClips::numberedClip(i);
            job.output = folder + QStringLiteral("/out%1.mkv").arg(i);
            job.line = QStringLiteral("-y -i ") + ShellWords::escape(job.source)
                + QStringLiteral(" -c:v mpeg4 -c:a aac ") + ShellWords::escape(job.output);
            list << job;
        }
        return list;
    }();
    return made;
}

bool haveJobs()
{
    if (ffmpegProgram().isEmpty())
        return false;
    return std::none_of(jobs().begin(), jobs().end(), [](const Job& job) { return job.source.isEmpty(); });
}

void BM_EightClipsRunByArgv(benchmark::State& state)
{
    ensureApplication();
    if (!haveJobs()) {
        state.SkipWithError("ffmpeg or the clips are missing");
        return;
    }
    for (auto _ : state) {
        for (const Job& job : jobs()) {
            Command command;
            command.program = ffmpegProgram();
            command.arguments = job.line;
            Process process;
            process.start(command, Process::Output::Merged, Process::Input::None);
            while (process.isRunning()) {
                process.readOutput();
                process.waitForFinished(1000);
            }
            benchmark::DoNotOptimize(process.readOutput());
        }
    }
    state.SetItemsProcessed(state.iterations() * kJobCount);
}
BENCHMARK(BM_EightClipsRunByArgv)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EightClipsThroughTheScheduler(benchmark::State& state)
{
    ensureApplication();
    if (!haveJobs()) {
        state.SkipWithError("ffmpeg or the clips are missing");
        return;
    }
    Properties::resetToProgramStart();
    Preferences::shared() = Preferences();
    Preferences::shared().PrefMaxBatchThreads = 0; // one job at a time
    Properties::FFmpegPath = FileRef(ffmpegProgram());
    MainEngine::installBatchScheduler();
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();

    for (auto _ : state) {
        state.PauseTiming();
        Properties::batchList.clear();
        for (const Job& job : jobs()) {
            auto item = std::make_shared<batchObject>();
            item->sourcePath = FileRef(job.source);
            item->outputFile = FileRef(job.output);
            item->PlayTime = QStringLiteral("00:00:01.00");
            item->encode_FFmpegCommandLine = job.line;
            item->status = batchObject::kStatusQueued;
            Properties::batchList << item;
        }
        state.ResumeTiming();

        // As a start does: the scheduler's next tick 10 ms ahead.
        window.BatchHandlerTimer.setPeriod(10);
        window.BatchHandlerTimer.setRunMode(TimerMode::Multiple);
        const auto allDone = [] {
            return std::all_of(Properties::batchList.cbegin(), Properties::batchList.cend(),
                [](const BatchItem& item) { return item->runSnapshot().IsConverted && item->Engine.isAbsent(); });
        };
        QElapsedTimer limit;
        limit.start();
        while (!allDone() && limit.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!allDone()) {
            state.SkipWithError("the jobs did not finish");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kJobCount);
    Properties::batchList.clear();
    FormWindow::destroyAllInstances();
    Properties::resetToProgramStart();
}
BENCHMARK(BM_EightClipsThroughTheScheduler)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
