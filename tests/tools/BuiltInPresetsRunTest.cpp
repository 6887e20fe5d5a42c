// The built-in presets on the main road: a clip is imported with a preset,
// its command line compiled and run through the real ffmpeg, and the output
// judged with ffprobe.

#include "codecsetup/SetMOVSettingsAudio.h"
#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "core/NewBatchItem.h"
#include "core/Preferences.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/CodecChoices.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "core/TextRules.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/RecentItems.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "presets/Functions_UserPresetsSave.h"
#include "support/BuiltInPresetRows.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"
#include "tools/ImportRunFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentMap>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <numeric>
#include <random>

namespace {

class BuiltInPresetRun : public ImportRunFixture {
protected:
    BuiltInPresetRun()
        : ImportRunFixture(QStringLiteral("builtinpresets"))
    {
    }
    void SetUp() override
    {
        ImportRunFixture::SetUp();
        if (IsSkipped())
            return;
        // Mono audio at 44.1 kHz, so the presets that need another rate or
        // layout must ask for it.
        m_clip = TestSupport::makeMedia(QStringLiteral("preset source.mp4"),
            { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=25:duration=1"), "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=44100:duration=1", "-c:v", "libx264", "-c:a", "aac", "-shortest" });
        ASSERT_FALSE(m_clip.isEmpty());
    }

    // Imports the clip as the add-files dialog does, into an empty list (no
    // selected item lends its settings), and returns the new item.
    BatchItem importClip()
    {
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::DefaultBatchSettings.reset();
        Properties::bestanden = { FileRef(m_clip) };
        Functions::ProcesDroppedFiles();
        EXPECT_TRUE(TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 120000));
        return Properties::batchList.isEmpty() ? BatchItem() : Properties::batchList.last();
    }

    // The ffmpeg run of the item's compiled line; no program when the line
    // cannot be compiled. `inputOptions` go before the line's own, which
    // opens with the options of the source.
    static Command commandFor(const BatchItem& item, const QString& inputOptions = QString())
    {
        Command command;
        if (!EncodeFunctions::createCommandLine(Properties::batchList.indexOf(item), QString())) {
            ADD_FAILURE() << "no command line";
            return command;
        }
        command.program = QStringLiteral("ffmpeg");
        command.arguments
            = QStringLiteral("-hide_banner -nostdin -loglevel error") + inputOptions + item->encode_FFmpegCommandLine;
        return command;
    }

    // Whether the run made its file; a failure names the line and what
    // ffmpeg said.
    static bool ranWell(const Command& command, const ProcessRunner::RunResult& run)
    {
        if (command.program.isEmpty())
            return false;
        EXPECT_TRUE(run.succeeded()) << command.arguments.toStdString() << "\n" << run.output.toStdString();
        return run.succeeded();
    }

    // Compiles the item's line, runs it and returns the output file; empty
    // after a failure.
    static QString encode(const BatchItem& item) { return encodeSideBySide({ item }).first(); }

    // The same for many items: every line is compiled first, then the lines
    // run side by side. The items need output folders of their own.
    static QStringList encodeSideBySide(const QList<BatchItem>& items, const QString& inputOptions = QString())
    {
        QList<Command> commands;
        for (const BatchItem& item : items)
            commands << commandFor(item, inputOptions);
        const QList<ProcessRunner::RunResult> runs = QtConcurrent::blockingMapped(commands, [](const Command& command) {
            return command.program.isEmpty() ? ProcessRunner::RunResult() : ProcessRunner::run(command, 300000);
        });
        QStringList outputs;
        for (qsizetype i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i]->EncodePresetName.toStdString());
            outputs << (ranWell(commands[i], runs[i]) ? items[i]->outputFile.path() : QString());
        }
        return outputs;
    }

    // An output folder of its own for the next item.
    QString nextOutputFolder()
    {
        const QString next = folder + QStringLiteral("/out/") + QString::number(++m_outputFolders);
        QDir().mkpath(next);
        return next;
    }

    // A clip probed once, as the import probes it.
    struct Source {
        QString path;
        NewBatchItem::SourceProbe probe;
        MediaProbe::ProbeReading reading;
    };
    static Source probed(const QString& path)
    {
        Source source { path, NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), path), {} };
        source.reading = MediaProbe::readProbeReport(source.probe.report, false);
        return source;
    }

    // A new item for the clip as the import makes it, selected, with the
    // built-in preset `preset` loaded.
    // Its output goes to `outputFolder`, by default the test's output folder.
    BatchItem itemWithPreset(const Source& source, const QString& preset, QString outputFolder = QString())
    {
        if (outputFolder.isEmpty())
            outputFolder = folder + QStringLiteral("/out");
        NewBatchItem::PresetSelection selection;
        selection.presetName = preset;
        selection.loadMethod = 1;
        const BatchItem item = NewBatchItem::makeItem(FileRef(source.path), source.reading, source.probe.sizeBytes,
            source.probe.mediaInfoLines, selection, FileRef(outputFolder));
        Properties::batchList.append(item);
        Properties::selectedBatch = Properties::batchList.size() - 1;
        EXPECT_TRUE(Functions::UserPresets_Load(item->EncodePresetName, item->EncodePresetLoadMethode))
            << preset.toStdString();
        return item;
    }

    static QJsonObject probe(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", file });
        return QJsonDocument::fromJson(json.toUtf8()).object();
    }

    // The codec of the output's first stream of that kind; empty when it has none.
    static QString codecOf(const QJsonObject& report, const QString& kind)
    {
        return streamOf(report, kind).value(QStringLiteral("codec_name")).toString();
    }
    static QJsonObject streamOf(const QJsonObject& report, const QString& kind)
    {
        for (const QJsonValue& stream : report.value(QStringLiteral("streams")).toArray())
            if (stream.toObject().value(QStringLiteral("codec_type")).toString() == kind)
                return stream.toObject();
        return {};
    }

    // The format ffprobe names for a file of that container.
    static QString containerFormat(const char* containerKey)
    {
        static const std::map<std::string, const char*> kFormats { { "MP4", "mov,mp4,m4a,3gp,3g2,mj2" },
            { "MOV", "mov,mp4,m4a,3gp,3g2,mj2" }, { "AVI", "avi" }, { "MXF", "mxf" }, { "ASF", "asf" },
            { "RealMedia", "rm" }, { "AVS", "cavsvideo" } };
        const auto found = kFormats.find(containerKey);
        return found == kFormats.end() ? QString() : QString::fromLatin1(found->second);
    }

    // "16:9" for 1920 by 1080.
    static QString reducedRatio(int width, int height)
    {
        const int divisor = std::gcd(width, height);
        return divisor > 0 ? QStringLiteral("%1:%2").arg(width / divisor).arg(height / divisor) : QString();
    }

    // The kinds of side data the first video frame carries.
    static QStringList firstFrameSideData(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "quiet", "-print_format", "json", "-select_streams", "v:0", "-read_intervals", "%+#1",
                "-show_frames", file });
        QStringList kinds;
        const QJsonArray frames
            = QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("frames")).toArray();
        for (const QJsonValue& data : frames.at(0).toObject().value(QStringLiteral("side_data_list")).toArray())
            kinds << data.toObject().value(QStringLiteral("side_data_type")).toString();
        return kinds;
    }

    // The mean luma of the first frame in 8-bit steps, after `chain` when
    // one is given; a 10-bit picture is cut to 8 bits without any conversion
    // of its levels.
    static double meanLuma(const QString& file, const QString& chain = QString())
    {
        const QString output = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-hide_banner", "-nostdin", "-i", file, "-frames:v", "1", "-vf",
                (chain.isEmpty() ? QString() : chain + u',')
                    + QStringLiteral("format=yuv420p,signalstats,metadata=print:key=lavfi.signalstats.YAVG"),
                "-f", "null", "-" });
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("YAVG=([0-9.]+)")).match(output);
        EXPECT_TRUE(match.hasMatch()) << output.toStdString();
        return match.captured(1).toDouble();
    }

    QString m_clip;
    int m_outputFolders = 0;
};

TEST_F(BuiltInPresetRun, ANewItemTakesTheDefaultMovPresetAndEncodes)
{
    ScriptedDialogService dialogs;
    const BatchItem item = importClip();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->EncodePresetName, "MOV Container [.mov]");
    EXPECT_EQ(item->EncodePresetLoadMethode, 1);
    EXPECT_EQ(item->EncodeContainer, "MOV");
    EXPECT_EQ(item->EncodeFileExtension, ".mov");
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "H264");
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "AAC");
    EXPECT_EQ(Properties::CurrentEncodepresetName, "MOV Container [.mov]");

    const QString output = encode(item);
    ASSERT_FALSE(output.isEmpty());
    EXPECT_TRUE(output.endsWith(QStringLiteral(".mov"))) << output.toStdString();
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_TRUE(line.contains(QStringLiteral(" -c:v libx264"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral(" -c:a aac"))) << line.toStdString();
    const QJsonObject report = probe(output);
    EXPECT_EQ(codecOf(report, QStringLiteral("video")), "h264");
    EXPECT_EQ(codecOf(report, QStringLiteral("audio")), "aac");
    // A QuickTime file, not an MP4 one.
    const QJsonObject tags = report.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
    EXPECT_EQ(tags.value(QStringLiteral("major_brand")).toString().trimmed(), "qt");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
}

TEST_F(BuiltInPresetRun, EveryShippedPresetEncodesToItsFormat)
{
    struct Case {
        const char* preset;
        const char* extension;
        const char* video; // codec ffprobe names, "" for none
        const char* audio;
    };
    const Case cases[] = {
        { "MP4 Container [.mp4]", ".mp4", "h264", "aac" },
        { "MOV Container [.mov]", ".mov", "h264", "aac" },
        { "MATROSKA Container [.mkv]", ".mkv", "h264", "aac" },
        { "AVI Container [.avi]", ".avi", "mpeg4", "mp3" },
        { "MPEG Container [.mpg]", ".mpg", "mpeg2video", "mp2" },
        { "MPEG TS Container [.ts]", ".ts", "h264", "aac" },
        { "MPEG PS Container [.ps]", ".ps", "mpeg2video", "mp2" },
        { "AVCHD Container [.m2ts]", ".m2ts", "h264", "ac3" },
        { "VOB Container [.vob]", ".vob", "mpeg2video", "ac3" },
        { "MXF Container [.mxf]", ".mxf", "mpeg2video", "pcm_s16le" },
        { "WEBM Container [.webm]", ".webm", "vp9", "opus" },
        { "WEBP Container [.webp]", ".webp", "webp", "" },
        { "GXF Container [.gxf]", ".gxf", "mpeg2video", "pcm_s16le" },
        { "FLV Container [.flv]", ".flv", "h264", "aac" },
        { "OGG Container [.ogg]", ".ogg", "theora", "vorbis" },
        { "3GP Container [.3gp]", ".3gp", "h264", "aac" },
        { "ASF Container [.asf]", ".asf", "wmv2", "wmav2" },
        { "RealMedia Container [.rm]", ".rm", "rv20", "ac3" },
        { "Animated GIF [.gif]", ".gif", "gif", "" },
        { "Animated PNG [.APNG]", ".apng", "apng", "" },
        { "Animated AVIF [.AVIF]", ".avif", "av1", "" },
        { "AAC [.m4a]", ".m4a", "", "aac" },
        { "MP3 [.mp3]", ".mp3", "", "mp3" },
        { "AC3 [.ac3]", ".ac3", "", "ac3" },
        { "EAC3 [.eac3]", ".eac3", "", "eac3" },
        { "OGG [.ogg]", ".ogg", "", "vorbis" },
        { "WAV [.wav]", ".wav", "", "pcm_s16le" },
        { "FLAC [.flac]", ".flac", "", "flac" },
        { "ALAC [.m4a]", ".m4a", "", "alac" },
        { "WMA2 [.wma]", ".wma", "", "wmav2" },
        { "CAF [.caf]", ".caf", "", "pcm_s16le" },
    };
    // Every file in the resources has its row here.
    QStringList shipped = QDir(Paths::resourcesFolder() + QStringLiteral("/Presets"))
                              .entryList({ QStringLiteral("*.prf") }, QDir::Files, QDir::Name);
    for (const Case& c : cases)
        shipped.removeOne(QString::fromUtf8(c.preset) + QStringLiteral(".prf"));
    for (const BuiltInPresetRows::Row& row : BuiltInPresetRows::kRows)
        shipped.removeOne(QString::fromUtf8(row.name) + QStringLiteral(".prf"));
    EXPECT_TRUE(shipped.isEmpty()) << shipped.join(u'\n').toStdString();

    // What the import learns of the program: its encoders.
    FFmpegCapabilities::GetFFmpegInfo(true);
    // The clip is probed once; each preset gets a new item as the import
    // makes it, selected, with the preset loaded.
    const Source source = probed(m_clip);
    ASSERT_TRUE(source.reading.readable());
    ScriptedDialogService dialogs;
    QList<BatchItem> items;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        items << itemWithPreset(source, QString::fromUtf8(c.preset), nextOutputFolder());
        EXPECT_EQ(items.last()->EncodeFileExtension, QString::fromUtf8(c.extension));
    }
    const QStringList outputs = encodeSideBySide(items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.preset);
        const QString& output = outputs[i];
        if (output.isEmpty())
            continue;
        EXPECT_TRUE(output.endsWith(QString::fromUtf8(c.extension))) << output.toStdString();
        const QJsonObject report = probe(output);
        EXPECT_EQ(codecOf(report, QStringLiteral("video")), QString::fromUtf8(c.video));
        EXPECT_EQ(codecOf(report, QStringLiteral("audio")), QString::fromUtf8(c.audio));
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
}

TEST_F(BuiltInPresetRun, DeviceWebAndProductionPresetsEncodeToTheirFormat)
{
    FFmpegCapabilities::GetFFmpegInfo(true);
    const Source sdr = probed(m_clip);
    ASSERT_TRUE(sdr.reading.readable());
    // The HDR presets take an HDR10 clip: 10-bit BT.2020 with the
    // perceptual-quantiser transfer.
    const Source hdr = probed(TestSupport::makeMedia(QStringLiteral("preset source hdr10.mp4"),
        { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=25:duration=1"), "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=44100:duration=1", "-c:v", "libx265", "-x265-params", "log-level=error",
            "-pix_fmt", "yuv420p10le", "-color_primaries", "bt2020", "-color_trc", "smpte2084", "-colorspace",
            "bt2020nc", "-c:a", "aac", "-shortest" }));
    ASSERT_TRUE(hdr.reading.readable());
    ScriptedDialogService dialogs;
    QStringList unencodable;
    // The rows' items first, then their lines side by side, then each
    // output is judged.
    QList<const BuiltInPresetRows::Row*> rows;
    QList<BatchItem> items;
    for (const BuiltInPresetRows::Row& row : BuiltInPresetRows::kRows) {
        SCOPED_TRACE(row.name);
        const BatchItem item
            = itemWithPreset(row.hdrSource ? hdr : sdr, QString::fromUtf8(row.name), nextOutputFolder());
        EXPECT_EQ(item->EncodeContainer, QString::fromUtf8(row.containerKey));
        EXPECT_EQ(item->EncodeFileExtension, QString::fromUtf8(row.extension));
        ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
        // A codec this ffmpeg cannot encode is named, and a start says so
        // and runs nothing.
        const QString missing = FFmpegCapabilities::firstUnencodableCodec(*item);
        if (!missing.isEmpty()) {
            unencodable << QStringLiteral("%1: %2").arg(QString::fromUtf8(row.name), missing);
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
            EncodeFunctions::startEncoding(Properties::batchList.indexOf(item));
            EXPECT_EQ(dialogs.messages(),
                QStringList { QStringLiteral("The FFmpeg program in use cannot encode %1.\n\n"
                                             "Choose another codec for this item.")
                                  .arg(missing) });
            EXPECT_EQ(item->currentStatus(), batchObject::kStatusIdle);
            EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());
            dialogs.clear();
            continue;
        }
        rows << &row;
        items << item;
    }
    // Ten frames of the clip: enough to judge, quick at the large sizes.
    const QStringList outputs = encodeSideBySide(items, QStringLiteral(" -t 0.4"));
    const QList<QJsonObject> reports = QtConcurrent::blockingMapped(
        outputs, [](const QString& output) { return output.isEmpty() ? QJsonObject() : probe(output); });

    for (qsizetype i = 0; i < items.size(); ++i) {
        const BuiltInPresetRows::Row& row = *rows[i];
        SCOPED_TRACE(row.name);
        const QString& output = outputs[i];
        if (output.isEmpty())
            continue;
        EXPECT_TRUE(output.endsWith(QString::fromUtf8(row.extension))) << output.toStdString();
        const QJsonObject& report = reports[i];
        // The container: what ffprobe reads it as, and a QuickTime brand for
        // MOV alone.
        const QJsonObject format = report.value(QStringLiteral("format")).toObject();
        EXPECT_EQ(format.value(QStringLiteral("format_name")).toString(), containerFormat(row.containerKey));
        const QString brand
            = format.value(QStringLiteral("tags")).toObject().value(QStringLiteral("major_brand")).toString().trimmed();
        if (qstrcmp(row.containerKey, "MOV") == 0)
            EXPECT_EQ(brand, "qt");
        else if (qstrcmp(row.containerKey, "MP4") == 0)
            EXPECT_NE(brand, "qt");
        const QJsonObject video = streamOf(report, QStringLiteral("video"));
        const auto text = [&video](const char* key) { return video.value(QLatin1String(key)).toString(); };
        EXPECT_EQ(text("codec_name"), QString::fromUtf8(row.probedVideo));
        EXPECT_EQ(video.value(QStringLiteral("width")).toInt(), row.width);
        EXPECT_EQ(video.value(QStringLiteral("height")).toInt(), row.height);
        EXPECT_EQ(text("r_frame_rate"), QString::fromUtf8(row.rate));
        // The picture is shown in its own shape: a wide frame is not
        // squeezed to the source's 4:3.
        EXPECT_EQ(text("display_aspect_ratio"),
            row.displayAspect ? QString::fromUtf8(row.displayAspect) : reducedRatio(row.width, row.height));
        if (row.pixel) {
            // The ProRes 4444 decoder gives 12 bits whatever was coded.
            EXPECT_EQ(text("pix_fmt"), QString::fromUtf8(row.pixelFormat ? row.pixelFormat : row.pixel).toLower());
        }
        if (row.colour) {
            EXPECT_EQ(QStringList({ text("color_primaries"), text("color_transfer"), text("color_space") }).join(u'/'),
                QString::fromUtf8(row.colour));
        }
        if (row.hdr10) {
            const QStringList sideData = firstFrameSideData(output);
            EXPECT_TRUE(sideData.contains(QStringLiteral("Mastering display metadata")))
                << sideData.join(u',').toStdString();
            EXPECT_TRUE(sideData.contains(QStringLiteral("Content light level metadata")))
                << sideData.join(u',').toStdString();
        }
        // Tone mapping brings the bright HDR levels down into the SDR range:
        // the picture is clearly darker than the same chain gives without
        // its tone map step, and it is 8-bit BT.709. How dark depends on the
        // zimg build, so the source's own code values are no measure.
        if (row.filterOptions) {
            QStringList steps = QString::fromUtf8(row.filterOptions).split(u',');
            ASSERT_EQ(steps.removeIf([](const QString& step) { return step.startsWith(QStringLiteral("tonemap=")); }),
                1)
                << row.filterOptions;
            const QString untoneMapped = steps.join(u',');
            EXPECT_LT(meanLuma(output), 0.8 * meanLuma(hdr.path, untoneMapped));
            EXPECT_EQ(text("pix_fmt"), "yuv420p");
            EXPECT_EQ(text("color_transfer"), "bt709");
            EXPECT_EQ(text("color_primaries"), "bt709");
        }
        EXPECT_EQ(codecOf(report, QStringLiteral("audio")), QString::fromUtf8(row.probedAudio));
        QFile::remove(output);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
    if (!unencodable.isEmpty())
        std::cout << "Not encodable with this ffmpeg:\n" << unencodable.join(u'\n').toStdString() << std::endl;
}

// Seeded random settings chosen the way a user chooses them in the windows:
// a container preset, then a video codec, size, rate mode and quality, and
// an audio codec, sample rate, layout and bitrate from the rows the windows
// offer after each choice. Every line ffmpeg must take. The seed keeps the
// table the same from run to run; a failure names the settings.
TEST_F(BuiltInPresetRun, SeededRandomWindowSettingsMakeLinesFfmpegTakes)
{
    FFmpegCapabilities::GetFFmpegInfo(true);
    const Source mono = probed(m_clip);
    const Source surround = probed(TestSupport::makeMedia(QStringLiteral("preset source 5.1.mkv"),
        { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=25:duration=1"), "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=48000:duration=1", "-af",
            "pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0", "-c:v", "libx264", "-c:a", "ac3", "-shortest" }));
    ASSERT_TRUE(mono.reading.readable());
    ASSERT_TRUE(surround.reading.readable());
    static const char* const kContainers[] = { "MP4 Container [.mp4]", "MOV Container [.mov]",
        "MATROSKA Container [.mkv]", "AVI Container [.avi]", "WEBM Container [.webm]", "OGG Container [.ogg]",
        "FLV Container [.flv]", "3GP Container [.3gp]", "ASF Container [.asf]", "MPEG TS Container [.ts]",
        "MPEG PS Container [.ps]", "VOB Container [.vob]", "RealMedia Container [.rm]", "MXF Container [.mxf]" };
    // Video codecs slow enough at any size to starve a two-core machine
    // are left to their own tests.
    static const QStringList kSlowVideo { "H266", "AV1" };
    setCodecWindows::install();
    constexpr int kPresets = 60;
    constexpr std::uint32_t kSeed = 80;

    ScriptedDialogService dialogs;
    auto& videoWindow = FormWindow::instance<WindowVideoSettings>();
    auto& audioWindow = FormWindow::instance<WindowAudioSettings>();
    QList<BatchItem> items;
    QStringList described;
    for (int n = 0; n < kPresets; ++n) {
        std::mt19937 random(kSeed + std::uint32_t(n));
        const auto pick = [&random](int count) {
            return count > 0 ? int(std::uniform_int_distribution<int>(0, count - 1)(random)) : -1;
        };
        const auto pickRow = [&pick](const QStringList& rows, const std::function<bool(const QString&)>& fits) {
            QStringList fitting;
            for (const QString& row : rows)
                if (fits(row))
                    fitting << row;
            return fitting.isEmpty() ? QString() : fitting.at(pick(int(fitting.size())));
        };
        const char* container = kContainers[pick(int(std::size(kContainers)))];
        const BatchItem item = itemWithPreset(pick(2) ? surround : mono, QString::fromLatin1(container), nextOutputFolder());
        const qint64 index = Properties::batchList.indexOf(item);
        QStringList settings { QString::fromLatin1(container) };
        // Selecting the item fills the windows' lists from its container
        // and shows its choices, writing nothing back.
        {
            DontChangeGuard quiet;
            setCodecWindows::setWindow(item->EncodeContainer, 1);
        }
        DontChangeGuard live(false);

        Functions::Load_WindowVideoOptions(index, 0);
        const QString videoCodec = pickRow(videoWindow.Convert_VideoCodec.rows(), [](const QString& row) {
            return !TextRules::equals(row, u"PassThru") && !kSlowVideo.contains(row, Qt::CaseInsensitive)
                && FFmpegCapabilities::canEncodeVideo(row);
        });
        if (!videoCodec.isEmpty())
            videoWindow.Convert_VideoCodec.setString(videoCodec);
        // Sizes up to PAL's, so the table stays quick.
        const QString size = pickRow(videoWindow.VideoResolution.rows(), [](const QString& row) {
            const QString dimensions = row.section(u' ', 0, 0);
            return row == u"Original" || (dimensions.section(u'x', 0, 0).toInt() > 0
                && dimensions.section(u'x', 0, 0).toInt() <= 720 && dimensions.section(u'x', 1, 1).toInt() <= 576);
        });
        if (!size.isEmpty())
            videoWindow.VideoResolution.setString(size);
        RadioButton* modes[] { &videoWindow.VideoMode1, &videoWindow.VideoMode2, &videoWindow.VideoMode3 };
        const int modeNumber = pick(3) + 1;
        if (modes[modeNumber - 1]->enabled())
            modes[modeNumber - 1]->setValue(true);
        for (SliderHUD* slider : { &videoWindow.VideoQuality, &videoWindow.VideoCRF, &videoWindow.VideoCRFx265 })
            if (slider->enabled())
                slider->setValue(slider->Minimum() + pick(int(slider->Maximum() - slider->Minimum()) + 1));
        settings << videoCodec << size << QStringLiteral("mode %1").arg(modeNumber)
                 << QStringLiteral("quality %1/%2/%3")
                        .arg(videoWindow.VideoQuality.value())
                        .arg(videoWindow.VideoCRF.value())
                        .arg(videoWindow.VideoCRFx265.value());

        if (!item->EncodeAudioStreamsObjects.empty()) {
            Functions::Load_WindowAudioOptions(index, 0);
            const QString audioCodec = pickRow(audioWindow.Convert_AudioCodec.rows(), [&item](const QString& row) {
                return TextRules::equals(row, u"PassThru")
                    || FFmpegCapabilities::canEncodeAudio(row, item->EncodeContainer);
            });
            if (!audioCodec.isEmpty())
                audioWindow.Convert_AudioCodec.setString(audioCodec);
            const auto any = [](const QString&) { return true; };
            const QString rate = pickRow(audioWindow.Convert_AudioSampleRate.rows(), any);
            if (!rate.isEmpty())
                audioWindow.Convert_AudioSampleRate.setString(rate);
            const QString channels = pickRow(audioWindow.Convert_AudioChannels.rows(), any);
            if (!channels.isEmpty())
                audioWindow.Convert_AudioChannels.setString(channels);
            const QString bitrate = pickRow(audioWindow.Convert_AudioBitrate.rows(), any);
            if (!bitrate.isEmpty())
                audioWindow.Convert_AudioBitrate.setString(bitrate);
            settings << audioCodec << rate << channels << bitrate;
        }
        items << item;
        described << settings.join(QStringLiteral(", "));
    }
    // A preset's choice the ffmpeg in use cannot encode is named at the
    // start, not tried here.
    QList<BatchItem> encodable;
    QStringList encodableDescribed;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!FFmpegCapabilities::firstUnencodableCodec(*items[i]).isEmpty())
            continue;
        encodable << items[i];
        encodableDescribed << described[i];
    }
    EXPECT_GE(encodable.size(), kPresets * 3 / 4);
    const QStringList outputs = encodeSideBySide(encodable, QStringLiteral(" -t 0.4"));
    for (qsizetype i = 0; i < encodable.size(); ++i)
        EXPECT_FALSE(outputs[i].isEmpty()) << "preset " << i << ": " << encodableDescribed[i].toStdString();
}

// A container with a fixed set of audio codecs cannot take the AAC source's
// audio unchanged: PassThru is not offered there, a stored PassThru is
// encoded with the container's default codec, and the user hears of it once.
TEST_F(BuiltInPresetRun, PassThruOfAudioTheContainerCannotHoldIsEncoded)
{
    FFmpegCapabilities::GetFFmpegInfo(true);
    setCodecWindows::install();
    const Source source = probed(m_clip);
    ASSERT_TRUE(source.reading.readable());
    ScriptedDialogService dialogs;
    const struct {
        const char* preset;
        const char* audio; // the output's audio codec
        bool passThruOffered;
    } cases[] = {
        { "WEBM Container [.webm]", "vorbis", false },
        { "OGG Container [.ogg]", "vorbis", false },
        { "MP4 Container [.mp4]", "aac", true },
    };
    QList<BatchItem> items;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        const BatchItem item = itemWithPreset(source, QString::fromLatin1(c.preset), nextOutputFolder());
        ASSERT_FALSE(item->EncodeAudioStreamsObjects.empty());
        EXPECT_EQ(CodecChoices::audioRowsFor(*item).contains(QStringLiteral("PassThru")), c.passThruOffered);
        item->EncodeAudioStreamsObjects.front()->codec = QStringLiteral("PassThru");
        items << item;
    }
    const QStringList outputs = encodeSideBySide(items, QStringLiteral(" -t 0.4"));
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(cases[i].preset);
        if (!outputs[i].isEmpty())
            EXPECT_EQ(codecOf(probe(outputs[i]), QStringLiteral("audio")), QLatin1String(cases[i].audio));
    }
    // One message for each item whose audio changed, and a second line
    // tells nothing again.
    EXPECT_EQ(dialogs.messages().size(), 2) << dialogs.messages().join(u'\n').toStdString();
    dialogs.clear();
    EXPECT_TRUE(EncodeFunctions::createCommandLine(Properties::batchList.indexOf(items.first()), QString()));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// RealMedia's muxer refuses packets above 64 kB: its presets keep every
// frame of a detailed 640x360 picture under that.
TEST_F(BuiltInPresetRun, RealMediaPresetsKeepEveryPacketUnderTheMuxersLimit)
{
    FFmpegCapabilities::GetFFmpegInfo(true);
    const Source noisy = probed(TestSupport::makeMedia(QStringLiteral("preset source noisy.mkv"),
        { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=640x360:rate=25:duration=1,noise=alls=30:allf=t"), "-f",
            "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1", "-c:v", "ffv1", "-c:a", "pcm_s16le",
            "-shortest" }));
    ASSERT_TRUE(noisy.reading.readable());
    ScriptedDialogService dialogs;
    QList<BatchItem> items;
    for (const char* preset : { "RealMedia [.rm]", "RealMedia Container [.rm]" })
        items << itemWithPreset(noisy, QString::fromLatin1(preset), nextOutputFolder());
    const QStringList outputs = encodeSideBySide(items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]->EncodePresetName.toStdString());
        if (outputs[i].isEmpty())
            continue;
        const QStringList sizes = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-select_streams", "v", "-show_entries", "packet=size", "-of", "csv=p=0", outputs[i] })
                                      .split(u'\n', Qt::SkipEmptyParts);
        EXPECT_GE(sizes.size(), 20);
        int largest = 0;
        for (const QString& size : sizes)
            largest = std::max(largest, size.trimmed().toInt());
        EXPECT_LT(largest, 65536);
    }
}

// Writes the preset files of BuiltInPresetRows into the folder that
// KIVOSET_AUTHOR_PRESETS names: each starts from its container's built-in
// preset, takes the container and codec set-ups as the settings windows apply
// them, then the row's own settings, and is saved by the preset writer.
// Without the variable it does nothing; the files ship in the resources.
TEST_F(BuiltInPresetRun, AuthorDeviceWebAndProductionPresets)
{
    const QString folder = qEnvironmentVariable("KIVOSET_AUTHOR_PRESETS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set KIVOSET_AUTHOR_PRESETS to a folder to write the presets";
    const Source source = probed(m_clip);
    ASSERT_TRUE(source.reading.readable());
    ScriptedDialogService dialogs;
    for (const BuiltInPresetRows::Row& row : BuiltInPresetRows::kRows) {
        SCOPED_TRACE(row.name);
        const BatchItem item = itemWithPreset(source, QString::fromUtf8(row.base));
        VideoObject& video = *item->EncodeVideoStreamsObjects.front();
        video.codec = QString::fromUtf8(row.video);
        // The set-ups write their defaults into the item.
        Properties::dontChange = false;
        setCodecWindows::setWindow(QString::fromUtf8(row.containerKey), 1);
        if (row.codecStep) {
            setCodecWindows::SetMOVSettingsVideo(QString::fromUtf8(row.codecStep), false);
            setCodecWindows::SetMOVSettingsAudio(QString::fromUtf8(row.codecStep));
        }
        Properties::dontChange = true;

        video.codec = QString::fromUtf8(row.video);
        const QString size = QString::fromUtf8(row.size);
        // A size row fills the width and height fields as its popup does;
        // a size that has no row is a custom one.
        video.resolution = size.contains(u' ') || size == QStringLiteral("Original") ? size : QStringLiteral("Custom");
        if (size != QStringLiteral("Original")) {
            const QString dimensions = size.section(u' ', 0, 0);
            video.resolutionX = dimensions.section(u'x', 0, 0);
            video.resolutionY = dimensions.section(u'x', 1, 1);
        }
        // A set size takes the shape of its frame; the source's size keeps
        // the source's shape.
        video.aspectratio = row.aspect >= 0      ? row.aspect
            : size == QStringLiteral("Original") ? BuiltInPresetRows::kAspectOriginal
                                                 : BuiltInPresetRows::kAspectAuto;
        video.fps = QString::fromUtf8(row.fps);
        if (row.pixel)
            video.PixelFormat = QString::fromUtf8(row.pixel);
        if (row.bitrate)
            video.bitrateManual = QString::fromUtf8(row.bitrate);
        if (row.crf >= 0)
            video.CRF = row.crf;
        AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
        advanced.EncodeOption_ColorPrimaries = row.primaries;
        advanced.EncodeOption_ColorTransfert = row.transfer;
        advanced.EncodeOption_ColorSpace = row.matrix;
        // The mastering display and light levels keep the set-up's values.
        advanced.EncodeOption_265ForceHDR = row.hdr10;
        advanced.EncodeOption_265MasterDisplay = row.hdr10;
        advanced.EncodeOption_265MaxCLL = row.hdr10;
        item->EncodeGeneralObject.front()->EncodeOption_CustomFilteroptions
            = row.filterOptions ? QString::fromUtf8(row.filterOptions) : QString();
        const QString codec = video.codec;
        if (codec == QStringLiteral("H264")) {
            advanced.EncodeOption_264Profile = row.profile;
            advanced.EncodeOption_264Level = QString::fromUtf8(row.level);
            advanced.EncodeOption_264EncodeOption_avcintraclass = row.intraClass;
        } else if (codec == QStringLiteral("H265")) {
            advanced.EncodeOption_265Profile = row.profile;
            advanced.EncodeOption_265lossless = row.lossless;
        } else if (codec == QStringLiteral("PRORES")) {
            advanced.EncodeOption_ProresProfile = row.profile;
        } else if (codec == QStringLiteral("DNxHR")) {
            advanced.EncodeOption_DNXHRProfile = row.profile;
        } else if (codec == QStringLiteral("HAP")) {
            advanced.EncodeOption_HAPQuality = row.profile;
        }
        if (!row.audio)
            item->EncodeAudioStreamsObjects.clear();
        if (!item->EncodeAudioStreamsObjects.empty()) {
            AudioObject& audio = *item->EncodeAudioStreamsObjects.front();
            audio.codec = QString::fromUtf8(row.audio);
            audio.bitrate = QString::fromUtf8(row.audioBitrate);
            if (row.sampleRate)
                audio.sampelrate = QString::fromUtf8(row.sampleRate);
        }
        item->EncodeContainer = QString::fromUtf8(row.containerKey);
        item->EncodeFileExtension = QString::fromUtf8(row.extension);
        item->EncodePreset = QString::fromUtf8(row.name);
        item->EncodePresetName = QString::fromUtf8(row.name);

        const QString text = Functions::userPresetText(Properties::batchList.size() - 1);
        ASSERT_FALSE(text.isEmpty());
        QFile file(folder + u'/' + QString::fromUtf8(row.name) + QStringLiteral(".prf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
}

} // namespace
