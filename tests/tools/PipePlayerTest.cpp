// The built-in preview player: the AVI stream cut into chunks, the real
// pipeline of a lavfi clip and the decoder, its failures, the start-up time
// limit, and where a frame is drawn.

#include "encode/commandline/EncodeFunctions.h"
#include "forms/tools/FFmpegPipePlayer.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "model/Properties.h"
#include "platform/AudioOutput.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray chunk(const char* id, const QByteArray& payload, qint64 declaredSize = -1)
{
    QByteArray bytes(id, 4);
    const quint32 size = declaredSize < 0 ? quint32(payload.size()) : quint32(declaredSize);
    char sizeBytes[4];
    qToLittleEndian(size, sizeBytes);
    bytes.append(sizeBytes, 4);
    bytes.append(payload);
    if (payload.size() % 2)
        bytes.append('\0');
    return bytes;
}

QByteArray videoHeader(quint32 scale, quint32 rate)
{
    QByteArray payload("vids", 4);
    payload.append(QByteArray(16, '\0'));
    char number[4];
    qToLittleEndian(scale, number);
    payload.append(number, 4);
    qToLittleEndian(rate, number);
    payload.append(number, 4);
    payload.append(QByteArray(28, '\0'));
    return chunk("strh", payload);
}

std::unique_ptr<FFmpegPipePlayer> makePlayer(FFmpegPipePlayer::Clock clock = {})
{
    return std::make_unique<FFmpegPipePlayer>(std::move(clock), [] { return AudioOutput::createSilent(); });
}

Command program(const QString& name, const QString& arguments)
{
    Command command;
    command.program = name;
    command.arguments = arguments;
    return command;
}

// Polls as the window's timer does until the run is over.
bool playToTheEnd(FFmpegPipePlayer& player, qint64* group = nullptr)
{
    return TestSupport::waitFor(
        [&] {
            if (group && player.processGroup() > 0)
                *group = player.processGroup();
            player.Poll();
            return !player.IsPlaying;
        },
        60000);
}

class PipePlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TestSupport::testFolder(QStringLiteral("pipeplayer"));
        Paths::setTemporaryRootOverride(folder);
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
    }
    void TearDown() override
    {
        Paths::setTemporaryRootOverride(QString());
        Properties::resetToProgramStart();
    }
    QString folder;
};

} // namespace

TEST_F(PipePlayer, TheStreamIsCutIntoChunks)
{
    const QByteArray jpeg("not really a picture");
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype consumed;
        qint64 frames;
        quint64 audioBytes;
        double frameRate;
    } cases[] = {
        { "seven bytes are not a chunk", QByteArray("00dc\x05\0\0", 7), 0, 0, 0, 25 },
        { "a file header of ten bytes waits", QByteArray("RIFF\0\0\0\0AV", 10), 0, 0, 0, 25 },
        { "a list of size 0 is entered", QByteArray("LIST\0\0\0\0movi", 12) + chunk("00dc", jpeg), -1, 1, 0, 25 },
        { "size 5 consumes 14 bytes", chunk("00dc", "abcde") + "xy", 14, 1, 0, 25 },
        { "30000/1001", videoHeader(1001, 30000), -1, 0, 0, 30000.0 / 1001.0 },
        { "a scale of 0 changes nothing", videoHeader(0, 30000), -1, 0, 0, 25 },
        { "an empty video chunk is a frame", chunk("01dc", QByteArray()), -1, 1, 0, 25 },
        { "an empty audio chunk is nothing", chunk("00wb", QByteArray()), -1, 0, 0, 25 },
        { "audio of any stream", chunk("01wb", QByteArray(4000, 'a')), -1, 0, 4000, 25 },
        { "other chunks are dropped", chunk("JUNK", "abc") + chunk("idx1", "1234"), -1, 0, 0, 25 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = makePlayer();
        player->appendBytes(c.bytes);
        player->ParseChunks();
        EXPECT_EQ(c.bytes.size() - player->bufferedBytes(), c.consumed < 0 ? c.bytes.size() : c.consumed);
        EXPECT_EQ(player->frameNumber(), c.frames);
        EXPECT_EQ(player->audioBytes(), c.audioBytes);
        EXPECT_DOUBLE_EQ(player->frameRate(), c.frameRate);
    }
}

TEST_F(PipePlayer, TwelveWaitingFramesStopTheParsingAndLargeChunksAreRefused)
{
    auto player = makePlayer();
    QByteArray bytes;
    for (int i = 0; i < 14; ++i)
        bytes += chunk("00dc", "frame");
    bytes += chunk("00wb", QByteArray(400, 'a'));
    player->appendBytes(bytes);
    player->ParseChunks();
    EXPECT_EQ(player->framesWaiting(), 12);
    EXPECT_EQ(player->audioBytes(), 0u) << "the audio behind the frames waits too";

    const struct {
        const char* name;
        qint64 size;
        bool refused;
    } sizes[] = { { "16,777,216", 16777216, false }, { "16,777,217", 16777217, true } };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.name);
        auto sized = makePlayer();
        const QByteArray header = chunk("00dc", QByteArray(), s.size);
        sized->appendBytes(header);
        bool refused = false;
        try {
            sized->ParseChunks();
        } catch (const FFmpegPipePlayer::StreamError&) {
            refused = true;
        }
        EXPECT_EQ(refused, s.refused);
        EXPECT_EQ(sized->bufferedBytes(), header.size()) << "nothing is removed";
    }
}

TEST_F(PipePlayer, ALavfiClipThroughTheDecoderPlaysAndLeavesNothing)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is needed";
    auto player = makePlayer();
    const Command first = program(QStringLiteral("ffmpeg"),
        QStringLiteral("-v error -f lavfi -i testsrc=size=320x240:rate=25:duration=1 -f lavfi -i "
                       "sine=frequency=440:sample_rate=48000:duration=1 -c:v mpeg4 -c:a pcm_s16le -f nut pipe:1"));
    Command decoder;
    decoder.arguments = EncodeFunctions::previewDecoderCommand();
    ASSERT_TRUE(player->Start({ first, decoder })) << player->LastError.toStdString();
    const QString log = player->logPath();
    qint64 group = 0;
    QImage seen;
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            if (player->processGroup() > 0)
                group = player->processGroup();
            player->Poll();
            if (!player->CurrentFrame.isNull())
                seen = player->CurrentFrame;
            return !player->IsPlaying;
        },
        60000));
    EXPECT_TRUE(player->LastError.isEmpty()) << player->LastError.toStdString();
    EXPECT_NEAR(player->frameNumber(), 25, 1);
    EXPECT_DOUBLE_EQ(player->frameRate(), 25);
    EXPECT_NEAR(double(player->audioBytes()), 192000, 192000 * 0.05);
    EXPECT_EQ(player->nextFrame(), player->frameNumber()) << "every frame was shown";
    EXPECT_EQ(seen.size(), QSize(800, 600)) << "the decoder fits the picture into 800 x 800";
    ASSERT_GT(group, 0);
    EXPECT_FALSE(Process::processGroupExists(group));
    EXPECT_FALSE(QFile::exists(log));
}

TEST_F(PipePlayer, FailuresCarryTheHeadOfTheLog)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is needed";
    Command decoder;
    decoder.arguments = EncodeFunctions::previewDecoderCommand();
    const struct {
        const char* name;
        QList<Command> stages;
        const char* logHolds;
    } cases[] = {
        // The decoder gets nothing and says so.
        { "false before the decoder", { program(QStringLiteral("false"), QString()), decoder }, "pipe:0" },
        // The first ffmpeg fails while the decoder ends cleanly: the run
        // fails all the same.
        { "a failing first stage",
            { program(QStringLiteral("ffmpeg"), QStringLiteral("-v error -i /no/such/clip.mov -f nut pipe:1")),
                decoder },
            "/no/such/clip.mov" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = makePlayer();
        ASSERT_TRUE(player->Start(c.stages));
        qint64 group = 0;
        ASSERT_TRUE(playToTheEnd(*player, &group));
        EXPECT_TRUE(player->LastError.startsWith(FFmpegPipePlayer::couldNotPlayText() + QLatin1Char('\n')))
            << player->LastError.toStdString();
        EXPECT_TRUE(player->LastError.contains(QString::fromLatin1(c.logHolds))) << player->LastError.toStdString();
        EXPECT_FALSE(group > 0 && Process::processGroupExists(group));
    }

    auto missing = makePlayer();
    EXPECT_FALSE(missing->Start({ program(QStringLiteral("/no/such/ffmpeg"), QString()), decoder }));
    EXPECT_TRUE(missing->LastError.startsWith(FFmpegPipePlayer::launchFailedText()));
    EXPECT_FALSE(missing->IsPlaying);
}

TEST_F(PipePlayer, OfTheFramesDueTogetherTheLastIsShown)
{
    qint64 now = 1000000;
    auto player = makePlayer([&now] { return now; });
    ASSERT_TRUE(player->Start({ program(QStringLiteral("sleep"), QStringLiteral("100")) }));
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
    QByteArray bytes = videoHeader(1, 25);
    for (const QColor& colour : colours) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "JPEG", 95));
        bytes += chunk("00dc", jpeg);
    }
    player->appendBytes(bytes);
    // 0.24 s of frames: playback starts, and the first frame is due.
    player->Poll();
    ASSERT_EQ(player->nextFrame(), 1);
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16
            && std::abs(a.blue() - b.blue()) < 16;
    };
    EXPECT_TRUE(near(player->CurrentFrame.pixelColor(8, 8), colours[0]));
    // 0.1 s later the frames at 0.04 and 0.08 s are both due: the later one shows.
    now += 100000;
    player->Poll();
    EXPECT_EQ(player->nextFrame(), 3);
    EXPECT_TRUE(near(player->CurrentFrame.pixelColor(8, 8), colours[2]))
        << player->CurrentFrame.pixelColor(8, 8).name().toStdString();
    player->Stop();
}

TEST_F(PipePlayer, NothingWithinSixtySecondsEndsTheRun)
{
    qint64 now = 1000000;
    auto player = makePlayer([&now] { return now; });
    ASSERT_TRUE(player->Start({ program(QStringLiteral("sleep"), QStringLiteral("100")) }));
    const qint64 group = player->processGroup();
    ASSERT_GT(group, 0);
    now += 59000000;
    player->Poll();
    EXPECT_TRUE(player->IsPlaying);
    now += 1000001;
    player->Poll();
    EXPECT_FALSE(player->IsPlaying);
    EXPECT_TRUE(player->LastError.startsWith(FFmpegPipePlayer::timedOutText()));
    EXPECT_FALSE(Process::processGroupExists(group));
}

TEST(PipePlayerWindow, FramesAreFittedAndCentred)
{
    const struct {
        QSize frame, area;
        QRectF drawn;
    } cases[] = {
        { { 1920, 1080 }, { 800, 600 }, { 0, 75, 800, 450 } },
        { { 320, 180 }, { 800, 450 }, { 0, 0, 800, 450 } },
        { { 480, 640 }, { 800, 450 }, { 231.25, 0, 337.5, 450 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowFFmpegPlayer::fittedRect(c.frame, c.area), c.drawn);
}
