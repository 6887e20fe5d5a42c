// The import's wait per file: probing small clips with ffmpeg and mediainfo
// and reading the reports into batch items.

#include "core/MediaProbe.h"
#include "model/batchObject.h"
#include "support/MediaClips.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr int kClipCount = 50;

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

void BM_ProbeFiftyClipsWithFFmpeg(benchmark::State& state)
{
    if (clips().contains(QString())) {
        state.SkipWithError("ffmpeg could not make the clips");
        return;
    }
    for (auto _ : state) {
        for (const QString& clip : clips()) {
            const QString report
                = MediaProbe::runProbe(QStringLiteral("ffmpeg"), QStringLiteral("50"), QStringLiteral("100"), clip);
            batchObject item;
            MediaProbe::storeSourceFacts(item, MediaProbe::readProbeReport(report, false));
            benchmark::DoNotOptimize(item.VideoCodec);
        }
    }
    state.SetItemsProcessed(state.iterations() * kClipCount);
}
BENCHMARK(BM_ProbeFiftyClipsWithFFmpeg)->Unit(benchmark::kMillisecond);

void BM_MediaInfoOfFiftyClips(benchmark::State& state)
{
    if (MediaProbe::mediaInfoToolPath().isEmpty() || clips().contains(QString())) {
        state.SkipWithError("mediainfo or the clips are missing");
        return;
    }
    for (auto _ : state) {
        for (const QString& clip : clips()) {
            batchObject item;
            MediaProbe::storeMediaInfoFacts(item, MediaProbe::getMediaInfo(clip));
            benchmark::DoNotOptimize(item.ScanType);
        }
    }
    state.SetItemsProcessed(state.iterations() * kClipCount);
}
BENCHMARK(BM_MediaInfoOfFiftyClips)->Unit(benchmark::kMillisecond);

} // namespace
