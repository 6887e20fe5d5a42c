// The import of 100 one-second clips (probes on worker threads, items made
// in order on the main thread), against a sequential shell loop of
// "ffmpeg -hide_banner -i" over the same files. The compass figure is the
// counter "ratio": the import's time over the loop's (goal: at most 0.5).

#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

constexpr int kClipCount = 100;

const QStringList& clips()
{
    static const QStringList made = [] {
        QStringList paths;
        for (int i = 0; i < kClipCount; ++i)
            paths << MediaClips::numberedClip(i);
        return paths;
    }();
    return made;
}

// Seconds the plain loop takes: one ffmpeg after the other, in a shell
// that gets the files as its arguments.
double shellLoopSeconds()
{
    static const double seconds = [] {
        QElapsedTimer clock;
        clock.start();
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
            QStringList { QStringLiteral("-c"),
                QStringLiteral("for f in \"$@\"; do ffmpeg -hide_banner -i \"$f\" 2>/dev/null; done"),
                QStringLiteral("loop") }
                + clips());
        shell.waitForFinished(-1);
        return double(clock.nsecsElapsed()) / 1e9;
    }();
    return seconds;
}

void BM_ImportHundredClips(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "kivoset_benchmarks";
    static char* argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || clips().contains(QString())) {
        state.SkipWithError("ffmpeg could not make the clips");
        return;
    }
    const QString folder = TestSupport::testFolder(QStringLiteral("importbench"));
    Paths::setTemporaryRootOverride(folder);
    Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/appdata"));
    Properties::resetToProgramStart();
    Properties::applyStartupValues(FileRef(folder));
    Properties::FFmpegPath = FileRef(ffmpeg);
    const double loop = shellLoopSeconds();

    double importSeconds = 0;
    for (auto _ : state) {
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::bestanden.clear();
        for (const QString& clip : clips())
            Properties::bestanden.append(FileRef(clip));
        QEventLoop wait;
        const auto connection
            = QObject::connect(&FileImport::shared(), &FileImport::runFinished, &wait, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        Functions::ProcesDroppedFiles();
        wait.exec();
        importSeconds += double(clock.nsecsElapsed()) / 1e9;
        QObject::disconnect(connection);
        if (Properties::batchList.size() != kClipCount)
            state.SkipWithError("not every clip became an item");
    }
    state.SetItemsProcessed(state.iterations() * kClipCount);
    state.counters["shellLoopSeconds"] = loop;
    state.counters["ratio"] = importSeconds / double(state.iterations()) / loop;
    Properties::resetToProgramStart();
    Paths::setTemporaryRootOverride(QString());
    Paths::setApplicationDataFolderOverride(QString());
}
BENCHMARK(BM_ImportHundredClips)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
