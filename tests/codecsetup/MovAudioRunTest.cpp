// A MOV item whose audio stream took the container's default choices,
// compiled by the builder and run through the real ffmpeg.

#include "codecsetup/AudioSetup.h"
#include "codecsetup/setCodecWindows.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAudioSettings.h"

#include <QFileInfo>

namespace {

class MovAudioRunTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
        setCodecWindows::install();
    }

    // The stream lines of ffmpeg's report on a file, as the import keeps them.
    static QString streamLines(const QString& file, const QString& kind)
    {
        const QString report = TestSupport::runProgram(QStringLiteral("ffmpeg"), { "-hide_banner", "-i", file });
        QString lines;
        for (const QString& line : report.split(u'\n'))
            if (line.contains(QStringLiteral("Stream #")) && line.contains(kind + u':'))
                lines += line.trimmed() + u'\n';
        return lines;
    }
};

} // namespace

TEST_F(MovAudioRunTest, DefaultAudioRowOfAMovItemMakesAnAacStream)
{
    const QString source = TestSupport::makeMedia(QStringLiteral("mov-audio-source.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=44100:duration=1", "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-shortest" });
    ASSERT_FALSE(source.isEmpty());

    const BatchItem item = addItem();
    item->sourcePath = FileRef(source);
    item->VideoStreams = streamLines(source, QStringLiteral("Video"));
    item->AudioStreams = streamLines(source, QStringLiteral("Audio"));
    item->VideoFPS = QStringLiteral("10");
    item->PlayTime = QStringLiteral("00:00:01.00");
    item->EncodeContainer = QStringLiteral("MOV");
    item->EncodeFileExtension = QStringLiteral(".mov");
    Properties::selectedBatch = 0;

    // The user adds an audio stream: the MOV set-up chooses its rows.
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    Properties::selectedAudioStream = 0;
    setCodecWindows::setAudio(item->EncodeContainer, 0);
    ASSERT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "AAC");

    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
    const QString line = item->encode_FFmpegCommandLine;
    const ShellWords::SplitResult split = ShellWords::split(line);
    ASSERT_TRUE(split.ok()) << split.error.toStdString();
    int rc = -1;
    const QString output = TestSupport::runProgram(
        QStringLiteral("ffmpeg"), QStringList { "-hide_banner", "-nostdin", "-loglevel", "error" } + split.words, &rc);
    ASSERT_EQ(rc, 0) << line.toStdString() << "\n" << output.toStdString();

    const QString file = item->outputFile.path();
    EXPECT_TRUE(file.endsWith(QStringLiteral(".mov"))) << file.toStdString();
    const QString probe = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-select_streams", "a", "-show_entries", "stream=codec_name,sample_rate,channels", "-of",
            "csv=p=0", file });
    EXPECT_EQ(probe.trimmed(), "aac,44100,1") << line.toStdString();
}
