// A probed file becoming a new batch item: real ffmpeg 5.1 and mediainfo
// reports of clips made with lavfi, read into the item's facts, summaries and
// section objects; and reports that must make no item.

#include "core/MediaProbe.h"
#include "core/NewBatchItem.h"
#include "core/Preferences.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class NewItem : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is not installed";
        Properties::resetToProgramStart();
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
        Preferences::shared().PrefShowExtendendInfo = false;
        m_selection.container = QStringLiteral("MKV");
        m_selection.preset = QStringLiteral("MATROSKA Container [.mkv]");
        m_selection.presetName = QStringLiteral("MATROSKA Container [.mkv]");
        m_selection.loadMethod = 1;
    }
    void TearDown() override
    {
        Preferences::shared().PrefShowExtendendInfo = false;
        Properties::resetToProgramStart();
    }

    // The probe of `path` as the import makes it, and the item when ffmpeg
    // could read the file (null otherwise).
    BatchItem import(const QString& path)
    {
        m_probe = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), path);
        m_reading = MediaProbe::readProbeReport(m_probe.report, Preferences::shared().PrefShowExtendendInfo);
        if (!m_reading.readable())
            return nullptr;
        return NewBatchItem::makeItem(FileRef(path), m_reading, m_probe.sizeBytes, m_probe.mediaInfoLines,
            m_selection, FileRef(QStringLiteral("/out")));
    }

    static QString h264Clip()
    {
        return TestSupport::makeMedia(QStringLiteral("h264-colour.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-color_range", "tv", "-colorspace",
                "bt709", "-color_primaries", "bt709", "-color_trc", "bt709", "-c:a", "aac" });
    }

    NewBatchItem::PresetSelection m_selection;
    NewBatchItem::SourceProbe m_probe;
    MediaProbe::ProbeReading m_reading;
};

TEST_F(NewItem, VideoWithAudioAndColourFacts)
{
    const QString clip = h264Clip();
    if (clip.isEmpty())
        GTEST_SKIP() << "this ffmpeg cannot encode H.264";
    const BatchItem item = import(clip);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->sourcePath.path(), clip);
    EXPECT_EQ(item->destinationPath.path(), "/out");
    EXPECT_EQ(item->status, 0);
    EXPECT_EQ(item->EncodeContainer, "MKV");
    EXPECT_EQ(item->EncodePresetName, "MATROSKA Container [.mkv]");
    EXPECT_EQ(item->EncodePresetLoadMethode, 1);
    EXPECT_EQ(item->VideoCodec, "H264 (HIGH)");
    EXPECT_EQ(item->VideoPixelFormat, " YUV420P");
    EXPECT_EQ(item->VideoResolution, "320X240");
    EXPECT_EQ(item->VideoFPS, "25 FPS");
    EXPECT_EQ(item->AudioCodec, "AAC (LC) (MP4A)");
    EXPECT_EQ(item->AudioChannels, "Mono");
    EXPECT_EQ(item->AudioChannelCount, 1);
    EXPECT_EQ(item->PlayTime, "00:00:01.00");
    EXPECT_EQ(item->ChaptersStreams, "No Chapters");
    EXPECT_EQ(item->SubtitlesStreamsLanguages, "N/A");
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:00");
    EXPECT_TRUE(item->Filesize.endsWith(QStringLiteral(" KB"))) << qPrintable(item->Filesize);

    // The short audio summary; blanks inside numbers and units go.
    EXPECT_TRUE(item->AudioDisplayInfo.startsWith(QStringLiteral("AAC (LC) (MP4A) 44100HZ Mono ")))
        << qPrintable(item->AudioDisplayInfo);
    EXPECT_FALSE(item->AudioDisplayInfo.contains(QStringLiteral("Additional")));
    EXPECT_TRUE(item->VideoDisplayInfo.startsWith(QStringLiteral("H264 (HIGH) YUV420P 320X240  25FPS ")))
        << qPrintable(item->VideoDisplayInfo);
    EXPECT_TRUE(item->VideoDisplayInfo.endsWith(QStringLiteral(" SAR 1:1 DAR 4:3")));

    if (!MediaProbe::mediaInfoToolPath().isEmpty()) {
        EXPECT_EQ(item->ScanType, "Progressive");
        EXPECT_EQ(item->VideoColorRange, "Limited");
        EXPECT_EQ(item->VideoColorPrimaries, "BT.709");
        EXPECT_EQ(item->VideoTransferCharacteristics, "BT.709");
        EXPECT_EQ(item->VideoMatrixCoefficients, "BT.709");
    }

    ASSERT_EQ(item->EncodeGeneralObject.size(), 1u);
    ASSERT_EQ(item->EncodeAdvancedObject.size(), 1u);
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->streamID, "0:0");
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_TRUE(item->EncodeSubtitleObjects.empty());

    // With extended stream info the codec keeps its tag and the pixel format
    // its details.
    Preferences::shared().PrefShowExtendendInfo = true;
    const BatchItem extended = import(clip);
    ASSERT_TRUE(extended);
    EXPECT_EQ(extended->VideoCodec, "H264 (HIGH) (AVC1 / 0X31637661)");
    EXPECT_EQ(extended->VideoPixelFormat, " YUV420P(TV, BT709, PROGRESSIVE)");
}

TEST_F(NewItem, StreamKindsOfTheClips)
{
    const QString twoLanguages = MediaClips::videoWithTwoAudioLanguages();
    const QString matroska = MediaClips::matroskaWithSubtitlesAndChapters();
    const QString timecode = MediaClips::movieWithTimecodeData();
    const QString audio = MediaClips::audioOnly();
    const QString rotated = MediaClips::rotatedVideo();
    const QString picture = TestSupport::makeMedia(
        QStringLiteral("picture.png"), { "-f", "lavfi", "-i", "testsrc2=size=64x48:duration=1", "-frames:v", "1" });
    for (const QString& clip : { twoLanguages, matroska, timecode, audio, rotated, picture })
        ASSERT_FALSE(clip.isEmpty());

    BatchItem item = import(twoLanguages);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->AudioChannelCount, 2);
    EXPECT_EQ(item->AudioStreams.count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(item->AudioStreams.contains(QStringLiteral("(eng)")));
    EXPECT_TRUE(item->AudioDisplayInfo.endsWith(QStringLiteral(" (Additional 1 Audio Streams)")));
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1u); // one object however many streams

    item = import(matroska);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->SubtitlesStreamsLanguages, "(eng) (ger)");
    EXPECT_EQ(item->SubtitlesStreams.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(item->ChaptersStreams.count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(item->ChaptersStreams.startsWith(QStringLiteral("Chapter #0:0: start 0.000000")));
    EXPECT_TRUE(item->EncodeAudioStreamsObjects.empty());
    EXPECT_EQ(item->AudioChannelCount, 0);
    EXPECT_EQ(item->AudioDisplayInfo, "");

    item = import(timecode);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->DataStreams, "0:1\n");

    item = import(audio);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->EncodeVideoStreamsObjects.empty());
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_EQ(item->VideoStreams, "");
    EXPECT_EQ(item->VideoDisplayInfo, "");
    EXPECT_EQ(item->AudioCodec, "MP3");

    item = import(rotated);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->VideoRotateMetadata.trimmed().isEmpty());

    item = import(picture);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->VideoCodec, "PNG");
    EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
}

TEST_F(NewItem, FilesThatMakeNoItem)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("noitem"));
    const QString clip = MediaClips::videoWithTwoAudioLanguages();
    ASSERT_FALSE(clip.isEmpty());
    QFile whole(clip);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString truncated = folder + QStringLiteral("/truncated.mp4");
    QFile cut(truncated);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 3)); // the index of an MP4 is at its end
    cut.close();
    const QString subtitleOnly = TestSupport::makeMedia(QStringLiteral("subtitle-only.mkv"),
        { "-i", MediaClips::matroskaWithSubtitlesAndChapters(), "-map", "0:s", "-c", "copy" });

    for (const QString& path : { truncated, MediaClips::notAMediaFile(), folder + QStringLiteral("/missing.mov"),
             subtitleOnly }) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_FALSE(path.isEmpty());
        EXPECT_FALSE(import(path));
    }
    EXPECT_FALSE(MediaProbe::readProbeReport(QString(), false).readable());
}

TEST_F(NewItem, CutReportsNeverBreakTheReader)
{
    const QString clip = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(clip.isEmpty());
    const QString report = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), clip).report;
    ASSERT_TRUE(report.contains(QStringLiteral("Stream #0:2")));
    // Every prefix of a real report, cut anywhere in a line: the reader stops
    // and says whether it saw a stream so far.
    for (qsizetype length = 0; length <= report.size(); ++length) {
        const MediaProbe::ProbeReading r = MediaProbe::readProbeReport(report.left(length), false);
        if (!r.videoSeen)
            EXPECT_TRUE(r.videoStreams.isEmpty());
    }
    EXPECT_TRUE(MediaProbe::readProbeReport(report, false).readable());
}

TEST_F(NewItem, HostileFileNameReachesFFmpegIntact)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("hostile"));
    const QString hostile = folder + QStringLiteral("/a \"b\" $(touch x); `touch y` 'c'.mp4");
    ASSERT_TRUE(QFile::copy(MediaClips::videoWithTwoAudioLanguages(), hostile));
    const BatchItem item = import(hostile);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->sourcePath.path(), hostile);
    EXPECT_EQ(item->AudioChannelCount, 2);
    EXPECT_FALSE(QFile::exists(QStringLiteral("x")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/x")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("y")));
}

TEST(NewItemFacts, SizesSummariesAndTheMediaInfoScan)
{
    MediaProbe::ProbeReading reading;
    reading.audioSeen = true;
    reading.audioStreams = QStringLiteral("Stream #0:1: Audio: ac3\nStream #0:2: Audio: ac3\nStream #0:3: Audio: ac3\n");
    reading.audioCodec = QStringLiteral("ac3");
    reading.sampleRate = QStringLiteral("48000 HZ");
    reading.channelLayout = QStringLiteral("5.1(side)");
    reading.audioBitrate = QStringLiteral("384 kb/s");
    const QStringList mediaInfo = {
        QStringLiteral("General"),
        QStringLiteral("Scan type                                : Interlaced"),
        QStringLiteral("Color range                              : Full"),
        QStringLiteral("Audio"),
        QStringLiteral("Color range                              : Limited"),
    };
    const BatchItem small = NewBatchItem::makeItem(FileRef(QStringLiteral("/m/a.ac3")), reading, 999, mediaInfo, {}, {});
    EXPECT_EQ(small->Filesize, "999 Bytes");
    EXPECT_EQ(small->AudioDisplayInfo, "AC3 48000HZ 5.1(Side) 384kb/s (Additional 2 Audio Streams)");
    EXPECT_EQ(small->ScanType, "Interlaced");
    EXPECT_EQ(small->VideoColorRange, "Full"); // the scan ends at the first "Audio" line

    const BatchItem large
        = NewBatchItem::makeItem(FileRef(QStringLiteral("/m/a.ac3")), reading, 1500000, { "Audio #1" }, {}, {});
    EXPECT_EQ(large->Filesize, "1.50 MB");
    EXPECT_EQ(large->ScanType, "");
}

} // namespace
