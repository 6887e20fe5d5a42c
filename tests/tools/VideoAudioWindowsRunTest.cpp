// The video and audio settings windows on the main road: an item set up for
// its container, the user's changes made in the windows, the compiled line
// run by the real ffmpeg, the output judged by ffprobe.

#include "codecsetup/setCodecWindows.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "platform/ProcessRunner.h"
#include "tools/ImportedItem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

class WindowsRunTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
        setCodecWindows::install();
    }

    // An item for a one-second clip made from `lavfi` inputs, imported as
    // the program imports it and set up for `container`.
    BatchItem importClip(const QString& name, const QStringList& makeArguments, const QString& container)
    {
        const QString source = TestSupport::makeMedia(name, makeArguments);
        EXPECT_FALSE(source.isEmpty());
        return ImportedItem::selectedOnly(source, container, folder + QStringLiteral("/out"));
    }

    BatchItem importVideoClip(const QString& name = QStringLiteral("clip.mp4"))
    {
        return importClip(name,
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" },
            QStringLiteral("MP4"));
    }

    // Compiles and runs the item; the streams of its output, or none.
    QJsonArray encode(const BatchItem& item, QString* outputPath = nullptr)
    {
        if (!EncodeFunctions::createCommandLine(0, QString())) {
            ADD_FAILURE() << "no command line";
            return {};
        }
        const QString line = item->encode_FFmpegCommandLine;
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -loglevel error") + line;
        const ProcessRunner::RunResult run = ProcessRunner::run(command, 120000);
        EXPECT_TRUE(run.succeeded()) << line.toStdString() << "\n" << run.output.toStdString();
        const QString output = item->outputFile.path();
        if (outputPath)
            *outputPath = output;
        lastLine = line;
        return probeStreams(output);
    }

    static QJsonArray probeStreams(const QString& file)
    {
        return QJsonDocument::fromJson(TestSupport::runProgram(QStringLiteral("ffprobe"),
                                           { "-v", "error", "-print_format", "json", "-show_streams", file })
                                           .toUtf8())
            .object()
            .value(QStringLiteral("streams"))
            .toArray();
    }

    static QJsonObject firstOfKind(const QJsonArray& streams, const QString& kind)
    {
        for (const QJsonValue& s : streams) {
            if (s.toObject().value(QStringLiteral("codec_type")).toString() == kind)
                return s.toObject();
        }
        return {};
    }

    static WindowVideoSettings& video() { return FormWindow::instance<WindowVideoSettings>(); }
    static WindowAudioSettings& audio() { return FormWindow::instance<WindowAudioSettings>(); }

    // The user opens the item's video section.
    static void openVideo()
    {
        ASSERT_TRUE(Functions::Load_WindowVideoOptions(0));
        video().updateVideoBitrateInWindowSettings();
    }

    QString lastLine;
};

} // namespace

TEST_F(WindowsRunTest, VideoWindowChangesReachTheEncodedFile)
{
    struct Case {
        const char* name;
        std::function<void(WindowVideoSettings&)> change;
        std::function<void(const QJsonObject& video)> judge;
    };
    const Case cases[] {
        { "custom width with 16:9",
            [](WindowVideoSettings& w) {
                w.VideoResolution.setString(QStringLiteral("Custom"));
                w.Convert_ASpectratio.setString(QStringLiteral("16:9"));
                w.VideoResolutionX.type(QStringLiteral("160"));
            },
            [](const QJsonObject& v) {
                EXPECT_EQ(v.value(QStringLiteral("width")).toInt(), 160);
                EXPECT_EQ(v.value(QStringLiteral("height")).toInt(), 90);
            } },
        { "a larger size with do not scale up",
            [](WindowVideoSettings& w) {
                w.VideoResolution.setString(QStringLiteral("640x480 (VGA)"));
                w.Convert_VideoDoNotScale.setValue(true);
            },
            [](const QJsonObject& v) { EXPECT_LE(v.value(QStringLiteral("width")).toInt(), 320); } },
        { "NTSC frame rate",
            [](WindowVideoSettings& w) { w.VideoFPS.setSelectedRowIndex(w.VideoFPS.findRow(QStringLiteral("29.97fps NTSC"))); },
            [](const QJsonObject& v) { EXPECT_EQ(v.value(QStringLiteral("r_frame_rate")).toString(), "30000/1001"); } },
        { "rotation 90",
            [](WindowVideoSettings& w) { w.VideoRotation.setSelectedRowIndex(2); },
            [](const QJsonObject& v) {
                int rotation = v.value(QStringLiteral("tags")).toObject().value(QStringLiteral("rotate")).toString().toInt();
                for (const QJsonValue& side : v.value(QStringLiteral("side_data_list")).toArray()) {
                    if (side.toObject().contains(QStringLiteral("rotation")))
                        rotation = side.toObject().value(QStringLiteral("rotation")).toInt();
                }
                // Without -display_rotation in this ffmpeg the frames themselves are turned.
                const bool turned = v.value(QStringLiteral("width")).toInt() == 240
                    && v.value(QStringLiteral("height")).toInt() == 320;
                EXPECT_TRUE(std::abs(rotation) == 90 || turned)
                    << v.value(QStringLiteral("width")).toInt() << "x" << v.value(QStringLiteral("height")).toInt();
            } },
        { "bitrate mode with maximum rate and buffer",
            [](WindowVideoSettings& w) {
                w.VideoMode3.setValue(true);
                w.VideoBitRatePreset.setSelectedRowIndex(0);
                w.VideoBitrateManual.type(QStringLiteral("400"));
                w.VideoMaxrate.type(QStringLiteral("400"));
                w.VideoBufsize.type(QStringLiteral("800"));
            },
            [](const QJsonObject& v) {
                const double kbps = v.value(QStringLiteral("bit_rate")).toString().toDouble() / 1000;
                EXPECT_GT(kbps, 150);
                EXPECT_LT(kbps, 650);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWindow::destroyAllInstances();
        const BatchItem item = importVideoClip();
        openVideo();
        video().Convert_VideoCodec.setString(QStringLiteral("H264"));
        c.change(video());
        const QJsonObject v = firstOfKind(encode(item), QStringLiteral("video"));
        EXPECT_EQ(v.value(QStringLiteral("codec_name")).toString(), "h264") << lastLine.toStdString();
        c.judge(v);
        SCOPED_TRACE(lastLine.toStdString());
    }
}

TEST_F(WindowsRunTest, AHigherConstantQualityFactorGivesASmallerStream)
{
    double kbps[2] = {};
    const int factors[2] = { 10, 45 };
    for (int i = 0; i < 2; ++i) {
        FormWindow::destroyAllInstances();
        const BatchItem item = importVideoClip();
        openVideo();
        video().Convert_VideoCodec.setString(QStringLiteral("H264"));
        video().VideoMode2.setValue(true);
        video().VideoCRF.setValue(factors[i]);
        EXPECT_EQ(item->EncodeVideoStreamsObjects.front()->CRF, factors[i]);
        const QJsonObject v = firstOfKind(encode(item), QStringLiteral("video"));
        EXPECT_TRUE(lastLine.contains(QStringLiteral(" -crf %1").arg(factors[i]))) << lastLine.toStdString();
        kbps[i] = v.value(QStringLiteral("bit_rate")).toString().toDouble() / 1000;
    }
    EXPECT_GT(kbps[0], 2 * kbps[1]);
}

TEST_F(WindowsRunTest, AudioWindowChangesReachTheEncodedFile)
{
    struct Case {
        const char* name;
        std::function<void(WindowAudioSettings&)> change;
        std::function<void(const QJsonObject& audio)> judge;
    };
    const Case cases[] {
        { "mono",
            [](WindowAudioSettings& w) { w.Convert_AudioChannels.setString(QStringLiteral("Mono")); },
            [](const QJsonObject& a) { EXPECT_EQ(a.value(QStringLiteral("channels")).toInt(), 1); } },
        { "bitrate",
            [](WindowAudioSettings& w) { w.Convert_AudioBitrate.setString(QStringLiteral("64kbit/s")); },
            [](const QJsonObject& a) {
                const double kbps = a.value(QStringLiteral("bit_rate")).toString().toDouble() / 1000;
                EXPECT_GT(kbps, 40);
                EXPECT_LT(kbps, 90);
            } },
        { "the second channel alone",
            [](WindowAudioSettings& w) { w.Convert_AudioMapChannelMapping.setSelectedRowIndex(2); },
            [](const QJsonObject& a) { EXPECT_EQ(a.value(QStringLiteral("channels")).toInt(), 1); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWindow::destroyAllInstances();
        const BatchItem item = importVideoClip();
        ASSERT_TRUE(Functions::Load_WindowAudioOptions(0, 0));
        audio().Convert_AudioCodec.setString(QStringLiteral("AAC"));
        c.change(audio());
        const QJsonObject a = firstOfKind(encode(item), QStringLiteral("audio"));
        SCOPED_TRACE(lastLine.toStdString());
        EXPECT_EQ(a.value(QStringLiteral("codec_name")).toString(), "aac");
        c.judge(a);
    }
}

TEST_F(WindowsRunTest, AnExternalAudioFileIsMuxedIn)
{
    const BatchItem item = importVideoClip();
    const QString external = TestSupport::makeMedia(QStringLiteral("narration.wav"),
        { "-f", "lavfi", "-i", "sine=frequency=300:duration=1:sample_rate=32000", "-ac", "1" });
    ASSERT_TRUE(Functions::Load_WindowAudioOptions(0, 0));
    audio().ProcessExternalAudioFile(FileRef(external), 0);
    QDeadlineTimer limit(120000);
    while (audio().probingExternalFile() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(audio().Convert_AudioStream.rowCount(), 1);
    audio().Convert_AudioCodec.setString(QStringLiteral("AAC"));
    const QJsonObject a = firstOfKind(encode(item), QStringLiteral("audio"));
    SCOPED_TRACE(lastLine.toStdString());
    EXPECT_EQ(a.value(QStringLiteral("channels")).toInt(), 1) << "the narration, not the source's stereo";
    EXPECT_EQ(a.value(QStringLiteral("sample_rate")).toString(), "32000");
}

TEST_F(WindowsRunTest, ASixChannelSourceSplitsIntoMonoFiles)
{
    const BatchItem item = importClip(QStringLiteral("surround.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=1", "-filter:a", "aformat=channel_layouts=5.1", "-c:v", "mpeg4", "-c:a",
            "ac3", "-shortest" },
        QStringLiteral("MP4"));
    ASSERT_TRUE(Functions::Load_WindowAudioOptions(0, 0));
    EXPECT_EQ(audio().Convert_AudioMapChannelMapping.rowCount(), 7);
    audio().Convert_AudioCodec.setString(QStringLiteral("AAC"));
    audio().Convert_AudioSplitChannels.setValue(true);
    ASSERT_TRUE(item->EncodeAudioSplitChannels);
    QString mainOutput;
    encode(item, &mainOutput);
    SCOPED_TRACE(lastLine.toStdString());
    int monoFiles = 0;
    for (const QFileInfo& file : QDir(folder + QStringLiteral("/out")).entryInfoList(QDir::Files)) {
        if (file.absoluteFilePath() == QFileInfo(mainOutput).absoluteFilePath())
            continue;
        const QJsonObject a = firstOfKind(probeStreams(file.absoluteFilePath()), QStringLiteral("audio"));
        EXPECT_EQ(a.value(QStringLiteral("channels")).toInt(), 1) << file.fileName().toStdString();
        ++monoFiles;
    }
    EXPECT_EQ(monoFiles, 6);
}
