#include "core/MediaInfoReport.h"

#include "model/batchObject.h"

#include <gtest/gtest.h>

using namespace MediaInfoReport;

namespace {

QStringList lines(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('\n')); }

const char* const kVideoReport = R"(General
Complete name                            : /tmp/a b.mp4
File size                                : 208 KiB
Frame rate                               : 99.000 FPS

Video
Format                                   : avc
Bit rate                                 : 5 000 kb/s
Width                                    : 1 920 pixels
Height                                   : 1 080 pixels
Display aspect ratio                     : 16:9
Frame rate                               : 25.000 FPS
Color space                              : YUV
Chroma subsampling                       : 4:2:0
Format                                   : not read
Scan type                                : Progressive

Audio #1
Format                                   : AAC LC
Bit rate                                 : 128 kb/s
Channel(s)                               : 6 channels
Sampling rate                            : 44.1 kHz

Audio #2
Format                                   : AC-3
Bit rate                                 : 384 kb/s
Channel(s)                               : 2 channels
Sampling rate                            : 48.0 kHz
)";

} // namespace

TEST(MediaInfoReport, CompactLines)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Format                                   : AVC", "Format : AVC" },
        { "Title                : a : b", "Title : a : b" },
        { "Video", "Video" },
        { "Audio #1", "Audio #1" },
        { "", "" },
        { "  Complete name   : /tmp/a\\ b.mp4  ", "Complete name : /tmp/a\\ b.mp4" },
    };
    for (const auto& [line, shown] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(compactLine(QString::fromUtf8(line)), QString::fromUtf8(shown));
    }
}

TEST(MediaInfoReport, SearchKeepsHeadingsAndMatchingLines)
{
    const QString report
        = QStringLiteral("General\nFormat : MPEG-4\nFile size : 1 KiB\n\nVideo\nFormat : AVC\nWidth : 320 "
                         "pixels\n\nVideo #2\nFormat : PNG\n\nAudio #1\nFormat : AAC LC\n\nText #1\n"
                         "Format : UTF-8\n\nOther\nType : Time code\n");
    EXPECT_EQ(filterReport(report, QString()), report);
    EXPECT_EQ(filterReport(report, QStringLiteral("format")),
        "General\nFormat : MPEG-4\nVideo\nFormat : AVC\nFormat : PNG\nAudio #1\nFormat : AAC LC\nText #1\n"
        "Format : UTF-8\nOther\n");
    EXPECT_EQ(filterReport(report, QStringLiteral("PIXELS")),
        "General\nVideo\nWidth : 320 pixels\nAudio #1\nText #1\nOther\n");
}

TEST(MediaInfoReport, ImportFactsFollowTheSections)
{
    const ImportFacts f = readImportFacts(lines(kVideoReport));
    EXPECT_EQ(f.fileSize, "208 KiB");
    EXPECT_EQ(f.videoCodec, "H264");
    EXPECT_EQ(f.videoBitrate, "5 000 kb/s");
    EXPECT_EQ(f.width, "1920");
    EXPECT_EQ(f.height, "1080");
    EXPECT_EQ(f.aspect, "DAR16:9");
    EXPECT_EQ(f.frameRate, "25.000 FPS");
    EXPECT_EQ(f.colourSpace, "YUV");
    EXPECT_EQ(f.chroma, "420");
    // The later audio section under another heading wins.
    EXPECT_EQ(f.audioCodec, "AC-3");
    EXPECT_EQ(f.audioBitrate, "384 kb/s");
    EXPECT_EQ(f.channels, "2channels");
    EXPECT_EQ(f.sampleRate, "48.0kHz");

    batchObject item;
    storeImportFacts(item, f);
    EXPECT_EQ(item.VideoCodec, "H264");
    EXPECT_EQ(item.VideoResolution, "1920X1080");
    EXPECT_EQ(item.VideoPixelFormat, "YUV420");
    EXPECT_EQ(item.VideoSARDAR, "DAR16:9");
    EXPECT_EQ(item.VideoBitrate, "5 000 kb/s");
    EXPECT_EQ(item.VideoFPS, "25.000 FPS");
    EXPECT_EQ(item.VideoDisplayInfo, "H264 YUV420 1920X1080 DAR16:9 5000kb/s 25.000FPS");
    EXPECT_EQ(item.AudioChannels, "2CHANNELS");
    EXPECT_EQ(item.AudioSampleRate, "48.0KHZ");
    EXPECT_EQ(item.AudioDisplayInfo, "AC-3 48.0KHZ 2CHANNELS 384kb/s");
    EXPECT_EQ(item.Filesize, "208 KiB");
    EXPECT_EQ(item.PlayTime, "    N/A");
    EXPECT_EQ(item.AudioChannelCount, 1);
    EXPECT_EQ(item.TotalBitRate, "");
    EXPECT_EQ(item.SubtitlesStreamsLanguages, "");
}

TEST(MediaInfoReport, ImportFactsEdgeCases)
{
    // An audio file: no video facts, a lone X as the resolution.
    const ImportFacts audio = readImportFacts(lines(
        "General\nFile size : 16.1 KiB\n\nAudio\nFormat : MPEG Audio\nBit rate : 64.0 kb/s\nChannel(s) : 1 channel\n"));
    batchObject item;
    storeImportFacts(item, audio);
    EXPECT_EQ(item.VideoResolution, "X");
    EXPECT_EQ(item.VideoDisplayInfo, "  X   ");
    EXPECT_EQ(item.AudioCodec, "MPEG AUDIO");
    EXPECT_TRUE(audio.frameRate.isEmpty());

    // Numbered video sections are not read; a "File size" after the chroma
    // line is a general line again; only other formats than AVC stay.
    const ImportFacts numbered = readImportFacts(
        lines("Video #1\nFormat : AVC\nFrame rate : 25 FPS\n\nVideo\nFormat : HEVC\nChroma subsampling : 4:2:2\n"
              "File size : 2 MiB\nFormat : ignored\n"));
    EXPECT_EQ(numbered.videoCodec, "HEVC");
    EXPECT_EQ(numbered.frameRate, "");
    EXPECT_EQ(numbered.chroma, "422");
    EXPECT_EQ(numbered.fileSize, "2 MiB");

    // A key that occurs twice in its state keeps the last value.
    EXPECT_EQ(readImportFacts(lines("Video\nBit rate : 1 kb/s\nBit rate : 2 kb/s\n")).videoBitrate, "2 kb/s");
    // Keys must match whole.
    EXPECT_EQ(readImportFacts(lines("Video\nFormat profile : High\n")).videoCodec, "");
}
