// The audio section and the extra audio outputs run through the real ffmpeg
// and judged with ffprobe.

#include "encode/commandline/AudioTestItem.h"

#include "core/Preferences.h"
#include "model/AdvancedTables.h"
#include "core/TextRules.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "support/ScriptedDialogService.h"

#include <QFileInfo>
#include <QStandardPaths>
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

// The loudest sample of a file in dB; of one channel only when `channel` is 0 or more.
double maxVolumeDb(const QString& file, int channel = -1)
{
    const QString filter
        = channel < 0 ? QStringLiteral("volumedetect") : QStringLiteral("pan=mono|c0=c%1,volumedetect").arg(channel);
    const QString out = TestSupport::runProgram(
        QStringLiteral("ffmpeg"), { "-hide_banner", "-nostdin", "-i", file, "-af", filter, "-f", "null", "-" });
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(max_volume: (\S+) dB)")).match(out);
    return m.hasMatch() ? TextRules::numberValue(m.captured(1)) : 0;
}

} // namespace

class AudioRunTest : public AudioTest {
public:
    void SetUp() override
    {
        AudioTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Preferences::shared() = Preferences();
        // The video is copied; the video options are not this test's subject.
        EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
        EncodeFunctions::sectionCompilers().video = [](qint64) { return QStringLiteral(" -c:v copy"); };
        clip = twoAudioStreamsClip();
        ASSERT_FALSE(clip.isEmpty());
        item->sourcePath = FileRef(clip);
        item->destinationPath = FileRef(folder);
        item->outputFile = FileRef();
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264\n");
        item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        item->AudioStreams = audioStreamLines(clip);
        item->AudioCodec = QStringLiteral("AAC (LC)");
        item->AudioChannels = QStringLiteral("Stereo");
        item->AudioSampleRate = QStringLiteral("44100");
    }

    void TearDown() override
    {
        EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
        Preferences::shared() = Preferences();
        AudioTest::TearDown();
    }

    // Builds the item's line and runs it; the builder names the output
    // after the clip, in the test's folder.
    void buildAndRun()
    {
        ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
        ASSERT_EQ(item->outputFile.path(), folder + QStringLiteral("/audio-two-streams.mkv"));
        runLine(item->encode_FFmpegCommandLine);
    }

    QString output(const char* name) const { return folder + u'/' + QLatin1String(name); }

    QString clip;
};

TEST_F(AudioRunTest, AacAndOpusStreamsWithLanguagesInMkv)
{
    if (!TestSupport::haveEncoder("libopus"))
        GTEST_SKIP() << "this ffmpeg has no libopus";
    Properties::libopusAvailable = true;
    AudioObject& english = addStream(QStringLiteral("AAC"), QStringLiteral("96"));
    english.language = QStringLiteral("English [eng]");
    english.MetadataName = QStringLiteral("Main \"mix\"");
    AudioObject& german = addStream(QStringLiteral("OPUS"), QStringLiteral("64"));
    german.language = QStringLiteral("German [ger]");
    german.sampelrate = QStringLiteral("48000Hz");
    german.EncodeAudioSetAsDefault = true;

    buildAndRun();
    EXPECT_EQ(probeStreams(item->outputFile.path()), (QStringList { "h264,0", "aac,2,0,eng", "opus,2,1,ger" }));
}

// A rate or a channel count the chosen encoder cannot take becomes the
// nearest rate and the most channels it takes, and ffmpeg runs the line.
TEST_F(AudioRunTest, RatesAndChannelsFollowWhatTheEncoderTakes)
{
    Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    Properties::libopusAvailable = TestSupport::haveEncoder("libopus");
    const struct {
        const char* name;
        const char* codec;
        const char* container;
        const char* extension;
        const char* rate;
        const char* channels;
        const char* probed; // codec,sample rate,channels of the output's audio
    } cases[] = {
        { "Opus at 44.1 kHz", "OPUS", "MKV", ".mkv", "44100Hz", "Original", "opus,48000,2" },
        { "AAC at 192 kHz in MKV", "AAC", "MKV", ".mkv", "192000Hz", "Original", "aac,96000,2" },
        { "AC-3 at 96 kHz in MP4", "AC3", "MP4", ".mp4", "96000Hz", "Original", "ac3,48000,2" },
        { "AC-3 in 7.1", "AC3", "MKV", ".mkv", "Original", "7.1", "ac3,44100,6" },
        { "MP3 in 5.1", "MP3", "MKV", ".mkv", "Original", "5.1", "mp3,44100,2" },
        { "MP2 in 5.1", "MP2", "MKV", ".mkv", "48000Hz", "5.1", "mp2,48000,2" },
        { "ffmpeg's own Vorbis in 5.1", "OGG", "MKV", ".mkv", "Original", "5.1", "vorbis,44100,2" },
        { "DTS in 5.1", "DTS", "MKV", ".mkv", "48000Hz", "5.1", "dts,48000,6" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        item->EncodeAudioStreamsObjects.clear();
        item->outputFile = FileRef();
        item->EncodeContainer = QLatin1String(c.container);
        item->EncodeFileExtension = QLatin1String(c.extension);
        advanced().EncodeOption_AudioVorbisEncoder = qint64(AdvancedTables::VorbisEncoder::Native);
        AudioObject& stream = addStream(QLatin1String(c.codec), QString());
        stream.sampelrate = QLatin1String(c.rate);
        stream.channels = QLatin1String(c.channels);
        ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
        const QString output = item->outputFile.path();
        QFile::remove(output);
        runLine(item->encode_FFmpegCommandLine);
        const QStringList audio = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-select_streams", "a", "-show_entries", "stream=codec_name,sample_rate,channels", "-of",
                "csv=p=0", output })
                                      .trimmed()
                                      .split(u'\n');
        // MP4 adds an empty field behind the channels.
        EXPECT_EQ(audio.value(0).section(u',', 0, 2), QLatin1String(c.probed)) << item->encode_FFmpegCommandLine.toStdString();
    }
}

TEST_F(AudioRunTest, StereoSplitIntoTwoMonoFiles)
{
    for (const bool mapChannel : { true, false }) {
        SCOPED_TRACE(mapChannel ? "map_channel" : "pan");
        SetUp();
        Properties::hasMapChannelSupport = mapChannel;
        item->EncodeAudioSplitChannels = true;
        addStream(QStringLiteral("AAC"));
        buildAndRun();

        EXPECT_EQ(probeStreams(item->outputFile.path()), QStringList { "h264,0" });
        const QString left = output("audio-two-streams_left.m4a");
        const QString right = output("audio-two-streams_right.m4a");
        EXPECT_EQ(probeStreams(left), QStringList { "aac,1,1,und" });
        EXPECT_EQ(probeStreams(right), QStringList { "aac,1,1,und" });
        // The tone was on the left channel only.
        EXPECT_GT(maxVolumeDb(left), -40);
        EXPECT_LT(maxVolumeDb(right), -60);
    }
}

// Without video the main output would hold no stream at all, which ffmpeg
// refuses: it keeps the audio, and the channels are split beside it.
TEST_F(AudioRunTest, AnAudioOnlyItemKeepsItsAudioWhenSplit)
{
    const QString tone = TestSupport::makeMedia(QStringLiteral("audio-only-stereo.wav"),
        { "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-ac", "2", "-c:a", "pcm_s16le" });
    ASSERT_FALSE(tone.isEmpty());
    EncodeFunctions::sectionCompilers().video = EncodeFunctions::compileVideoOptions;
    item->sourcePath = FileRef(tone);
    item->VideoStreams.clear();
    item->EncodeVideoStreamsObjects.clear();
    item->AudioStreams = audioStreamLines(tone);
    item->EncodeContainer = QStringLiteral("M4A");
    item->EncodeFileExtension = QStringLiteral(".m4a");
    item->EncodeAudioSplitChannels = true;
    addStream(QStringLiteral("AAC"));

    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
    runLine(item->encode_FFmpegCommandLine);
    EXPECT_EQ(probeStreams(item->outputFile.path()), QStringList { "aac,2,1,und" });
    EXPECT_EQ(probeStreams(output("audio-only-stereo_left.m4a")), QStringList { "aac,1,1,und" });
    EXPECT_EQ(probeStreams(output("audio-only-stereo_right.m4a")), QStringList { "aac,1,1,und" });
}

TEST_F(AudioRunTest, SeparateAc3FileBesideTheMainOutput)
{
    addStream(QStringLiteral("AAC")).language = QStringLiteral("English [eng]");
    AudioObject& separate = addStream(QStringLiteral("AC3"), QStringLiteral("192"));
    separate.language = QStringLiteral("German [ger]");
    separate.EncodeAudioSaveSeperate = true;

    buildAndRun();
    EXPECT_EQ(probeStreams(item->outputFile.path()), (QStringList { "h264,0", "aac,2,1,eng" }));
    // The second source stream: its tone is on the right channel too.
    const QString ac3 = output("audio-two-streams1.ac3");
    EXPECT_EQ(probeStreams(ac3), QStringList { "ac3,2,0" });
    EXPECT_GT(maxVolumeDb(ac3, 1), -40);
}

// A preview for an outside player is a file in the private temporary folder,
// and so are its separate audio files: nothing lands beside the user's output.
TEST_F(AudioRunTest, APreviewWritesItsSeparateAudioIntoTheTemporaryFolder)
{
    Preferences::shared().PrefPreviewPlayer = 1; // an outside player, not the pipe
    addStream(QStringLiteral("AAC"));
    addStream(QStringLiteral("AC3"), QStringLiteral("192")).EncodeAudioSaveSeperate = true;
    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, EncodeFunctions::kModePreview));
    const QString line = item->encode_FFmpegCommandLine;
    ASSERT_FALSE(line.contains(QStringLiteral("pipe:1"))) << line.toStdString();
    runLine(line);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << QDir(folder).entryList().join(u' ').toStdString();
    const QString preview = item->outputPreviewFile.path();
    EXPECT_TRUE(preview.startsWith(Paths::temporaryFolder() + u'/'));
    const QString ac3 = QFileInfo(preview).path() + QStringLiteral("/previewtemp0_audio-two-streams1.ac3");
    EXPECT_EQ(probeStreams(ac3), QStringList { "ac3,2,0" });
    QFile::remove(ac3);
    QFile::remove(preview);

    // The encode itself writes them beside its output again.
    item->outputFile = FileRef();
    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.endsWith(
        QStringLiteral(" -y ") + ShellWords::escape(output("audio-two-streams1.ac3"))))
        << item->encode_FFmpegCommandLine.toStdString();
}

TEST_F(AudioRunTest, CopiedAudioIsNotSplit)
{
    ScriptedDialogService dialogs;
    item->EncodeAudioSplitChannels = true;
    addStream(QStringLiteral("PassThru"));
    EXPECT_FALSE(EncodeFunctions::createCommandLine(0, QString()));
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());
}
