// Compiling the command lines of a batch of 1, 1,000 and 10,000 items, as
// starting a whole batch does: one build per item, output naming included.
// The goal: at least 80,000 items a second at any batch size.

#include "core/Preferences.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {


void fillBatch(const QString& folder, qint64 passCount, int kItemCount)
{
    Properties::batchList.clear();
    for (int i = 0; i < kItemCount; ++i) {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(folder + QStringLiteral("/source clip %1.mov").arg(i));
        item->destinationPath = FileRef(folder);
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->EncodeContainer = QStringLiteral("MP4");
        auto general = std::make_shared<GeneralObject>();
        general->EncodeOption_XPassEncoding = passCount;
        item->EncodeGeneralObject.push_back(general);
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        item->EncodeVideoStreamsObjects.push_back(video);
        item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        Properties::batchList.append(item);
    }
}

// Arguments: the pass-count row (0 one pass, 1 two passes, 2 three passes)
// and the batch size.
void BM_CreateCommandLineForABatch(benchmark::State& state)
{
    QTemporaryDir dir;
    Preferences::shared() = Preferences();
    Preferences::shared().PrefSuffix = true;
    Preferences::shared().PrefSuffixText = QStringLiteral("<video codec>");
    const int kItemCount = int(state.range(1));
    fillBatch(dir.path(), state.range(0), kItemCount);
    for (auto _ : state) {
        const EncodeFunctions::PlannedOutputsScope planned;
        for (int i = 0; i < kItemCount; ++i) {
            // Each round names the outputs afresh.
            Properties::batchList.at(i)->outputFile = FileRef();
            benchmark::DoNotOptimize(EncodeFunctions::createCommandLine(i, QString()));
        }
    }
    state.SetItemsProcessed(state.iterations() * kItemCount);
    Properties::batchList.clear();
}
BENCHMARK(BM_CreateCommandLineForABatch)
    ->Args({ 0, 1 })
    ->Args({ 0, 1000 })
    ->Args({ 0, 10000 })
    ->Args({ 1, 1000 })
    ->Args({ 2, 1000 })
    ->Unit(benchmark::kMillisecond);

} // namespace
