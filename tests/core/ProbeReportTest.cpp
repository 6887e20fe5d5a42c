#include "core/MediaProbe.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

using MediaProbe::ProbeReading;
using MediaProbe::readProbeReport;

namespace {

// What ffmpeg 5.1 prints for an MP4 with one video and two audio streams.
const char* const kTwoAudioReport = R"(Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'va.mp4':
  Metadata:
    major_brand     : isom
    encoder         : Lavf59.27.100
  Duration: 00:00:02.00, start: 0.000000, bitrate: 852 kb/s
  Stream #0:0[0x1](und): Video: h264 (Constrained Baseline) (avc1 / 0x31637661), yuv420p(progressive), 320x240 [SAR 1:1 DAR 4:3], 697 kb/s, 25 fps, 25 tbr, 12800 tbn (default)
    Metadata:
      handler_name    : VideoHandler
  Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono, fltp, 69 kb/s (default)
    Metadata:
      handler_name    : SoundHandler
  Stream #0:2[0x3](fre): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono, fltp, 68 kb/s
    Metadata:
      handler_name    : SoundHandler
At least one output file must be specified
)";

QString withoutHexIds(QString report)
{
    for (const char* id : { "[0x1]", "[0x2]", "[0x3]" })
        report.remove(QLatin1String(id));
    return report;
}

} // namespace

TEST(ProbeReport, ReadsVideoAndAudioFacts)
{
    const ProbeReading r = readProbeReport(QString::fromUtf8(kTwoAudioReport), false);
    EXPECT_TRUE(r.videoSeen);
    EXPECT_TRUE(r.audioSeen);
    EXPECT_EQ(r.duration, "00:00:02.00");
    EXPECT_EQ(r.totalBitrate, " 852 kb/s");
    EXPECT_EQ(r.videoStreams,
        "  Stream #0:0[0x1](und): Video: h264 (Constrained Baseline) (avc1 / 0x31637661), yuv420p(progressive), "
        "320x240 [SAR 1:1 DAR 4:3], 697 kb/s, 25 fps, 25 tbr, 12800 tbn (default)\n");
    EXPECT_EQ(r.firstVideoStreamId, "0:0");
    EXPECT_EQ(r.videoCodec, "h264 (Constrained Baseline)");
    EXPECT_EQ(r.pixelFormat, " yuv420p");
    EXPECT_EQ(r.resolution, "320x240");
    EXPECT_EQ(r.aspect, "SAR 1:1 DAR 4:3");
    EXPECT_EQ(r.videoBitrate, "697 kb/s");
    EXPECT_EQ(r.frameRate, "25 fps");
    EXPECT_EQ(r.audioStreams,
        "Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono, fltp, 69 kb/s (default)\n"
        "Stream #0:2[0x3](fre): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono, fltp, 68 kb/s\n");
    EXPECT_EQ(r.audioCodec, "aac (LC) (mp4a)");
    EXPECT_EQ(r.sampleRate, "44100 HZ");
    EXPECT_EQ(r.channelLayout, "mono");
    EXPECT_EQ(r.audioBitrate, "69 kb/s (default)");
    EXPECT_EQ(r.subtitleStreams, "");
    EXPECT_EQ(r.subtitleLanguages, "N/A");
    EXPECT_EQ(r.chapters, "No Chapters");
    EXPECT_EQ(r.dataStreams, "");
    EXPECT_EQ(r.creationTime, "");
    EXPECT_EQ(r.rotation, "");
}

TEST(ProbeReport, HexIdentifiersChangeNoFact)
{
    const QString current = QString::fromUtf8(kTwoAudioReport);
    for (bool extended : { false, true }) {
        SCOPED_TRACE(extended ? "extended info" : "short info");
        const ProbeReading a = readProbeReport(current, extended);
        const ProbeReading b = readProbeReport(withoutHexIds(current), extended);
        EXPECT_EQ(a.firstVideoStreamId, b.firstVideoStreamId);
        EXPECT_EQ(a.videoCodec, b.videoCodec);
        EXPECT_EQ(a.pixelFormat, b.pixelFormat);
        EXPECT_EQ(a.resolution, b.resolution);
        EXPECT_EQ(a.aspect, b.aspect);
        EXPECT_EQ(a.videoBitrate, b.videoBitrate);
        EXPECT_EQ(a.frameRate, b.frameRate);
        EXPECT_EQ(a.audioCodec, b.audioCodec);
        EXPECT_EQ(a.sampleRate, b.sampleRate);
        EXPECT_EQ(a.channelLayout, b.channelLayout);
        EXPECT_EQ(a.audioBitrate, b.audioBitrate);
        EXPECT_EQ(withoutHexIds(a.audioStreams), b.audioStreams);
    }
}

TEST(ProbeReport, SubtitlesChaptersAndData)
{
    const char* report = R"(Input #0, matroska,webm, from 'sub.mkv':
  Duration: 00:00:02.00, start: 0.000000, bitrate: 703 kb/s
  Chapters:
    Chapter #0:0: start 0.000000, end 1.000000
      Metadata:
        title           : One
    Chapter #0:1: start 1.000000, end 2.000000
  Stream #0:0: Video: h264 (Constrained Baseline), yuv420p(progressive), 320x240 [SAR 1:1 DAR 4:3], 25 fps, 25 tbr, 1k tbn
  Stream #0:1(eng): Subtitle: subrip (default)
  Stream #0:2: Subtitle: subrip
  Stream #0:3[0x4](eng): Data: none (tmcd / 0x64636D74), 0 kb/s
  Stream #0:4: Data: bin_data
)";
    const ProbeReading r = readProbeReport(QString::fromUtf8(report), true);
    EXPECT_EQ(r.videoCodec, "h264 (Constrained Baseline)");
    EXPECT_EQ(r.pixelFormat, " yuv420p(progressive)");
    EXPECT_EQ(r.videoBitrate, "");
    EXPECT_EQ(r.frameRate, "25 fps");
    EXPECT_FALSE(r.audioSeen);
    EXPECT_EQ(r.subtitleStreams, "  Stream #0:1(eng): Subtitle: subrip (default)\n  Stream #0:2: Subtitle: subrip\n");
    EXPECT_EQ(r.subtitleLanguages, "(eng) (und)");
    EXPECT_EQ(r.chapters, "Chapter #0:0: start 0.000000, end 1.000000\nChapter #0:1: start 1.000000, end 2.000000\n");
    EXPECT_EQ(r.dataStreams, "0:3\n0:4\n");
}

TEST(ProbeReport, FirstAndLastRules)
{
    // Creation time: first wins; duration and rotation: last wins; the audio
    // facts come from the first stream that has them; video facts from the
    // first video stream only.
    const char* report = R"(  Metadata:
    creation_time   : 2024-01-02T03:04:05.000000Z
  Duration: 00:00:09.00, start: 0.000000, bitrate: 1 kb/s
  Duration: 00:00:02.50, start: 0.000000, bitrate: N/A
  Stream #0:0(eng): Video: h264 (High) ([27][0][0][0] / 0x001B), yuv420p(tv, bt709, progressive), 1920x1080 [SAR 1:1 DAR 16:9], max. 8000 kb/s, 29.97 tbr, 90k tbn
    Metadata:
      creation_time   : 2020-01-01T00:00:00.000000Z
      rotate          : 90
    Side data:
      displaymatrix: rotation of -90.00 degrees
  Stream #0:1: Video: png, rgb24(pc), 600x600, 90k tbr, 90k tbn (attached pic)
  Stream #0:2(eng): Audio: pcm_s16le, 48000 Hz, 5.1(side), s16
  Stream #0:3(eng): Audio: ac3, 44100 Hz, stereo, fltp, 384 kb/s
  Stream #0:4(eng): Audio: aac, 22050 Hz, mono, fltp, 64 kb/s
)";
    const ProbeReading r = readProbeReport(QString::fromUtf8(report), false);
    EXPECT_EQ(r.creationTime, "2024-01-02T03:04:05.000000Z");
    EXPECT_EQ(r.duration, "00:00:02.50");
    EXPECT_EQ(r.totalBitrate, "");
    EXPECT_EQ(r.rotation, " rotation of -90.00 degrees");
    EXPECT_EQ(r.videoStreams.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(r.videoCodec, "h264 (High)");
    EXPECT_EQ(r.pixelFormat, " yuv420p");
    EXPECT_EQ(r.resolution, "1920x1080");
    EXPECT_EQ(r.videoBitrate, "8000 kb/s");
    EXPECT_EQ(r.frameRate, "29.97 fps");
    EXPECT_EQ(r.audioCodec, "pcm_s16le");
    EXPECT_EQ(r.sampleRate, "48000 HZ");
    EXPECT_EQ(r.channelLayout, "5.1(side)");
    EXPECT_EQ(r.audioBitrate, "384 kb/s");
    EXPECT_EQ(r.audioStreams.count(QLatin1Char('\n')), 3);
}

TEST(ProbeReport, CodecTagsFollowTheExtendedInfoSwitch)
{
    struct Case {
        const char* name;
        const char* line;
        bool extended;
        const char* codec;
    };
    const Case cases[] = {
        { "avc1 tag, short", "Stream #0:0: Video: h264 (High) (avc1 / 0x31637661), yuv420p, 1x1, 1 fps", false,
            "h264 (High)" },
        { "avc1 tag, extended", "Stream #0:0: Video: h264 (High) (avc1 / 0x31637661), yuv420p, 1x1, 1 fps", true,
            "h264 (High) (avc1 / 0x31637661)" },
        { "dvh1 tag, short", "Stream #0:0: Video: hevc (Main 10) (dvh1 / 0x31687664), yuv420p10le, 1x1, 1 fps", false,
            "hevc (Main 10)" },
        { "bracket tag, short", "Stream #0:0: Video: h264 (High) ([27][0][0][0] / 0x001B), yuv420p, 1x1, 1 fps", false,
            "h264 (High)" },
        { "no tag", "Stream #0:0: Video: mpeg4, yuv420p, 1x1, 1 fps", false, "mpeg4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readProbeReport(QString::fromUtf8(c.line), c.extended).videoCodec, QString::fromUtf8(c.codec));
    }
    // The audio codec keeps its tag name whatever the switch says.
    const QString audio = QStringLiteral("Stream #0:1: Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp");
    EXPECT_EQ(readProbeReport(audio, false).audioCodec, "aac (LC) (mp4a)");
    EXPECT_EQ(readProbeReport(audio, true).audioCodec, "aac (LC) (mp4a)");
    // A tag of bytes only names no codec: the codec's own name stays.
    const QString mp3 = QStringLiteral("Stream #0:1: Audio: mp3 (U[0][0][0] / 0x0055), 44100 Hz, stereo, fltp, 128 kb/s");
    EXPECT_EQ(readProbeReport(mp3, false).audioCodec, "mp3");
}

TEST(ProbeReport, UnreadableReports)
{
    for (const char* report : { "", "bad.mp4: Invalid data found when processing input\n",
             "  Stream #0:0: Subtitle: subrip\n  Stream #0:1: Attachment: ttf\n", "no line end" }) {
        SCOPED_TRACE(report);
        EXPECT_FALSE(readProbeReport(QString::fromUtf8(report), false).readable());
    }
    EXPECT_EQ(MediaProbe::unreadableFileMessage(QStringLiteral("a b.mp4")),
        "FFmpeg could not read file a b.mp4\n\nThis is not a media file or the file is damaged.");
}

TEST(ProbeReport, StoredFactsFollowTheCaseRules)
{
    batchObject item;
    MediaProbe::storeSourceFacts(item, readProbeReport(QString::fromUtf8(kTwoAudioReport), false));
    EXPECT_EQ(item.VideoCodec, "H264 (CONSTRAINED BASELINE)");
    EXPECT_EQ(item.VideoPixelFormat, " YUV420P");
    EXPECT_EQ(item.VideoResolution, "320X240");
    EXPECT_EQ(item.VideoSARDAR, "SAR 1:1 DAR 4:3");
    EXPECT_EQ(item.VideoBitrate, "697 kb/s");
    EXPECT_EQ(item.VideoFPS, "25 FPS");
    EXPECT_EQ(item.PlayTime, "00:00:02.00");
    EXPECT_EQ(item.TotalBitRate, "852 kb/s");
    EXPECT_EQ(item.AudioCodec, "AAC (LC) (MP4A)");
    EXPECT_EQ(item.AudioSampleRate, "44100 HZ");
    EXPECT_EQ(item.AudioChannels, "Mono");
    EXPECT_EQ(item.AudioBitrate, "69 kb/s (DEFAULT)");
    EXPECT_EQ(item.AudioChannelCount, 2);
    EXPECT_EQ(item.SubtitlesStreamsLanguages, "N/A");
    EXPECT_EQ(item.ChaptersStreams, "No Chapters");

    const std::pair<const char*, const char*> layouts[] = { { "stereo", "Stereo" }, { "5.1(side)", "5.1(Side)" },
        { "7.1(wide-side)", "7.1(Wide-Side)" }, { "STEREO", "Stereo" } };
    for (const auto& [layout, stored] : layouts) {
        SCOPED_TRACE(layout);
        const QString line
            = QStringLiteral("Stream #0:0: Audio: ac3, 48000 Hz, %1, fltp, 384 kb/s").arg(QLatin1String(layout));
        MediaProbe::storeSourceFacts(item, readProbeReport(line, false));
        EXPECT_EQ(item.AudioChannels, QString::fromUtf8(stored));
    }

    // No audio stream: no count and no audio facts.
    MediaProbe::storeSourceFacts(
        item, readProbeReport(QStringLiteral("Stream #0:0: Video: mpeg4, yuv420p, 2x2, 1 fps, 1 tbr"), false));
    EXPECT_EQ(item.AudioChannelCount, 0);
    EXPECT_EQ(item.AudioCodec, "");
}
