// The speed goals of the editors' timeline and the trimming window, on a
// ten-minute 1080p H.264 clip:
// - the 12-slot thumbnail strip is filled within 2 s (wall time of one
//   iteration), and moving the strip's range (scrolling) never keeps the
//   main thread busy over 20 ms (counter "longest_main_thread_ms");
// - the trimming window's still of a 1080p frame shows within 150 ms of a
//   slider stop (the seek stands before -i); a drag over 50 positions runs
//   one grab at a time, dropping the positions passed meanwhile (counter
//   "grabs_per_50_moves").

#include "EditorMediaClip.h"

#include "forms/kit/ContainerSlider.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "model/Properties.h"
#include "model/batchObject.h"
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

void BM_TrimmingStillAfterASliderStop(benchmark::State& state)
{
    const QString clip = EditorMediaClip::tenMinutes1080p();
    if (clip.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(clip);
    item->VideoFPS = QStringLiteral("25");
    item->PlayTime = QStringLiteral("00:10:00.00");
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    WindowTrimmingNew window;
    window.initiate();
    runUntil([&] { return !window.mPreviewGenerating && !window.mCurrentPreviewImage.isNull(); }, 20000);

    // A drag: fifty positions in quick succession, then the stop.
    double frame = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        const int runsBefore = window.previewRuns();
        for (int i = 0; i < 50; ++i) {
            frame = 1000 + std::fmod(frame + 97, double(kFrames - 2000));
            window.ContainerSlider1.SetStartTime(frame);
            QCoreApplication::processEvents();
        }
        runUntil([&] { return !window.mPreviewGenerating; }, 20000);
        state.counters["grabs_per_50_moves"] = window.previewRuns() - runsBefore;
        // The stop: one grab for the frame where the handle rests.
        frame = 1000 + std::fmod(frame + 4999, double(kFrames - 2000));
        state.ResumeTiming();
        window.ContainerSlider1.SetStartTime(frame);
        if (!runUntil([&] { return !window.mPreviewGenerating && window.mCurrentPreviewFrame == frame; }, 20000)) {
            state.SkipWithError("no still came");
            return;
        }
    }
    Properties::batchList.clear();
}
BENCHMARK(BM_TrimmingStillAfterASliderStop)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace
