// The main road for a new MOV item: the dispatcher sets the item up, the
// compiler writes its line and the real ffmpeg makes a playable .mov.

#include "codecsetup/setCodecWindows.h"
#include "core/NewBatchItem.h"
#include "encode/support/EncodeTestFixture.h"
#include "platform/ProcessRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TEST_F(EncodeTest, AMovItemSetUpByTheDispatcherBecomesAPlayableH264Movie)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
    setCodecWindows::install();
    const QString source = TestSupport::makeMedia(QStringLiteral("first clip.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-c:v", "mpeg4" });
    ASSERT_FALSE(source.isEmpty());

    // The item as the import makes it, with the codec and extension its
    // preset gives.
    const NewBatchItem::SourceProbe probe = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), source);
    const MediaProbe::ProbeReading reading = MediaProbe::readProbeReport(probe.report, false);
    ASSERT_TRUE(reading.readable());
    NewBatchItem::PresetSelection selection;
    selection.container = QStringLiteral("MOV");
    const BatchItem item = NewBatchItem::makeItem(FileRef(source), reading, probe.sizeBytes, probe.mediaInfoLines,
        selection, FileRef(folder + QStringLiteral("/out")));
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
    item->EncodeFileExtension = QStringLiteral(".mov");
    Properties::batchList = { item };
    Properties::selectedBatch = 0;

    setCodecWindows::setWindow(item->EncodeContainer, 1);
    const VideoObject& video = *item->EncodeVideoStreamsObjects[0];
    EXPECT_EQ(video.videomode, 2);
    EXPECT_EQ(video.CRF, 20);
    EXPECT_EQ(video.PixelFormat, "YUV420p");
    EXPECT_EQ(item->EncodeFileExtension, ".mov");

    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_TRUE(line.contains(QStringLiteral(" -crf 20"))) << line.toStdString();
    Command command;
    command.program = QStringLiteral("ffmpeg");
    command.arguments = QStringLiteral("-hide_banner -loglevel error") + line;
    const ProcessRunner::RunResult run = ProcessRunner::run(command, 120000);
    ASSERT_TRUE(run.succeeded()) << line.toStdString() << "\n" << run.output.toStdString();

    const QString output = item->outputFile.path();
    EXPECT_TRUE(output.endsWith(QStringLiteral(".mov"))) << output.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(
        TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-print_format", "json", "-show_format", "-show_streams", output })
            .toUtf8())
                                   .object();
    const QJsonArray streams = report.value(QStringLiteral("streams")).toArray();
    ASSERT_EQ(streams.size(), 1) << line.toStdString();
    EXPECT_EQ(streams[0].toObject().value(QStringLiteral("codec_name")).toString(), "h264");
    EXPECT_EQ(streams[0].toObject().value(QStringLiteral("pix_fmt")).toString(), "yuv420p");
    EXPECT_TRUE(report.value(QStringLiteral("format"))
                    .toObject()
                    .value(QStringLiteral("format_name"))
                    .toString()
                    .contains(QStringLiteral("mov")));
    EXPECT_GT(
        report.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble(), 0.5);
}
