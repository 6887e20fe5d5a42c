// The trimming window's still, on the ten-minute 1080p H.264 clip (25 fps, a
// key frame every 250 frames): the still of the frame where the slider stops
// shows within 150 ms (the seek stands before the input), and a drag over
// 50 positions runs one grab at a time, dropping the positions passed
// meanwhile (counter "grabs_per_50_moves"). Every stop lands in the middle
// of a group of pictures, 125 frames after its key frame, the frames ffmpeg
// has to decode before the one shown.
//
// BM_TrimmingStillParts shows where a grab's time goes, one ffmpeg run per
// iteration, the time from its start (or from its list, for the one started
// beforehand) to its end:
//   0 starting ffmpeg alone (-version): loading the program;
//   1 the plain still command at a key frame: start, opening, one decode,
//     the two scales and the JPEG;
//   2 the plain still command in the middle of a group of pictures: the same
//     and 125 more decodes;
//   3 the window's ffmpeg started beforehand, in the middle of a group;
//   4 as 3, decoding only (no scales, no JPEG);
//   5 as 3, at a key frame.

#include "EditorMediaClip.h"

#include "forms/tools/WindowTrimmingNew.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Command.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kFrames = 600 * 25;
constexpr int kGroup = 250;

bool runUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return done();
}

// The middle of the `n`th group of pictures, spread over the clip.
double midGroup(int n) { return double(((n * 17) % (kFrames / kGroup - 2) + 1) * kGroup + kGroup / 2); }

struct OpenWindow {
    std::shared_ptr<batchObject> item = std::make_shared<batchObject>();
    WindowTrimmingNew window;

    explicit OpenWindow(const QString& clip)
    {
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
        item->sourcePath = FileRef(clip);
        item->VideoFPS = QStringLiteral("25");
        item->PlayTime = QStringLiteral("00:10:00.00");
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        window.initiate();
        // The first still, and the window's ffmpeg for the next one.
        runUntil([&] { return !window.mPreviewGenerating && !window.mCurrentPreviewImage.isNull(); }, 30000);
        runUntil([] { return false; }, 1000);
    }
    ~OpenWindow() { Properties::batchList.clear(); }

    bool shows(double frame) const { return !window.mPreviewGenerating && window.mCurrentPreviewFrame == frame; }
};

void BM_TrimmingStillAfterASliderStop(benchmark::State& state)
{
    const QString clip = EditorMediaClip::tenMinutes1080p();
    if (clip.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    OpenWindow open(clip);
    WindowTrimmingNew& window = open.window;
    int n = 0;
    int grabs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A drag: fifty positions in quick succession; then the grab for
        // where it rests ends, and the window's next ffmpeg gets ready.
        const int runsBefore = window.previewRuns();
        for (int i = 0; i < 50; ++i) {
            window.ContainerSlider1.SetStartTime(midGroup(n) + i * 7);
            QCoreApplication::processEvents();
        }
        runUntil([&] { return !window.mPreviewGenerating; }, 30000);
        grabs = std::max(grabs, window.previewRuns() - runsBefore);
        runUntil([] { return false; }, 300);
        const double frame = midGroup(++n);
        state.ResumeTiming();
        // The stop: one grab for the frame where the handle rests.
        window.ContainerSlider1.SetStartTime(frame);
        if (!runUntil([&] { return open.shows(frame); }, 30000)) {
            state.SkipWithError("no still came");
            return;
        }
    }
    state.counters["grabs_per_50_moves"] = grabs;
    state.counters["grabs_of_a_ready_ffmpeg"] = window.previewRunsOfAReadyProgram();
}
BENCHMARK(BM_TrimmingStillAfterASliderStop)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The user lets go while the grab of a position passed during the drag
// still runs.
void BM_TrimmingStillWhenLettingGoDuringAGrab(benchmark::State& state)
{
    const QString clip = EditorMediaClip::tenMinutes1080p();
    if (clip.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    OpenWindow open(clip);
    WindowTrimmingNew& window = open.window;
    int n = 100;
    for (auto _ : state) {
        state.PauseTiming();
        runUntil([&] { return !window.mPreviewGenerating; }, 30000);
        runUntil([] { return false; }, 300);
        window.ContainerSlider1.SetStartTime(midGroup(n++)); // its grab runs
        runUntil([] { return false; }, 30);
        const double frame = midGroup(n++);
        window.ContainerSlider1.SetStartTime(frame); // dropped meanwhile
        state.ResumeTiming();
        window.ContainerSlider1.MouseRelease();
        if (!runUntil([&] { return open.shows(frame); }, 30000)) {
            state.SkipWithError("no still came");
            return;
        }
    }
}
BENCHMARK(BM_TrimmingStillWhenLettingGoDuringAGrab)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_TrimmingStillParts(benchmark::State& state)
{
    const QString clip = EditorMediaClip::tenMinutes1080p();
    if (clip.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    const int part = int(state.range(0));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double frame = part == 1 || part == 5 ? double(((n++ * 17) % 58 + 1) * kGroup) : midGroup(n++);
        Command command;
        command.program = QStringLiteral("ffmpeg");
        Process ffmpeg;
        const bool ready = part >= 3;
        if (part == 0) {
            command.arguments = QStringLiteral("-v quiet -version");
        } else if (!ready) {
            command.arguments = WindowTrimmingNew::previewCommandLine(
                QString(), ShellWords::escape(clip), frame, 25, 960).trimmed();
        } else {
            QStringList args = WindowTrimmingNew::readyProgramArguments(960);
            if (part == 4) {
                // The trim alone; no -c:v mjpeg -q:v 2; no image2pipe.
                const qsizetype filters = args.indexOf(QStringLiteral("-vf"));
                args.replace(filters + 1, QStringLiteral("trim=start=0"));
                args.remove(filters + 2, 4);
                args.replace(args.indexOf(QStringLiteral("image2pipe")), QStringLiteral("null"));
            }
            command.arguments = ShellWords::join(args);
        }
        if (ready) {
            if (!ffmpeg.start(command, Process::Output::StdoutApart, Process::Input::Pipe)) {
                state.SkipWithError("ffmpeg did not start");
                return;
            }
            QThread::msleep(500); // loaded and waiting for its list
        }
        state.ResumeTiming();
        if (ready) {
            ffmpeg.write(WindowTrimmingNew::stillListForReadyProgram(
                clip, WindowTrimmingNew::previewSeekText(frame, 25), 0));
            ffmpeg.closeInput();
        } else if (!ffmpeg.start(command, Process::Output::StdoutApart, Process::Input::None)) {
            state.SkipWithError("ffmpeg did not start");
            return;
        }
        QByteArray bytes;
        while (!ffmpeg.waitForFinished(1))
            bytes += ffmpeg.readStdout();
        bytes += ffmpeg.readStdout();
        if (part != 0 && part != 4 && bytes.isEmpty()) {
            state.SkipWithError("no still came");
            return;
        }
    }
}
BENCHMARK(BM_TrimmingStillParts)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace
