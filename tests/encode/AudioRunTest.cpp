// The audio section and the extra audio outputs run through the real ffmpeg
// and judged with ffprobe.

#include "encode/AudioTestItem.h"

#include "core/TextRules.h"
#include "platform/ShellWords.h"

#include <QRegularExpression>

namespace {

// A one-second clip: a small video and two stereo audio streams, the first
// with a tone on the left channel only, the second a lower tone on both.
QString twoAudioStreamsClip()
{
    return TestSupport::makeMedia(QStringLiteral("audio-two-streams.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=880:duration=1", "-f", "lavfi", "-i", "anullsrc=channel_layout=mono:sample_rate=44100",
            "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-filter_complex",
            "[1:a][2:a]amerge=inputs=2,atrim=duration=1[left];[3:a]aformat=channel_layouts=stereo[both]", "-map", "0:v",
            "-map", "[left]", "-map", "[both]", "-c:v", "libx264", "-c:a", "aac", "-shortest" });
}

// The audio stream lines of ffmpeg's report on a file, as the import keeps them.
QString audioStreamLines(const QString& file)
{
    const QString report = TestSupport::runProgram(QStringLiteral("ffmpeg"), { "-hide_banner", "-i", file });
    QString lines;
    for (const QString& line : report.split(u'\n')) {
        if (TextRules::contains(line, u"Stream #") && TextRules::contains(line, u"Audio:"))
            lines += line.trimmed() + u'\n';
    }
    return lines;
}

bool haveEncoder(const char* name)
{
    const QString encoders = TestSupport::runProgram(QStringLiteral("ffmpeg"), { "-hide_banner", "-encoders" });
    return encoders.contains(QRegularExpression(QStringLiteral(R"(\s%1\s)").arg(QLatin1String(name))));
}

// Runs a command line as the runner would: split into words, no shell.
void runLine(const QString& line)
{
    const ShellWords::SplitResult split = ShellWords::split(line);
    ASSERT_TRUE(split.ok()) << split.error.toStdString();
    int rc = -1;
    const QString output = TestSupport::runProgram(
        QStringLiteral("ffmpeg"), QStringList { "-hide_banner", "-nostdin", "-loglevel", "error" } + split.words, &rc);
    ASSERT_EQ(rc, 0) << line.toStdString() << "\n" << output.toStdString();
}

// One line per stream: codec,channels,default disposition,language.
QStringList probeStreams(const QString& file)
{
    const QString out = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-show_entries", "stream=codec_name,channels:stream_disposition=default:stream_tags=language",
            "-of", "csv=p=0", file });
    return out.trimmed().split(u'\n', Qt::SkipEmptyParts);
}

// The loudest sample of a file in dB.
double maxVolumeDb(const QString& file)
{
    const QString out = TestSupport::runProgram(
        QStringLiteral("ffmpeg"), { "-hide_banner", "-nostdin", "-i", file, "-af", "volumedetect", "-f", "null", "-" });
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(max_volume: (\S+) dB)")).match(out);
    return m.hasMatch() ? TextRules::numberValue(m.captured(1)) : 0;
}

} // namespace

class AudioRunTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        clip = twoAudioStreamsClip();
        ASSERT_FALSE(clip.isEmpty());
        item->sourcePath = FileRef(clip);
        item->AudioStreams = audioStreamLines(clip);
        item->AudioCodec = QStringLiteral("AAC (LC)");
        item->AudioChannels = QStringLiteral("Stereo");
        item->AudioSampleRate = QStringLiteral("44100");
    }

    // The line the builder makes of these pieces: input, mapping, audio,
    // a copied video stream and the output, then the extra outputs.
    QString line(const QString& mapping, const QString& audio, const QString& extraOutputs) const
    {
        return " -i " + ShellWords::escape(clip) + EncodeFunctions::ExtraInputFiles + mapping + audio + " -c:v copy -y "
            + ShellWords::escape(item->outputFile.path()) + extraOutputs;
    }

    QString clip;
};

TEST_F(AudioRunTest, AacAndOpusStreamsWithLanguagesInMkv)
{
    if (!haveEncoder("libopus"))
        GTEST_SKIP() << "this ffmpeg has no libopus";
    Properties::libopusAvailable = true;
    AudioObject& english = addStream(QStringLiteral("AAC"), QStringLiteral("96"));
    english.language = QStringLiteral("English [eng]");
    english.MetadataName = QStringLiteral("Main \"mix\"");
    AudioObject& german = addStream(QStringLiteral("OPUS"), QStringLiteral("64"));
    german.language = QStringLiteral("German [ger]");
    german.sampelrate = QStringLiteral("48000Hz");
    german.EncodeAudioSetAsDefault = true;

    runLine(line(QStringLiteral(" -map 0:0 -map 0:1 -map 0:2"), compile(), QString()));
    EXPECT_EQ(probeStreams(item->outputFile.path()), (QStringList { "h264,0", "aac,2,0,eng", "opus,2,1,ger" }));
}

TEST_F(AudioRunTest, StereoSplitIntoTwoMonoFiles)
{
    for (const bool mapChannel : { true, false }) {
        SCOPED_TRACE(mapChannel ? "map_channel" : "pan");
        SetUp();
        Properties::hasMapChannelSupport = mapChannel;
        item->EncodeAudioSplitChannels = true;
        addStream(QStringLiteral("AAC"));
        const QString audio = compile();
        EXPECT_EQ(audio, QStringLiteral(" -an"));
        const QString channels = EncodeFunctions::SplitAudioChannelsCommandline(0, item->outputFile);
        runLine(line(QStringLiteral(" -map 0:0"), audio, channels));

        EXPECT_EQ(probeStreams(item->outputFile.path()), QStringList { "h264,0" });
        const QString left = folder + QStringLiteral("/Talk_left.m4a");
        const QString right = folder + QStringLiteral("/Talk_right.m4a");
        EXPECT_EQ(probeStreams(left), QStringList { "aac,1,1,und" });
        EXPECT_EQ(probeStreams(right), QStringList { "aac,1,1,und" });
        // The tone was on the left channel only.
        EXPECT_GT(maxVolumeDb(left), -20);
        EXPECT_LT(maxVolumeDb(right), -60);
    }
}

TEST_F(AudioRunTest, SeparateAc3FileBesideTheMainOutput)
{
    addStream(QStringLiteral("AAC")).language = QStringLiteral("English [eng]");
    AudioObject& separate = addStream(QStringLiteral("AC3"), QStringLiteral("192"));
    separate.language = QStringLiteral("German [ger]");
    separate.EncodeAudioSaveSeperate = true;
    // What the mapping compiler puts in front of the separate output.
    separate.EncodeAudioSaveSeperateMapping = QStringLiteral(" -map 0:2");

    const QString audio = compile();
    runLine(line(QStringLiteral(" -map 0:0 -map 0:1"), audio, EncodeFunctions::AudioSeperateFileText));
    EXPECT_EQ(probeStreams(item->outputFile.path()), (QStringList { "h264,0", "aac,2,1,eng" }));
    EXPECT_EQ(probeStreams(folder + QStringLiteral("/Talk1.ac3")), QStringList { "ac3,2,0" });
}
