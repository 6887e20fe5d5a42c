// The built-in preview player's goals on the ten-minute 1080p H.264 clip,
// with the item's own settings and no analysis pass:
// - from Preview pressed to the first frame shown within 1.5 s (counter
//   "first_frame_ms");
// - playback keeps real time over 30 s: the frames shown trail the clock
//   by no growing amount (counters "lag_first_s" and "lag_last_s", the lag
//   of the shown frame behind the time since the first frame, over the
//   first and the last second);
// - no poll keeps the main thread busy over 20 ms (counter
//   "longest_poll_ms"; "longest_poll_playing_ms" counts only the polls
//   after the first frame, without the start of the preparation and of the
//   two programs). "longest_poll_playing_cpu_ms" is the same in the main
//   thread's own processor time: on a loaded machine the wall time of a
//   poll also holds the time the thread waited for a core.

#include "EditorMediaClip.h"

#include "codecsetup/setCodecWindows.h"
#include "core/NewBatchItem.h"
#include "core/Preferences.h"
#include "encode/batch/PreviewHooks.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowPreview.h"
#include "model/Properties.h"
#include "platform/AudioOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void BM_PreviewOfA1080pClip(benchmark::State& state)
{
    const QString clip = EditorMediaClip::tenMinutes1080p();
    if (clip.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
    setCodecWindows::install();
    PreviewHooks::install();
    const NewBatchItem::SourceProbe probe = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), clip);
    const MediaProbe::ProbeReading reading = MediaProbe::readProbeReport(probe.report, false);
    NewBatchItem::PresetSelection selection;
    selection.container = QStringLiteral("MP4");
    const BatchItem item = NewBatchItem::makeItem(
        FileRef(clip), reading, probe.sizeBytes, probe.mediaInfoLines, selection, FileRef(QDir::tempPath()));
    item->EncodeFileExtension = QStringLiteral(".mp4");
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    setCodecWindows::setWindow(item->EncodeContainer, 1);

    WindowFFmpegPlayer& player = FormWindow::instance<WindowFFmpegPlayer>();
    player.setPlayerParts({}, [] { return AudioOutput::createSilent(); });
    WindowPreview& preview = FormWindow::instance<WindowPreview>();
    preview.show();
    preview.Initiate();

    double firstFrameMs = 0;
    double longestPollMs = 0;
    double longestPlayingPollMs = 0;
    double longestPlayingPollCpuMs = 0;
    double lagFirst = 0;
    double lagLast = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        preview.PushButtonPreview.press();
        // The window's 10 ms timer, driven here so that each poll is timed.
        player.PlaybackTimer.setRunMode(TimerMode::Off);
        double firstFrameAt = -1;
        qint64 nextTick = 0;
        while (player.IsPlaying() && clock.elapsed() < 60000) {
            QElapsedTimer poll;
            poll.start();
            const double cpuBefore = threadCpuMs();
            player.PlaybackTimer_Action();
            const double cpu = threadCpuMs() - cpuBefore;
            longestPollMs = std::max(longestPollMs, poll.nsecsElapsed() / 1e6);
            if (firstFrameAt >= 0) {
                longestPlayingPollMs = std::max(longestPlayingPollMs, poll.nsecsElapsed() / 1e6);
                longestPlayingPollCpuMs = std::max(longestPlayingPollCpuMs, cpu);
            }
            QCoreApplication::processEvents();
            if (firstFrameAt < 0 && player.picture() == WindowFFmpegPlayer::Picture::Frame) {
                firstFrameAt = clock.nsecsElapsed() / 1e9;
                firstFrameMs = firstFrameAt * 1000;
            }
            if (firstFrameAt >= 0 && player.player()) {
                const double since = clock.nsecsElapsed() / 1e9 - firstFrameAt;
                const double shown = player.player()->nextFrame() / player.player()->frameRate();
                const double lag = since - shown;
                if (since < 1)
                    lagFirst = std::max(lagFirst, lag);
                else if (since > 29)
                    lagLast = std::max(lagLast, lag);
                if (since >= 30)
                    break;
            }
            nextTick += 10;
            const qint64 wait = nextTick - clock.elapsed();
            if (wait > 0)
                QThread::msleep(wait);
        }
        player.StopPreview();
        if (firstFrameAt < 0) {
            state.SkipWithError("no frame was shown within a minute");
            return;
        }
    }
    state.counters["first_frame_ms"] = firstFrameMs;
    state.counters["longest_poll_ms"] = longestPollMs;
    state.counters["longest_poll_playing_ms"] = longestPlayingPollMs;
    state.counters["longest_poll_playing_cpu_ms"] = longestPlayingPollCpuMs;
    state.counters["lag_first_s"] = lagFirst;
    state.counters["lag_last_s"] = lagLast;
    FormWindow::destroyAllInstances();
    Properties::batchList.clear();
}
BENCHMARK(BM_PreviewOfA1080pClip)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
