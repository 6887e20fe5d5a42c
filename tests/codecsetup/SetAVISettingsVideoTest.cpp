// The AVI video set-up: the defaults of every codec key, the keys without
// any, and the uncompressed keys that fill the audio window instead.

#include "codecsetup/CodecSetupFixture.h"

TEST_F(CodecSetupTest, EveryAviCodecKeyWritesItsDefaultsIntoTheItem)
{
    Properties::Libsvtav1Support = true;
    // key -> fields; the item starts on values no default uses (see
    // CodecSetupFixture.h): mode 1, "GBRP", "12fps", FOURCC "abcd".
    struct Case {
        const char* key;
        Integer videomode;
        const char* pixelFormat;
        const char* resolution;
        const char* fps;
        int sizes;
        int bitrates;
        int frameRates;
        const char* fourcc;
        bool loop;
    };
    const Case cases[] {
        { "H264", 2, "GBRP", "Original", "Original", 40, 10, 16, "abcd", true },
        { "H264RGB", 2, "RGB24", "Original", "Original", 40, 10, 16, "abcd", true },
        { "H265", 2, "YUV420p", "Original", "Original", 40, 10, 16, "abcd", false },
        { "MSMPEG4", 3, "GBRP", "Original", "Original", 40, 10, 6, "abcd", true },
        { "MPEG4", 3, "GBRP", "Original", "Original", 40, 10, 7, "abcd", true },
        // Xvid keeps the mode it finds.
        { "XVID", 1, "GBRP", "Original", "Original", 35, 10, 7, "abcd", true },
        { "DX50", 3, "GBRP", "Original", "Original", 40, 10, 7, "DX50", true },
        // The DV rule of the size handler picks the PAL pixel format.
        { "DVVIDEO", 3, "YUV420p", "720x576 (PAL)", "25fps PAL", 2, 0, 1, "abcd", true },
        { "MJPEG", 3, "GBRP", "Original", "Original", 40, 10, 16, "abcd", true },
        { "HUFFYUV", 3, "GBRP", "Original", "Original", 40, 10, 16, "abcd", true },
        { "UTVIDEO", 3, "YUV422p", "Original", "Original", 40, 10, 16, "", false },
        { "RAWVIDEO", 3, "GBRP", "Original", "Original", 40, 10, 16, "", false },
        { "AMV", 3, "GBRP", "Original", "Original", 40, 10, 16, "", false },
        { "FFV1", 3, "GBRP", "Original", "Original", 40, 10, 16, "abcd", false },
        { "AV1", 2, "GBRP", "Original", "Original", 40, 10, 16, "abcd", false },
        { "CINEFORM HD", 3, "YUV422p10le", "Original", "Original", 40, 10, 16, "", false },
        { "Y41P", 3, "YUV411p", "Original", "Original", 40, 10, 16, "", false },
        { "YUV4", 3, "YUV411p", "Original", "Original", 40, 10, 16, "", false },
        { "V408", 3, "YUV444p10le", "Original", "Original", 40, 10, 16, "", false },
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        SCOPED_TRACE(c.key);
        const BatchItem item = selectItem(key, QStringLiteral("AVI"));
        ASSERT_TRUE(setCodecWindows::SetAVISettingsVideo(key, false));
        const VideoObject& v = stream(item);
        const AdvancedObject& a = adv(item);
        EXPECT_EQ(v.resolution, QString::fromLatin1(c.resolution));
        EXPECT_EQ(v.fps, QString::fromLatin1(c.fps));
        EXPECT_EQ(video().VideoResolution.rowCount(), c.sizes);
        EXPECT_EQ(video().VideoBitrateManual.rowCount(), c.bitrates);
        EXPECT_EQ(video().VideoFPS.rowCount(), c.frameRates);
        EXPECT_EQ(v.videomode, c.videomode);
        EXPECT_EQ(v.bitratePreset, 5);
        EXPECT_EQ(v.PixelFormat, QString::fromLatin1(c.pixelFormat));
        EXPECT_EQ(gen(item).EncodeOption_FOURCC, QString::fromLatin1(c.fourcc));
        EXPECT_EQ(a.EncodeOption_Loop, c.loop);
        const bool x26x = key.startsWith(u"H26");
        EXPECT_EQ(v.CRF, key == u"H264" || key == u"H264RGB" || key == u"AV1" ? 20 : 30);
        EXPECT_EQ(v.CRFx265, key == u"H265" ? 2500 : 1000);
        EXPECT_EQ(v.videoquality, key == u"H265" ? 55 : 35);
        EXPECT_EQ(a.EncodeOption_GOPSize, x26x ? QStringLiteral("Auto") : QStringLiteral("12"));
        EXPECT_DOUBLE_EQ(a.EncodeOption_Qcompress, key == u"H265" ? 0.6 : x26x ? 0.5 : 0.3);
        EXPECT_EQ(a.EncodeOption_AV1Encoder, key == u"AV1" ? 1 : 0);
        EXPECT_EQ(a.EncodeOptionAV1Preset, key == u"AV1" ? 10 : 4);
        EXPECT_FALSE(a.EncodeOption_HWVideoToolbox);
        // The H.264 branches leave trellis and B-frames; the intra ones reset them.
        const bool untouched = x26x || key == u"MSMPEG4" || key == u"MPEG4" || key == u"XVID" || key == u"DX50"
            || key == u"DVVIDEO" || key == u"MJPEG" || key == u"HUFFYUV";
        EXPECT_EQ(a.EncodeOption_BFrames, untouched ? 9 : 0);
        EXPECT_EQ(a.EncodeOption_Trellis, key == u"H265" ? 1 : untouched ? 2 : 0);
    }
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(CodecSetupTest, AviRawKeysFillTheAudioListsAndOtherKeysNothing)
{
    // V210, V308 and V410 refill the audio window and keep the stream's codec
    // where the list holds it.
    struct Case {
        const char* key;
        const char* streamCodec;
        const char* chosen;
    };
    const Case cases[] {
        { "V210", "ALAC", "ALAC" },
        { "V210", "AAC", "PCM_S16LE" },
        { "V308", "AAC", "AC3" },
        { "V410", "PCM_S24LE", "PCM_S24LE" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " with " + c.streamCodec);
        const BatchItem item = selectItem(QString::fromLatin1(c.key), QStringLiteral("AVI"));
        auto audio = std::make_shared<AudioObject>();
        audio->codec = QLatin1String(c.streamCodec);
        item->EncodeAudioStreamsObjects = { audio };
        Properties::selectedAudioStream = 0;
        EXPECT_TRUE(setCodecWindows::SetAVISettingsVideo(QString::fromLatin1(c.key), false));
        auto& window = FormWindow::instance<WindowAudioSettings>();
        EXPECT_EQ(window.Convert_AudioCodec.rows(),
            (QStringList { "PassThru", "AC3", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }));
        EXPECT_EQ(window.Convert_AudioCodec.text(), c.chosen);
        EXPECT_EQ(audio->codec, c.chosen);
        EXPECT_EQ(window.Convert_AudioSampleRate.rowCount(), 7);
        // The video side is untouched.
        EXPECT_EQ(stream(item).videomode, 1);
        EXPECT_EQ(stream(item).PixelFormat, "GBRP");
    }
    for (const char* key : { "PassThru", "HAP", "PRORES", "R10K", "" }) {
        SCOPED_TRACE(key);
        const BatchItem item = selectItem(QStringLiteral("H264"), QStringLiteral("AVI"));
        EXPECT_TRUE(setCodecWindows::SetAVISettingsVideo(QString::fromLatin1(key), true));
        EXPECT_EQ(settings().Convert_FileExtension.rows(), (QStringList { ".avi", ".amv", ".mtv" }));
        EXPECT_EQ(video().Convert_VideoCodec.rowCount(), 24);
        EXPECT_EQ(stream(item).videomode, 1);
    }
    Properties::TestMode = true;
    setCodecWindows::SetAVISettingsVideo(QStringLiteral("H264"), true);
    EXPECT_EQ(video().Convert_VideoCodec.rowCount(), 25);
    EXPECT_EQ(video().Convert_VideoCodec.rowText(5), "H265");
}
