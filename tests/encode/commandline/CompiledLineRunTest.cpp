#include "encode/commandline/CompilerFixture.h"

#include "core/Preferences.h"
#include "model/FilterObject.h"
#include "model/SubtitleObject.h"
#include "platform/ProcessRunner.h"
#include "support/MediaClips.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Runs the compiled sections of one item through the real ffmpeg and judges
// the output with ffprobe.
class CompiledLineRunTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = QStringLiteral("ffmpeg");
    }

    // The probe lines of one kind of stream, as ffmpeg lists them when it reads the file.
    static QString streamLines(const QString& source, const QString& kind)
    {
        const QString report = TestSupport::runProgram(
            QStringLiteral("ffmpeg"), { QStringLiteral("-hide_banner"), QStringLiteral("-i"), source });
        QString lines;
        for (const QString& line : report.split(u'\n'))
            if (line.contains(QStringLiteral("Stream #")) && line.contains(kind + u':'))
                lines += line + u'\n';
        return lines;
    }

    // The item's line as the builder compiles it, with the codec pieces
    // fixed (they are not this test's subject); the output goes to the
    // test's own folder.
    QString compiledLine(qint64 itemIndex, const QString& videoCodecs, const QString& audioCodecs)
    {
        EncodeFunctions::SectionCompilers& compilers = EncodeFunctions::sectionCompilers();
        compilers.video = [videoCodecs](qint64) { return videoCodecs; };
        compilers.audio = [audioCodecs](qint64) { return audioCodecs; };
        batchObject& item = *Properties::batchList.at(itemIndex);
        item.outputFile = FileRef();
        item.destinationPath = FileRef(folder + QStringLiteral("/out"));
        EXPECT_TRUE(EncodeFunctions::createCommandLine(itemIndex, QString()));
        return item.encode_FFmpegCommandLine;
    }

    static ProcessRunner::RunResult runFfmpeg(const QString& line)
    {
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -loglevel error") + line;
        return ProcessRunner::run(command, 120000);
    }

    static QJsonObject probe(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
                QStringLiteral("-show_format"), QStringLiteral("-show_streams"), file });
        return QJsonDocument::fromJson(json.toUtf8()).object();
    }
};

TEST_F(CompiledLineRunTest, MapsTwoOfThreeAudioStreamsWritesMetadataAndTrims)
{
    const QString source = TestSupport::makeMedia(QStringLiteral("three audio streams.mkv"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=160x120:rate=25:duration=3"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=44100:duration=3"),
            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=660:sample_rate=48000:duration=3"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=880:sample_rate=32000:duration=3"), QStringLiteral("-map"),
            QStringLiteral("0"), QStringLiteral("-map"), QStringLiteral("1"), QStringLiteral("-map"),
            QStringLiteral("2"), QStringLiteral("-map"), QStringLiteral("3"), QStringLiteral("-ac:a:2"),
            QStringLiteral("2"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
            QStringLiteral("pcm_s16le") });
    ASSERT_FALSE(source.isEmpty());

    batchObject& item = addItem(source);
    item.VideoStreams = streamLines(source, QStringLiteral("Video"));
    item.AudioStreams = streamLines(source, QStringLiteral("Audio"));
    ASSERT_EQ(item.AudioStreams.count(u'\n'), 3) << item.AudioStreams.toStdString();
    item.VideoFPS = QStringLiteral("25");
    item.PlayTime = QStringLiteral("00:00:03.00");
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    auto first = std::make_shared<AudioObject>();
    auto third = std::make_shared<AudioObject>();
    third->streamID = 2;
    third->ChannelMapping = 1; // its first channel alone
    item.EncodeAudioStreamsObjects = { first, third };
    item.EncodeGeneralObject[0]->EncodeOption_WriteMoovAtom = true;
    item.EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
    MetadataObject& metadata = *item.EncodeMetadataObjects[0];
    metadata.Remove = true;
    metadata.Title = QStringLiteral("Our \"Summer\" $HOME & `more`");
    metadata.Comment = QStringLiteral("two  blanks\\end");
    item.EncodeTrimming = true;
    item.EncodeTrimmingStart = QStringLiteral("00:00:00");
    item.EncodeTrimmingStartFrame = QStringLiteral("12");
    item.EncodeTrimmingStop = QStringLiteral("00:00:01");
    item.EncodeTrimmingStopFrame = QStringLiteral("00");
    item.EncodeTrimmingLength = QStringLiteral("00:00:01");

    for (const bool mapChannel : { false, true }) {
        SCOPED_TRACE(mapChannel ? "-map_channel" : "pan filter");
        clearModuleVariables();
        Properties::hasMapChannelSupport = mapChannel;
        if (mapChannel
            && !TestSupport::runProgram(QStringLiteral("ffmpeg"),
                { QStringLiteral("-hide_banner"), QStringLiteral("-h"), QStringLiteral("full") })
                    .contains(QStringLiteral("-map_channel")))
            continue; // this ffmpeg no longer has -map_channel
        const QString line = compiledLine(lastIndex(), QStringLiteral(" -c:v mpeg4"), QStringLiteral(" -c:a aac"));
        // The trimming start seeks in the input; the stretch from the start
        // frame to the stop frame (0.48 s to 1 s) limits the output.
        EXPECT_TRUE(line.startsWith(QStringLiteral(" -probesize 50M -analyzeduration 100M -ss 00:00:00.48 -i ")))
            << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral(" -t 00:00:00.52 -y "))) << line.toStdString();
        const QString output = item.outputFile.path();
        const ProcessRunner::RunResult run = runFfmpeg(line);
        ASSERT_TRUE(run.succeeded()) << line.toStdString() << "\n" << run.output.toStdString();

        const QJsonObject report = probe(output);
        const QJsonArray streams = report.value(QStringLiteral("streams")).toArray();
        ASSERT_EQ(streams.size(), 3) << line.toStdString();
        EXPECT_EQ(streams[0].toObject().value(QStringLiteral("codec_type")).toString(), QStringLiteral("video"));
        // The source's first and third audio streams, the third as one channel.
        EXPECT_EQ(streams[1].toObject().value(QStringLiteral("sample_rate")).toString(), QStringLiteral("44100"));
        EXPECT_EQ(streams[2].toObject().value(QStringLiteral("sample_rate")).toString(), QStringLiteral("32000"));
        EXPECT_EQ(streams[2].toObject().value(QStringLiteral("channels")).toInt(), 1);

        const QJsonObject format = report.value(QStringLiteral("format")).toObject();
        const QJsonObject tags = format.value(QStringLiteral("tags")).toObject();
        EXPECT_EQ(tags.value(QStringLiteral("title")).toString(), metadata.Title);
        EXPECT_EQ(tags.value(QStringLiteral("comment")).toString(), metadata.Comment);
        // From 0.48 s to 1 s.
        EXPECT_NEAR(format.value(QStringLiteral("duration")).toString().toDouble(), 0.52, 0.12);
        EXPECT_EQ(EncodeFunctions::TrimSSValue, QStringLiteral(" -ss 00:00:00.48"));
    }
}

TEST_F(CompiledLineRunTest, RotationMetadataIsRemovedInTheFormFfmpegAccepts)
{
    const QString plain = TestSupport::makeMedia(QStringLiteral("small plain.mp4"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=64x48:rate=10:duration=1"), QStringLiteral("-c:v"),
            QStringLiteral("mpeg4") });
    ASSERT_FALSE(plain.isEmpty());
    const bool displayRotation = TestSupport::runProgram(
        QStringLiteral("ffmpeg"), { QStringLiteral("-hide_banner"), QStringLiteral("-h"), QStringLiteral("full") })
                                     .contains(QStringLiteral("-display_rotation"));
    // A source whose video is shown turned by 90 degrees.
    const QString rotated = TestSupport::scratchDir() + QStringLiteral("/rotated-64x48.mp4");
    const QStringList rotateArgs = displayRotation
        ? QStringList { QStringLiteral("-display_rotation"), QStringLiteral("90"), QStringLiteral("-i"), plain,
              QStringLiteral("-c"), QStringLiteral("copy"), rotated }
        : QStringList { QStringLiteral("-i"), plain, QStringLiteral("-c"), QStringLiteral("copy"),
              QStringLiteral("-metadata:s:v"), QStringLiteral("rotate=90"), rotated };
    int exitCode = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"), QStringList { QStringLiteral("-y") } + rotateArgs, &exitCode);
    ASSERT_EQ(exitCode, 0);
    auto rotation = [](const QString& file) {
        return TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"), file })
            .contains(QStringLiteral("rotation="));
    };
    ASSERT_TRUE(rotation(rotated));

    Properties::displayRotationSupport = displayRotation;
    batchObject& item = addItem(rotated);
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    item.EncodeGeneralObject[0]->EncodeOption_SetRotationMetadata = true;
    const QString line = compiledLine(lastIndex(), QStringLiteral(" -c:v copy"), QString());
    const QString output = item.outputFile.path();
    const ProcessRunner::RunResult run = runFfmpeg(line);
    ASSERT_TRUE(run.succeeded()) << line.toStdString() << "\n" << run.output.toStdString();
    EXPECT_FALSE(rotation(output)) << line.toStdString();
}

TEST_F(CompiledLineRunTest, AudioMergeKeepsTheChosenVideoAndSubtitles)
{
    const QString source = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(source.isEmpty());
    const QString left = folder + QStringLiteral("/left [1].wav");
    const QString right = folder + QStringLiteral("/right's.wav");
    for (const auto& [path, frequency] : { std::pair { left, 440 }, std::pair { right, 880 } }) {
        int rc = -1;
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-hide_banner", "-nostdin", "-y", "-f", "lavfi", "-i",
                QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=1").arg(frequency), path },
            &rc);
        ASSERT_EQ(rc, 0);
    }

    batchObject& item = addItem(source);
    item.VideoStreams = streamLines(source, QStringLiteral("Video"));
    item.SubtitlesStreams = streamLines(source, QStringLiteral("Subtitle"));
    ASSERT_EQ(item.SubtitlesStreams.count(u'\n'), 2) << item.SubtitlesStreams.toStdString();
    item.EncodeContainer = QStringLiteral("MKV");
    item.EncodeFileExtension = QStringLiteral(".mkv");
    item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    // The second subtitle stream, not the one ffmpeg would take by itself.
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QStringLiteral("soft");
    subtitle->StreamCopy = 2;
    item.EncodeSubtitleObjects.push_back(subtitle);
    auto merge = std::make_shared<FilterObject>();
    merge->filterType = QStringLiteral("Audio Merge");
    merge->AmergeMode = 1;
    merge->AMergeExtFile0 = FileRef(left);
    merge->AMergeExtFile1 = FileRef(right);
    item.EncodeFilterObjects.push_back(merge);

    const QString line = compiledLine(lastIndex(), QStringLiteral(" -c:v mpeg4"), QStringLiteral(" -c:a aac"));
    EXPECT_TRUE(line.contains(QStringLiteral(" -map 0:0 -map 0:2 "))) << line.toStdString();
    const ProcessRunner::RunResult run = runFfmpeg(line);
    ASSERT_TRUE(run.succeeded()) << line.toStdString() << "\n" << run.output.toStdString();

    const QJsonArray streams = probe(item.outputFile.path()).value(QStringLiteral("streams")).toArray();
    QStringList kinds;
    for (const auto& stream : streams) {
        const QJsonObject s = stream.toObject();
        const QString type = s.value(QStringLiteral("codec_type")).toString();
        if (type == QStringLiteral("audio"))
            kinds << type + u' ' + QString::number(s.value(QStringLiteral("channels")).toInt());
        else if (type == QStringLiteral("subtitle"))
            kinds << type + u' '
                    + s.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString();
        else
            kinds << type;
    }
    kinds.sort();
    EXPECT_EQ(
        kinds, QStringList({ QStringLiteral("audio 2"), QStringLiteral("subtitle ger"), QStringLiteral("video") }))
        << line.toStdString();
}

} // namespace
