// The bitrate analyser's goals: a scan keeps pace with ffprobe (the whole
// scan of a file takes at most 1.1 times a plain ffprobe listing of its
// frames: counter "ratio"), and the chart of a two-hour file (180,000
// frames) redraws, data and picture, within 100 ms.

#include "forms/kit/Kleuren.h"
#include "forms/tools/BitrateAnalyserThread.h"
#include "forms/tools/WindowBitrateAnalyser.h"
#include "model/Properties.h"
#include "platform/ProcessRunner.h"
#include "support/TestSupport.h"
#include "ui/kit/LineChartView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrames = 180000;

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kivoset_ui_benchmarks";
    static char* argv[] = { name, nullptr };
    new QApplication(argc, argv);
    Kleuren::SetColors(true, 0);
}

// Two hours at 25 fps: a key frame every second, B and P frames between.
void fillTwoHours(WindowBitrateAnalyser& window, qint64 mode)
{
    BitrateFrameList::Frames frames;
    for (int i = 0; i < kFrames; ++i) {
        frames.VBSframePTS.append(i / 25.0);
        frames.VBSframeSize.append(i % 25 == 0 ? 40000 : 4000 + (i * 37) % 3000);
        frames.VBSframeType.append(
            i % 25 == 0 ? QStringLiteral("I") : (i % 3 ? QStringLiteral("B") : QStringLiteral("P")));
    }
    const BitrateFrameList::Summary summary = BitrateFrameList::summarise(frames, mode);
    auto& p = window.props;
    p.VBSmode = mode;
    p.VBSsecondsSize = summary.VBSsecondsSize;
    p.VBSframeI = summary.VBSframeI;
    p.VBSframeP = summary.VBSframeP;
    p.VBSframeB = summary.VBSframeB;
    p.VBSaveragebitrate = summary.VBSaveragebitrate;
    p.VBSmaximumbitrate = summary.VBSmaximumbitrate;
}

void BM_BitrateChartRedraw(benchmark::State& state)
{
    ensureApplication();
    WindowBitrateAnalyser window;
    fillTwoHours(window, state.range(0));
    LineChartView view(window.Chart1);
    view.resize(960, 505);
    QImage picture(view.size(), QImage::Format_ARGB32);
    view.QWidget::render(&picture);
    qint64 start = 0;
    double dataMs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        // A scroll step: the chart's data and its picture anew, and what the
        // event loop does after it (the replaced series and axes go).
        start = (start + 997) % (window.props.VBSsecondsSize.size() - 1000);
        window.props.VBSstartPunt = start;
        clock.start();
        window.SetChart();
        dataMs += clock.nsecsElapsed() / 1e6;
        view.QWidget::render(&picture);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["points"] = double(window.Chart1.dataSets().value(0).values.size());
    state.counters["data_ms"] = benchmark::Counter(dataMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BitrateChartRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The summing up of a reading of all 180,000 frames.
void BM_BitrateSummaryOfTwoHours(benchmark::State& state)
{
    BitrateFrameList::Frames frames;
    for (int i = 0; i < kFrames; ++i) {
        frames.VBSframePTS.append(i / 25.0);
        frames.VBSframeSize.append(5000);
        frames.VBSframeType.append(QStringLiteral("P"));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(BitrateFrameList::summarise(frames, state.range(0)));
}
BENCHMARK(BM_BitrateSummaryOfTwoHours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BitrateScanAgainstPlainProbe(benchmark::State& state)
{
    ensureApplication();
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString probe = BitrateAnalyserThread::findProbe(ffmpeg);
    const QString clip = TestSupport::makeMedia(QStringLiteral("bitrate-bench-120s.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=120", "-c:v", "libx264", "-preset", "ultrafast",
            "-g", "25" });
    if (ffmpeg.isEmpty() || probe.isEmpty() || clip.isEmpty()) {
        state.SkipWithError("ffmpeg, ffprobe or the clip is missing");
        return;
    }
    Properties::FFmpegPath = FileRef(ffmpeg);
    double scanMs = 0;
    double plainMs = 0;
    for (auto _ : state) {
        BitrateAnalyserThread command;
        command.probeProgram = probe;
        command.file = clip;
        Command plain;
        plain.arguments = command.commandLine();
        QElapsedTimer clock;
        clock.start();
        ProcessRunner::run(plain);
        plainMs += clock.elapsed();

        WindowBitrateAnalyser window;
        window.PopupMenuThreads.setSelectedRowIndex(0);
        window.fileToScan = FileRef(clip);
        clock.restart();
        window.ButtonStart.press();
        TestSupport::waitFor([&] { return !window.isScanning; }, 600000);
        scanMs += clock.elapsed();
    }
    state.counters["ratio"] = plainMs > 0 ? scanMs / plainMs : 0;
    state.counters["frames"] = 120 * 25;
}
BENCHMARK(BM_BitrateScanAgainstPlainProbe)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
