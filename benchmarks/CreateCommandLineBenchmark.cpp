// Compiling the command lines of a batch of 1,000 items, as starting a whole
// batch does: one build per item, output naming included.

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

constexpr int kItemCount = 1000;

void fillBatch(const QString& folder, qint64 passCount)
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

// Argument: the pass-count row (0 one pass, 1 two passes, 2 three passes).
void BM_CreateCommandLineForABatch(benchmark::State& state)
{
    QTemporaryDir dir;
    Preferences::shared() = Preferences();
    Preferences::shared().PrefSuffix = true;
    Preferences::shared().PrefSuffixText = QStringLiteral("<video codec>");
    fillBatch(dir.path(), state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < kItemCount; ++i) {
            // Each round names the outputs afresh.
            Properties::batchList.at(i)->outputFile = FileRef();
            benchmark::DoNotOptimize(EncodeFunctions::createCommandLine(i, QString()));
        }
    }
    state.SetItemsProcessed(state.iterations() * kItemCount);
    Properties::batchList.clear();
}
BENCHMARK(BM_CreateCommandLineForABatch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
