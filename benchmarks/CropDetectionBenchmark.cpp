// The crop window's black-border detection on ten seconds of letterboxed
// 1080p H.264 at 29.97 frames a second (the 300 frames it analyses), against
// a plain ffmpeg cropdetect run over the same frames. The window's run should
// end within 3 s and cost at most a tenth more than the plain one.

#include "forms/tools/CropDetection.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>

namespace {

const QString& clip()
{
    static const QString made = TestSupport::makeMedia(QStringLiteral("crop-bench-1080p-10s.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=1920x800:rate=30000/1001:duration=10", "-vf", "pad=1920:1080:0:140:black",
            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p" });
    return made;
}

QString runFFmpeg(const QStringList& arguments)
{
    Command command;
    command.program = QStringLiteral("ffmpeg");
    command.arguments = ShellWords::join(arguments);
    return ProcessRunner::run(command, 120000).output;
}

void BM_CropWindowDetection(benchmark::State& state)
{
    if (clip().isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    const int frames = CropDetection::frameCount(QStringLiteral("29.97"));
    for (auto _ : state) {
        const QString log = runFFmpeg(CropDetection::detectionArguments(clip(), true, 36, 0, frames));
        const CropDetection::Report report = CropDetection::lastReport(log);
        if (!report.found || report.h != 800) {
            state.SkipWithError("no report of the 800 rows");
            return;
        }
        benchmark::DoNotOptimize(CropDetection::margins(report, QSize(1920, 1080), 0, 16));
    }
}
BENCHMARK(BM_CropWindowDetection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PlainCropdetect(benchmark::State& state)
{
    if (clip().isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            runFFmpeg({ "-i", clip(), "-vf", "cropdetect", "-vframes", "300", "-f", "null", "-" }));
    }
}
BENCHMARK(BM_PlainCropdetect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
