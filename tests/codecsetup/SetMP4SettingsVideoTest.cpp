// The MP4 video set-up: the defaults of every codec key reach the item
// through the windows' handlers, in each branch's own order.

#include "codecsetup/CodecSetupFixture.h"

TEST_F(CodecSetupTest, EveryMp4CodecKeyWritesItsDefaultsIntoTheItem)
{
    // (key, svt-av1 present) -> fields; the item starts on values no default
    // uses (see CodecSetupFixture.h).
    struct Case {
        const char* key;
        bool svtAv1;
        Integer videomode;
        const char* pixelFormat;
        const char* bitrate;
        int frameRates;
        Integer trellis;
        Integer motionEstimation;
        Integer bFrames;
        bool loop;
        Integer crf;
        Integer av1Encoder;
    };
    const Case cases[] {
        { "H264", true, 2, "YUV420p", "9953.28", 16, 1, 7, 5, true, 20, 0 },
        { "H264RGB", true, 2, "RGB24", "9953.28", 16, 1, 7, 5, true, 20, 0 },
        { "H265", true, 2, "YUV420p", "9123.84", 16, 1, 7, 6, false, 30, 0 },
        { "MPEG2VIDEO", true, 3, "GBRP", "16588.8", 6, 0, 0, 0, false, 30, 0 },
        { "MPEG4", true, 3, "GBRP", "16588.8", 16, 0, 0, 0, false, 30, 0 },
        { "MJPEG", true, 3, "GBRP", "16588.8", 16, 0, 0, 0, false, 30, 0 },
        { "AV1", true, 2, "GBRP", "16588.8", 16, 0, 0, 0, false, 38, 1 },
        // Without SVT-AV1 the encoder the compiler would fall back to.
        { "AV1", false, 2, "GBRP", "16588.8", 16, 0, 0, 0, false, 38, 0 },
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        SCOPED_TRACE(std::string(c.key) + (c.svtAv1 ? "" : " without SVT-AV1"));
        Properties::Libsvtav1Support = c.svtAv1;
        const BatchItem item = selectItem(key, QStringLiteral("MP4"));
        ASSERT_TRUE(setCodecWindows::SetMP4SettingsVideo(key, false));
        const VideoObject& v = stream(item);
        const AdvancedObject& a = adv(item);
        EXPECT_EQ(v.resolution, "Original");
        EXPECT_EQ(v.fps, "Original");
        EXPECT_EQ(video().VideoFPS.rowCount(), c.frameRates);
        EXPECT_EQ(v.videomode, c.videomode);
        EXPECT_EQ(v.bitratePreset, 5);
        EXPECT_EQ(v.PixelFormat, QString::fromLatin1(c.pixelFormat));
        EXPECT_EQ(v.bitrateManual, QString::fromLatin1(c.bitrate));
        EXPECT_EQ(v.CRF, c.crf);
        EXPECT_EQ(a.EncodeOption_Trellis, c.trellis);
        EXPECT_EQ(a.EncodeOption_MotionEstimation, c.motionEstimation);
        EXPECT_EQ(a.EncodeOption_BFrames, c.bFrames);
        EXPECT_EQ(a.EncodeOption_Loop, c.loop);
        EXPECT_EQ(a.EncodeOption_AV1Encoder, c.av1Encoder);
        EXPECT_EQ(gen(item).EncodeOption_FOURCC, key == u"H265" ? QStringLiteral("hvc1") : QString());
        EXPECT_EQ(gen(item).EncodeOption_WriteMoovAtom, key == u"AV1");
        EXPECT_EQ(a.EncodeOption_DirectPrediction, key == u"MPEG4" ? 0 : 2);
        EXPECT_EQ(a.EncodeOption_CopyTimestamp, key == u"MPEG2VIDEO");
        EXPECT_EQ(v.CRFx265, key == u"H265" ? 2500 : 1000);
        // x265's 55 comes within its quantiser's 51 on the slider.
        EXPECT_EQ(v.videoquality, key == u"H265" ? 51 : 35);
        EXPECT_FALSE(a.EncodeOption_HWVideoToolbox);
        const bool x26x = key.startsWith(u"H26");
        EXPECT_EQ(a.EncodeOption_GOPSize, x26x ? QStringLiteral("Auto") : QStringLiteral("12"));
        EXPECT_EQ(a.EncodeOption_KeyintMin, x26x ? 0 : 8);
        EXPECT_DOUBLE_EQ(a.EncodeOption_Qcompress, key == u"H265" ? 0.6 : x26x ? 0.5 : 0.3);
    }
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(CodecSetupTest, Mp4RefillAndKeysWithoutDefaults)
{
    for (const char* key : { "PassThru", "", "PRORES" }) {
        SCOPED_TRACE(key);
        const BatchItem item = selectItem(QStringLiteral("H264"), QStringLiteral("MP4"));
        EXPECT_TRUE(setCodecWindows::SetMP4SettingsVideo(QString::fromLatin1(key), true));
        EXPECT_EQ(settings().Convert_FileExtension.rows(), (QStringList { ".mp4", ".m4v", ".h264", ".hevc" }));
        EXPECT_EQ(video().Convert_VideoCodec.rows(),
            (QStringList { "PassThru", "H264", "H264RGB", "H265", "MPEG2VIDEO", "MPEG4", "MJPEG", "AV1" }));
        EXPECT_EQ(video().Convert_VideoCodec.SelectedRowIndex(), -1);
        EXPECT_EQ(stream(item).videomode, 1);
    }
    const BatchItem item = selectItem(QStringLiteral("H264"), QStringLiteral("MP4"));
    item->EncodeVideoStreamsObjects.clear();
    settings().Convert_FileExtension.setRows({ QStringLiteral(".keep") });
    EXPECT_FALSE(setCodecWindows::SetMP4SettingsVideo(QStringLiteral("H264"), true));
    EXPECT_EQ(settings().Convert_FileExtension.rows(), QStringList { ".keep" });

    // MJPEG after MPEG-4 keeps the direct prediction; AV1's moov atom and
    // factor outlive MPEG-4.
    selectItem(QStringLiteral("H264"), QStringLiteral("MP4"));
    setCodecWindows::SetMP4SettingsVideo(QStringLiteral("AV1"), false);
    setCodecWindows::SetMP4SettingsVideo(QStringLiteral("MPEG4"), false);
    EXPECT_TRUE(advanced().Convert_WriteMoovAtom.value());
    EXPECT_EQ(video().VideoCRF.value(), 38);
    advanced().VideoDirectPrediction.setSelectedRowIndex(2);
    setCodecWindows::SetMP4SettingsVideo(QStringLiteral("MJPEG"), false);
    EXPECT_EQ(advanced().VideoDirectPrediction.text(), "Temporal");
}
