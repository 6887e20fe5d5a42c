// Every video codec a container's set-up offers, chosen for a fresh item
// through the container menu's road and the video window's codec popup,
// compiled by the builder and run through the real ffmpeg: the file carries
// that video codec and the audio codec the set-up chose.

#include "codecsetup/AudioSetup.h"
#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowVideoSettings.h"
#include "support/ScriptedDialogService.h"

#include <QHash>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentMap>

namespace {

// What ffprobe calls the streams of a codec key.
const QHash<QString, QString> kVideoNames { { "H264", "h264" }, { "H264RGB", "h264" }, { "H265", "hevc" },
    { "H266", "vvc" }, { "MPEG1VIDEO", "mpeg1video" }, { "MPEG2VIDEO", "mpeg2video" }, { "MPEG4", "mpeg4" },
    { "VP8", "vp8" }, { "VP9", "vp9" }, { "THEORA", "theora" }, { "XVID", "mpeg4" }, { "HUFFYUV", "huffyuv" },
    { "PRORES", "prores" }, { "QUICKTIME RLE", "qtrle" }, { "RAWVIDEO", "rawvideo" }, { "FFV1", "ffv1" },
    { "AV1", "av1" }, { "HAP", "hap" }, { "JPEG-LS", "jpegls" }, { "DXV", "dxv" }, { "MJPEG", "mjpeg" },
    { "MSMPEG4", "msmpeg4v3" }, { "DX50", "mpeg4" }, { "UTVIDEO", "utvideo" }, { "DVVIDEO", "dvvideo" },
    { "AMV", "amv" }, { "CINEFORM HD", "cfhd" }, { "R10K", "r10k" }, { "V210", "v210" }, { "V308", "v308" },
    { "V408", "v408" }, { "V410", "v410" }, { "Y41P", "y41p" },
    // The source's own stream is copied.
    { "PassThru", "mpeg4" } };
const QHash<QString, QString> kAudioNames { { "AAC", "aac" }, { "AC3", "ac3" }, { "OGG", "vorbis" }, { "OPUS", "opus" },
    { "PCM_S8", "pcm_s8" }, { "PCM_S16LE", "pcm_s16le" }, { "MP3", "mp3" }, { "FLAC", "flac" }, { "MP2", "mp2" },
    { "EAC3", "eac3" }, { "DTS", "dts" }, { "ALAC", "alac" }, { "TRUEHD", "truehd" }, { "PassThru", "pcm_s16le" } };

class CodecRunTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        // The probe runs once; each test starts from its answers.
        static const Probed probed = [] {
            FFmpegCapabilities::GetFFmpegInfo(true);
            return Probed { Properties::ffmpegEncoders, Properties::Libsvtav1Support, Properties::LibXvidAvailable,
                Properties::libopusAvailable, Properties::LibVorbisAvailable };
        }();
        Properties::ffmpegEncoders = probed.encoders;
        Properties::Libsvtav1Support = probed.svtAv1;
        Properties::LibXvidAvailable = probed.xvid;
        Properties::libopusAvailable = probed.opus;
        Properties::LibVorbisAvailable = probed.vorbis;
        setCodecWindows::install();
    }

    struct Probed {
        QStringList encoders;
        bool svtAv1;
        bool xvid;
        bool opus;
        bool vorbis;
    };

    static QString streamLines(const QString& file, const QString& kind)
    {
        const QString report = TestSupport::runProgram(QStringLiteral("ffmpeg"), { "-hide_banner", "-i", file });
        QString lines;
        for (const QString& line : report.split(u'\n'))
            if (line.contains(QStringLiteral("Stream #")) && line.contains(kind + u':'))
                lines += line.trimmed() + u'\n';
        return lines;
    }

    // Sets up an item of `container` for every video codec the set-up
    // offers and runs its line; `extension` is the file the line writes.
    void runEveryOfferedCodec(const QString& container, const QString& extension)
    {
        const QString source = TestSupport::makeMedia(QStringLiteral("codecs-source.mkv"),
            { "-f", "lavfi", "-i", "testsrc2=size=128x72:rate=10:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=48000:duration=1", "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-ac", "2",
                "-shortest" });
        ASSERT_FALSE(source.isEmpty());
        const QString videoLines = streamLines(source, QStringLiteral("Video"));
        const QString audioLines = streamLines(source, QStringLiteral("Audio"));

        const QStringList offered = setCodecWindows::videoCodecRows(container);
        // This program has no DXV encoder: the set-up does not offer it.
        EXPECT_EQ(offered.contains(QStringLiteral("DXV")), FFmpegCapabilities::canEncodeVideo(QStringLiteral("DXV")));
        // The lines are built one after the other on this thread, as the
        // windows demand, and then run side by side.
        struct Job {
            QString key;
            QString audioKey;
            QString line;
            QStringList words;
            QString file;
            int exitCode = -1;
            QString output;
            QString report;
        };
        std::vector<Job> jobs;
        int number = 0;
        for (const QString& key : offered) {
            SCOPED_TRACE(key.toStdString());
            ScriptedDialogService dialogs;
            FormWindow::destroyAllInstances();
            Properties::batchList.clear();
            const BatchItem item = addItem(QStringLiteral("clip%1").arg(number++));
            item->sourcePath = FileRef(source);
            // The files do not exist before the runs: each gets its folder.
            const QString out = folder + QStringLiteral("/out/") + key;
            QDir().mkpath(out);
            item->destinationPath = FileRef(out);
            item->VideoStreams = videoLines;
            item->AudioStreams = audioLines;
            item->VideoResolution = QStringLiteral("128x72");
            item->VideoFPS = QStringLiteral("10");
            item->PlayTime = QStringLiteral("00:00:01.00");
            item->EncodeContainer = container;
            item->EncodeFileExtension = extension;
            item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
            Properties::selectedBatch = 0;
            Properties::selectedAudioStream = 0;

            // The container menu, then the user's codec choice.
            setCodecWindows::setWindow(container, 0);
            auto& video = FormWindow::instance<WindowVideoSettings>();
            ASSERT_GE(video.Convert_VideoCodec.findRow(key), 0);
            video.Convert_VideoCodec.setSelectedRowIndex(video.Convert_VideoCodec.findRow(key));
            ASSERT_EQ(item->EncodeVideoStreamsObjects[0]->codec, key);
            Job job;
            job.key = key;
            job.audioKey = item->EncodeAudioStreamsObjects[0]->codec;
            ASSERT_TRUE(kAudioNames.contains(job.audioKey)) << job.audioKey.toStdString();

            ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()))
                << dialogs.messages().join(u'\n').toStdString();
            job.line = item->encode_FFmpegCommandLine;
            const ShellWords::SplitResult split = ShellWords::split(job.line);
            ASSERT_TRUE(split.ok()) << split.error.toStdString();
            job.words = split.words;
            job.file = item->outputFile.path();
            EXPECT_TRUE(job.file.endsWith(extension)) << job.file.toStdString();
            jobs.push_back(job);
        }

        QtConcurrent::blockingMap(jobs, [](Job& job) {
            job.output = TestSupport::runProgram(QStringLiteral("ffmpeg"),
                QStringList { "-hide_banner", "-nostdin", "-loglevel", "error" } + job.words, &job.exitCode);
            // ffprobe's stream report, which names the codec even where the
            // decoder cannot open the stream (QuickTime RLE in Matroska).
            if (job.exitCode == 0)
                job.report = TestSupport::runProgram(QStringLiteral("ffprobe"), { "-hide_banner", job.file });
        });

        for (const Job& job : jobs) {
            SCOPED_TRACE(job.key.toStdString());
            EXPECT_EQ(job.exitCode, 0) << job.line.toStdString() << "\n" << job.output.toStdString();
            auto probe = [&job](const char* kind) {
                const QRegularExpression stream(
                    QStringLiteral("Stream #\\d+:\\d+.*: %1: (\\w+)").arg(QLatin1String(kind)));
                return stream.match(job.report).captured(1);
            };
            EXPECT_EQ(probe("Video"), kVideoNames.value(job.key)) << job.line.toStdString();
            EXPECT_EQ(probe("Audio"), kAudioNames.value(job.audioKey)) << job.line.toStdString();
        }
    }
};

} // namespace

TEST_F(CodecRunTest, EveryMkvVideoCodecMakesAFileWithItAndTheChosenAudio)
{
    runEveryOfferedCodec(QStringLiteral("MKV"), QStringLiteral(".mkv"));
}

TEST_F(CodecRunTest, EveryMp4VideoCodecMakesAFileWithItAndTheChosenAudio)
{
    runEveryOfferedCodec(QStringLiteral("MP4"), QStringLiteral(".mp4"));
}

TEST_F(CodecRunTest, EveryAviVideoCodecMakesAFileWithItAndTheChosenAudio)
{
    runEveryOfferedCodec(QStringLiteral("AVI"), QStringLiteral(".avi"));
}

TEST_F(CodecRunTest, AnItemHoldingACodecTheProgramCannotEncodeDoesNotStart)
{
    // Debian's ffmpeg has no DXV encoder; a preset or an older list can still
    // have put the key into an item.
    if (FFmpegCapabilities::canEncodeVideo(QStringLiteral("DXV")))
        GTEST_SKIP() << "this ffmpeg encodes DXV";
    ScriptedDialogService dialogs;
    const BatchItem item = addItem();
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("DXV");
    EncodeFunctions::startEncoding(0);
    EXPECT_NE(item->status, batchObject::kStatusQueued);
    EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().contains(QStringLiteral("cannot encode DXV")));
}

// A MOV item whose audio stream took the container's default choices.
TEST_F(CodecRunTest, DefaultAudioRowOfAMovItemMakesAnAacStream)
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
