// The speed goals of the editors' timeline, on a ten-minute 1080p H.264 clip:
// the 12-slot thumbnail strip is filled within 2 s (wall time of one
// iteration), and moving the strip's range (scrolling) never keeps the main
// thread busy over 20 ms (counter "longest_main_thread_ms"). The trimming
// window's still has its own (TrimmingStillBenchmark).

#include "EditorMediaClip.h"

#include "forms/kit/ContainerSlider.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kFrames = 600 * 25;

// Runs the event loop until `done` or `limitMs`; the longest stretch the
// main thread spent in one event is added to `longestMs`.
bool runUntil(const std::function<bool()>& done, int limitMs, double* longestMs = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QElapsedTimer step;
        step.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (longestMs)
            *longestMs = std::max(*longestMs, step.nsecsElapsed() / 1e6);
        QThread::usleep(200);
    }
    return done();
}

void BM_TwelveSlotStripOfATenMinute1080pClip(benchmark::State& state)
{
    const QString clip = EditorMediaClip::tenMinutes1080p();
    if (clip.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
    double longest = 0;
    for (auto _ : state) {
        ContainerSlider slider;
        slider.Initiate(ShellWords::escape(clip), kFrames, 25, 0, 0, false);
        slider.ClearCache();
        slider.GenerateThumbnailsForRange(0, kFrames, true);
        if (!runUntil([&] { return slider.thumbnailsGenerated(); }, 60000, &longest)) {
            state.SkipWithError("the strip was not filled within a minute");
            return;
        }
        state.PauseTiming();
        // Scrolling: the range moves on by a quarter of its width, ten times,
        // each new strip asked for while the last one is still coming.
        double first = 0;
        for (int step = 0; step < 10; ++step) {
            first += kFrames / 40.0;
            slider.GenerateThumbnailsForRange(first, first + kFrames / 10.0, false);
            runUntil([] { return false; }, 150, &longest);
        }
        slider.CancelThumbnailGeneration();
        runUntil([&] { return slider.runningProcessGroups().isEmpty(); }, 10000);
        state.ResumeTiming();
    }
    state.counters["longest_main_thread_ms"] = longest;
}
BENCHMARK(BM_TwelveSlotStripOfATenMinute1080pClip)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
