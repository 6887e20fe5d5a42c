// Every video codec a container's set-up offers, chosen for a fresh item
// through the container menu's road and the video window's codec popup,
// compiled by the builder and run through the real ffmpeg: the file carries
// that video codec and the audio codec the set-up chose.

#include "codecsetup/AudioSetup.h"
#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "encode/support/EncodeTestFixture.h"
#include "encode/batch/Starters.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowVideoSettings.h"
#include "support/ScriptedDialogService.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentMap>
#include <QtEndian>

namespace {

// What ffprobe calls the streams of a codec key.
const QHash<QString, QString> kVideoNames {
    { "H264", "h264" },
    { "H264RGB", "h264" },
    { "H265", "hevc" },
    { "H266", "vvc" },
    { "MPEG1VIDEO", "mpeg1video" },
    { "MPEG2VIDEO", "mpeg2video" },
    { "MPEG4", "mpeg4" },
    { "VP8", "vp8" },
    { "VP9", "vp9" },
    { "THEORA", "theora" },
    { "XVID", "mpeg4" },
    { "HUFFYUV", "huffyuv" },
    { "PRORES", "prores" },
    { "QUICKTIME RLE", "qtrle" },
    { "RAWVIDEO", "rawvideo" },
    { "FFV1", "ffv1" },
    { "AV1", "av1" },
    { "HAP", "hap" },
    { "JPEG-LS", "jpegls" },
    { "DXV", "dxv" },
    { "MJPEG", "mjpeg" },
    { "MSMPEG4", "msmpeg4v3" },
    { "DX50", "mpeg4" },
    { "UTVIDEO", "utvideo" },
    { "DVVIDEO", "dvvideo" },
    { "AMV", "amv" },
    { "CINEFORM HD", "cfhd" },
    { "R10K", "r10k" },
    { "V210", "v210" },
    { "V308", "v308" },
    { "V408", "v408" },
    { "V410", "v410" },
    { "Y41P", "y41p" },
    { "DNxHD", "dnxhd" },
    { "DNxHR", "dnxhd" },
    { "JPEG2000", "jpeg2000" },
    { "SORENSON", "flv1" },
    { "SCREEN VIDEO", "flashsv" },
    { "SCREEN VIDEO 2", "flashsv2" },
    { "RV10", "rv10" },
    { "RV20", "rv20" },
    { "WMV2", "wmv2" },
    { "WMV1", "wmv1" },
};
const QHash<QString, QString> kAudioNames { { "AAC", "aac" }, { "AC3", "ac3" }, { "OGG", "vorbis" }, { "OPUS", "opus" },
    { "PCM_S8", "pcm_s8" }, { "PCM_S16LE", "pcm_s16le" }, { "MP3", "mp3" }, { "FLAC", "flac" }, { "MP2", "mp2" },
    { "EAC3", "eac3" }, { "DTS", "dts" }, { "ALAC", "alac" }, { "TRUEHD", "truehd" }, { "PCM_S16BE", "pcm_s16be" },
    { "PCM_DVD", "pcm_dvd" }, { "WMAV2", "wmav2" }, { "WMAV1", "wmav1" }, { "SMPTE 302M", "s302m" },
    { "PassThru", "pcm_s16le" } };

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

    // The clip the runs convert: 10 frames with stereo sound.
    struct Source {
        const char* codec;
        int rate;
        const char* size;
    };
    // MPEG-4 at 10 frames per second; the MPEG family carries MPEG-2 at 25.
    static constexpr Source kMpeg4Source { "mpeg4", 10, "128x72" };
    static constexpr Source kMpeg2Source { "mpeg2video", 25, "128x72" };

    static QString makeSource(const Source& clip)
    {
        const QString seconds = QString::number(10.0 / clip.rate);
        return TestSupport::makeMedia(
            QStringLiteral("codecs-source-%1-%2.mkv").arg(QLatin1String(clip.codec), QLatin1String(clip.size)),
            { "-f", "lavfi", "-i",
                QStringLiteral("testsrc2=size=%1:rate=%2").arg(QLatin1String(clip.size)).arg(clip.rate), "-f", "lavfi",
                "-i", "sine=frequency=440:sample_rate=48000", "-t", seconds, "-c:v", QLatin1String(clip.codec), "-c:a",
                "pcm_s16le", "-ac", "2" });
    }

    // A fresh selected item of `container` converting `source` into its own
    // folder `name`, set up as the container menu does.
    BatchItem setUpItem(const QString& source, const Source& clip, const QString& container, const QString& extension,
        const QString& name)
    {
        FormWindow::destroyAllInstances();
        Properties::batchList.clear();
        const BatchItem item = addItem(name);
        item->sourcePath = FileRef(source);
        // The files do not exist before the runs: each gets its folder.
        const QString out = folder + QStringLiteral("/out/") + name;
        QDir().mkpath(out);
        item->destinationPath = FileRef(out);
        item->VideoStreams = streamLines(source, QStringLiteral("Video"));
        item->AudioStreams = streamLines(source, QStringLiteral("Audio"));
        item->VideoResolution = QLatin1String(clip.size);
        item->VideoFPS = QString::number(clip.rate);
        item->PlayTime = QStringLiteral("00:00:%1").arg(10.0 / clip.rate, 5, 'f', 2, QLatin1Char('0'));
        item->EncodeContainer = container;
        item->EncodeFileExtension = extension;
        item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        // As the container's template does: the first codec the container
        // offers after "PassThru".
        item->EncodeVideoStreamsObjects[0]->codec = setCodecWindows::videoCodecRows(container).value(1);
        Properties::selectedBatch = 0;
        Properties::selectedAudioStream = 0;
        setCodecWindows::setWindow(container, 0);
        return item;
    }

    // Compiles the selected item's line and runs it; the output file, or
    // empty after a failure.
    static QString encode(const BatchItem& item)
    {
        ScriptedDialogService dialogs;
        if (!EncodeFunctions::createCommandLine(0, QString())) {
            ADD_FAILURE() << dialogs.messages().join(u'\n').toStdString();
            return {};
        }
        const ShellWords::SplitResult split = ShellWords::split(item->encode_FFmpegCommandLine);
        int rc = -1;
        const QString output = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            QStringList { "-hide_banner", "-nostdin", "-loglevel", "error" } + split.words, &rc);
        if (rc != 0) {
            ADD_FAILURE() << item->encode_FFmpegCommandLine.toStdString() << "\n" << output.toStdString();
            return {};
        }
        return item->outputFile.path();
    }

    // ffprobe's word on a file: its format, then per stream its codec,
    // size and rate.
    static QString probeFile(const QString& file)
    {
        return TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-show_entries", "format=format_name:stream=codec_name,width,height,r_frame_rate", "-of",
                "csv=p=0", file })
            .trimmed();
    }

    // Sets up an item of `container` for every video codec the set-up
    // offers and runs its line; `extension` is the file the line writes.
    void runEveryOfferedCodec(const QString& container, const QString& extension, const Source& clip = kMpeg4Source,
        const QStringList& leaveOut = {})
    {
        const QString source = makeSource(clip);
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
        for (const QString& key : offered) {
            if (leaveOut.contains(key))
                continue;
            SCOPED_TRACE(key.toStdString());
            ScriptedDialogService dialogs;
            const BatchItem item = setUpItem(source, clip, container, extension, key);
            // The user opens the video window and picks the codec there.
            ASSERT_TRUE(Functions::Load_WindowVideoOptions(0, 0));
            auto& video = FormWindow::instance<WindowVideoSettings>();
            ASSERT_GE(video.Convert_VideoCodec.findRow(key), 0);
            video.Convert_VideoCodec.setSelectedRowIndex(video.Convert_VideoCodec.findRow(key));
            ASSERT_EQ(item->EncodeVideoStreamsObjects[0]->codec, key) << dialogs.messages().join(u'\n').toStdString();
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
            const QString videoName = job.key == u"PassThru" ? QLatin1String(clip.codec) : kVideoNames.value(job.key);
            EXPECT_EQ(probe("Video"), videoName) << job.line.toStdString();
            // Big-endian PCM in an MPEG program stream is DVD LPCM.
            const QString audioName = job.audioKey == u"PCM_S16BE" && probe("Audio") == u"pcm_dvd"
                ? QStringLiteral("pcm_dvd")
                : kAudioNames.value(job.audioKey);
            EXPECT_EQ(probe("Audio"), audioName) << job.line.toStdString();
        }
    }
};

// The animation frames of a WebP file whose picture chunk ("VP8 " or
// "VP8L") holds more than a few bytes.
int webpFramesWithPictures(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = file.readAll();
    auto size = [&data](qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    int frames = 0;
    for (qsizetype at = 12; at + 8 <= data.size(); at += 8 + size(at + 4) + (size(at + 4) & 1)) {
        if (data.mid(at, 4) != "ANMF")
            continue;
        // The frame header is 16 bytes; its picture chunk follows.
        const qsizetype picture = at + 8 + 16;
        if (picture + 8 <= data.size() && data.mid(picture, 3) == "VP8" && size(picture + 4) > 100)
            ++frames;
    }
    return frames;
}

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

TEST_F(CodecRunTest, EveryVideoCodecOfTheMpegFamilyMakesAFileWithItAndTheChosenAudio)
{
    // (container key, the extension its set-up offers first)
    const std::pair<const char*, const char*> containers[] { { "MPEG", ".mpg" }, { "MPEG TS", ".ts" },
        { "MPEG PS", ".ps" }, { "AVCHD", ".m2ts" }, { "VOB", ".vob" } };
    for (const auto& [container, extension] : containers) {
        SCOPED_TRACE(container);
        runEveryOfferedCodec(QLatin1String(container), QLatin1String(extension), kMpeg2Source);
    }
    // DNxHR encodes nothing smaller than 256x120.
    runEveryOfferedCodec(QStringLiteral("MXF"), QStringLiteral(".mxf"), { "mpeg2video", 25, "256x144" });
}

TEST_F(CodecRunTest, EveryVideoCodecOf3gpAsfAndGxfMakesAFileWithItAndTheChosenAudio)
{
    runEveryOfferedCodec(QStringLiteral("3GP"), QStringLiteral(".3gp"));
    runEveryOfferedCodec(QStringLiteral("ASF"), QStringLiteral(".wmv"));
    // GXF carries PAL or NTSC pictures only, copied ones too.
    runEveryOfferedCodec(QStringLiteral("GXF"), QStringLiteral(".gxf"), { "mpeg2video", 25, "720x576" });
}

TEST_F(CodecRunTest, EveryVideoCodecOfFlvOggWebmAndRealMediaMakesAFileWithItAndTheChosenAudio)
{
    // Each from a source whose video the container can carry as it is, so
    // that "PassThru" has something to copy.
    runEveryOfferedCodec(QStringLiteral("FLV"), QStringLiteral(".flv"), { "h264", 10, "128x72" });
    runEveryOfferedCodec(QStringLiteral("OGG"), QStringLiteral(".ogg"), { "theora", 10, "128x72" });
    runEveryOfferedCodec(QStringLiteral("WEBM"), QStringLiteral(".webm"), { "vp8", 10, "128x72" });
    // ffmpeg's RealMedia muxer labels whatever video it copies as RV20, so a
    // copied stream cannot be told apart there; Matroska holds no RealVideo
    // source to copy.
    runEveryOfferedCodec(QStringLiteral("RealMedia"), QStringLiteral(".rm"), kMpeg4Source, { QStringLiteral("PassThru") });
}

TEST_F(CodecRunTest, AnMxfItemMakesAnMxfFileWithTheCodecOfItsSetUp)
{
    const QString source = makeSource(kMpeg2Source);
    ASSERT_FALSE(source.isEmpty());

    // DNxHD chosen, then a size and a frame rate of its table: the DNxHD rule
    // offers the bitrates that size and rate allow, the first one chosen.
    struct Case {
        const char* name;
        int sizeRow;
        int frameRateRow;
        const char* probed;
    };
    const Case cases[] {
        { "dnxhd-720p25", 0, 2, "dnxhd,1280,720,25/1" },
        { "dnxhd-1080p25", 1, 2, "dnxhd,1920,1080,25/1" },
        { "dnxhd-1080p2997", 1, 3, "dnxhd,1920,1080,30000/1001" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchItem item
            = setUpItem(source, kMpeg2Source, QStringLiteral("MXF"), QStringLiteral(".mxf"), QLatin1String(c.name));
        // Each set-up starts with fresh windows.
        auto& video = FormWindow::instance<WindowVideoSettings>();
        video.Convert_VideoCodec.setSelectedRowIndex(video.Convert_VideoCodec.findRow(QStringLiteral("DNxHD")));
        video.VideoResolution.setSelectedRowIndex(c.sizeRow);
        video.VideoFPS.setSelectedRowIndex(c.frameRateRow);
        ASSERT_EQ(item->EncodeVideoStreamsObjects[0]->bitrateManual, video.VideoBitrateManual.rowText(0));
        const QString file = encode(item);
        ASSERT_FALSE(file.isEmpty());
        const QString probed = probeFile(file);
        EXPECT_TRUE(probed.contains(QLatin1String(c.probed))) << probed.toStdString();
        EXPECT_TRUE(probed.endsWith(QStringLiteral("mxf"))) << probed.toStdString();
    }

    // DV, as a preset leaves it in an MXF item: the PAL size brings the DV
    // rule's frame rate and pixel format.
    const BatchItem item = setUpItem(source, kMpeg2Source, QStringLiteral("MXF"), QStringLiteral(".mxf"), "dv-pal");
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("DVVIDEO");
    auto& video = FormWindow::instance<WindowVideoSettings>();
    video.VideoResolution.setSelectedRowIndex(video.VideoResolution.findRow(QStringLiteral("720x576 (PAL)")));
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->fps, "25fps PAL");
    const QString file = encode(item);
    ASSERT_FALSE(file.isEmpty());
    const QString probed = probeFile(file);
    EXPECT_TRUE(probed.contains(QStringLiteral("dvvideo,720,576,25/1"))) << probed.toStdString();
    EXPECT_TRUE(probed.endsWith(QStringLiteral("mxf"))) << probed.toStdString();
}

TEST_F(CodecRunTest, AnimatedImagesHoldEveryFrame)
{
    const QString source = makeSource(kMpeg4Source);
    ASSERT_FALSE(source.isEmpty());
    // (container, codec, extension)
    const std::tuple<const char*, const char*, const char*> formats[] { { "GIF", "GIF", ".gif" },
        { "APNG", "APNG", ".apng" }, { "WEBP", "WEBP", ".webp" } };
    for (const auto& [container, codec, extension] : formats) {
        SCOPED_TRACE(container);
        const BatchItem item = setUpItem(
            source, kMpeg4Source, QLatin1String(container), QLatin1String(extension), QLatin1String(container));
        // Pictures carry no sound.
        item->EncodeAudioStreamsObjects.clear();
        auto& video = FormWindow::instance<WindowVideoSettings>();
        video.Convert_VideoCodec.setSelectedRowIndex(video.Convert_VideoCodec.findRow(QLatin1String(codec)));
        ASSERT_EQ(item->EncodeVideoStreamsObjects[0]->codec, QLatin1String(codec));
        const QString file = encode(item);
        ASSERT_FALSE(file.isEmpty());
        if (QLatin1String(container) == QLatin1String("WEBP")) {
            // This ffmpeg cannot decode animated WebP: read its frames from the
            // RIFF chunks, each holding a compressed picture.
            EXPECT_GT(webpFramesWithPictures(file), 1);
            continue;
        }
        const QString frames = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries", "stream=nb_read_frames", "-of",
                "csv=p=0", file });
        EXPECT_GT(frames.trimmed().toInt(), 1) << frames.toStdString() << item->encode_FFmpegCommandLine.toStdString();
        // The first picture is not one flat colour.
        const QString stats = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-v", "error", "-i", file, "-frames:v", "1", "-vf", "signalstats,metadata=print:file=-", "-f", "null",
                "-" });
        const QRegularExpression range(
            QStringLiteral("YMIN=(\\d+).*YMAX=(\\d+)"), QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = range.match(stats);
        ASSERT_TRUE(match.hasMatch()) << stats.toStdString();
        EXPECT_GT(match.captured(2).toInt() - match.captured(1).toInt(), 20) << stats.toStdString();
    }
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
