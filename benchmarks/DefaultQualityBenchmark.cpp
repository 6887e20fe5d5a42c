// The quality of the default target: a five-second clip converted as a new
// item with the start-up preset (MOV, H.264 at rate factor 23), against plain
// `ffmpeg -c:v libx264 -crf 23`. The goal: PSNR within 0.3 dB of plain
// ffmpeg's and a file size within 10 % of it. The counters show both; a run
// that misses the goal ends with an error naming it.

#include "core/FFmpegCapabilities.h"
#include "core/NewBatchItem.h"
#include "core/Preferences.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double kMostPsnrLossDb = 0.3;
constexpr double kMostSizeDifference = 0.10;

ProcessRunner::RunResult ffmpeg(const QString& arguments)
{
    Command command;
    command.program = QStringLiteral("ffmpeg");
    command.arguments = QStringLiteral("-hide_banner -nostdin") + arguments;
    return ProcessRunner::run(command, 600000);
}

// The average PSNR of `encoded` against `source`, in dB; NaN when ffmpeg
// cannot tell.
double psnrDb(const QString& encoded, const QString& source)
{
    Command command;
    command.program = QStringLiteral("ffmpeg");
    command.arguments = QStringLiteral("-hide_banner -nostdin -i %1 -i %2 -lavfi [0:v][1:v]psnr -f null -")
                            .arg(ShellWords::escape(encoded), ShellWords::escape(source));
    const QString output = ProcessRunner::run(command, 600000).output;
    static const QRegularExpression average(QStringLiteral(R"(PSNR .* average:([0-9.]+))"));
    const QRegularExpressionMatch match = average.match(output);
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

// The line a new item gets from the start-up preset, writing into `folder`.
QString defaultTargetLine(const QString& source, const QString& folder, QString& output)
{
    Properties::resetToProgramStart();
    Properties::applyStartupValues(FileRef(folder));
    Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    Preferences::shared() = Preferences();
    EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
    FFmpegCapabilities::GetFFmpegInfo(true);
    const NewBatchItem::SourceProbe probe = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), source);
    const MediaProbe::ProbeReading reading = MediaProbe::readProbeReport(probe.report, false);
    NewBatchItem::PresetSelection selection;
    selection.presetName = Properties::CurrentEncodepresetName;
    selection.loadMethod = 1;
    const BatchItem item = NewBatchItem::makeItem(
        FileRef(source), reading, probe.sizeBytes, probe.mediaInfoLines, selection, FileRef(folder));
    Properties::batchList.append(item);
    Properties::selectedBatch = Properties::batchList.size() - 1;
    ScriptedDialogService dialogs;
    if (!Functions::UserPresets_Load(item->EncodePresetName, item->EncodePresetLoadMethode)
        || !EncodeFunctions::createCommandLine(Properties::batchList.size() - 1, QString()))
        return {};
    output = item->outputFile.path();
    return item->encode_FFmpegCommandLine;
}

void BM_DefaultTargetAgainstPlainX264(benchmark::State& state)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("defaultquality"));
    Paths::setTemporaryRootOverride(folder + QStringLiteral("/tmp"));
    Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/appdata"));
    // A lossless source, so both encodes are judged against the same
    // pictures.
    const QString source = TestSupport::makeMedia(QStringLiteral("quality source.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=5", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=5", "-c:v", "ffv1", "-c:a", "pcm_s16le" });
    if (source.isEmpty()) {
        state.SkipWithError("ffmpeg is needed");
        return;
    }
    const QString plain = folder + QStringLiteral("/plain.mp4");
    double oursPsnr = 0;
    double plainPsnr = 0;
    double oursBytes = 0;
    double plainBytes = 0;
    for (auto _ : state) {
        QString ours;
        const QString line = defaultTargetLine(source, folder, ours);
        if (line.isEmpty() || !ffmpeg(QStringLiteral(" -loglevel error") + line).succeeded()) {
            state.SkipWithError("the default target did not encode");
            return;
        }
        ffmpeg(QStringLiteral(" -loglevel error -i %1 -c:v libx264 -crf 23 -an -y %2")
                   .arg(ShellWords::escape(source), ShellWords::escape(plain)));
        oursPsnr = psnrDb(ours, source);
        plainPsnr = psnrDb(plain, source);
        // The video alone: the default target also carries sound.
        const QString oursVideo = folder + QStringLiteral("/ours video.mp4");
        ffmpeg(QStringLiteral(" -loglevel error -i %1 -map 0:v -c copy -y %2")
                   .arg(ShellWords::escape(ours), ShellWords::escape(oursVideo)));
        oursBytes = double(QFileInfo(oursVideo).size());
        plainBytes = double(QFileInfo(plain).size());
    }
    state.counters["psnr_default_dB"] = oursPsnr;
    state.counters["psnr_plain_dB"] = plainPsnr;
    state.counters["size_default_bytes"] = oursBytes;
    state.counters["size_plain_bytes"] = plainBytes;
    const double sizeDifference = plainBytes > 0 ? std::abs(oursBytes - plainBytes) / plainBytes : 1;
    if (!(plainPsnr - oursPsnr <= kMostPsnrLossDb) || sizeDifference > kMostSizeDifference)
        state.SkipWithError("the default target misses plain x264's quality or size");
    Properties::resetToProgramStart();
    Paths::setTemporaryRootOverride(QString());
    Paths::setApplicationDataFolderOverride(QString());
}
BENCHMARK(BM_DefaultTargetAgainstPlainX264)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
