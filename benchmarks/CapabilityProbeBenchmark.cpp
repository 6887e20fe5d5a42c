// The capability probe of the system's ffmpeg, answers never taken from the
// cache: the wait of the first import with a new program. Its runs go at
// once, so the probe takes about as long as its slowest run (the libx265
// test encodes), not the sum of them.

#include "core/FFmpegCapabilities.h"

#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

void BM_CapabilityProbeOfSystemFFmpeg(benchmark::State& state)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        state.SkipWithError("no ffmpeg on PATH");
        return;
    }
    for (auto _ : state) {
        const FFmpegCapabilities::Capabilities answers = FFmpegCapabilities::probe(ffmpeg);
        benchmark::DoNotOptimize(answers.encoders.size());
    }
}
BENCHMARK(BM_CapabilityProbeOfSystemFFmpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
