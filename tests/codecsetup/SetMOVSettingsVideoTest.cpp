// The MOV video set-up: the defaults of every codec key reach the item
// through the windows' handlers, in each branch's own order.

#include "codecsetup/CodecSetupFixture.h"

namespace {

// What the item holds after the set-up of one key, run as the dispatcher
// runs it (the item already holds the key). The item starts on values no
// default uses: "GBRP", FOURCC "abcd", trellis 2, motion estimation 3,
// B-frames 9 and the loop filter on. Bitrates are what "High Quality"
// derives from 1920x1080 at 25 fps: 0.32 bits per pixel, 0.192 for H.264,
// 0.176 for H.265.
struct Defaults {
    const char* key;
    const char* resolution;
    const char* fps;
    Integer videomode;
    Integer preset;
    const char* pixelFormat;
    const char* bitrate; // null: not the branch's own
    Integer trellis;
    Integer motionEstimation;
    Integer bFrames;
    bool loop;
};

const Defaults kDefaults[] {
    { "H264", "Original", "Original", 2, 5, "YUV420p", "9953.28", 1, 7, 5, true },
    { "H264RGB", "Original", "Original", 2, 5, "RGB24", "9953.28", 1, 7, 5, true },
    { "H265", "Original", "Original", 2, 5, "YUV420p", "9123.84", 1, 7, 6, false }, // no VideoToolbox: CRF
    { "H266", "Original", "Original", 2, 5, "YUV420p", "16588.8", 1, 7, 5, true },
    { "MPEG2VIDEO", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "MPEG1VIDEO", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "QUICKTIME RLE", "Original", "Original", 3, 5, "RGB24", "16588.8", 0, 0, 0, false },
    { "MPEG4", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "SVQ1", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "FFV1", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "FFVHUFF", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "PRORES", "Original", "Original", 3, 5, "YUV422p10le", "16588.8", 0, 0, 0, false },
    { "DNxHD", "1920x1080 (HD1080)", "23.976fps NTSC", 3, 0, "YUV422p", "36000", 0, 0, 0, false },
    { "DNxHR", "Original", "Original", 3, 0, "YUV422p", "120000", 0, 0, 0, false },
    { "V210", "Original", "Original", 3, 5, "YUV422p10le", "16588.8", 0, 0, 0, false },
    { "V308", "Original", "Original", 3, 5, "YUV444p", "16588.8", 0, 0, 0, false },
    { "V410", "Original", "Original", 3, 5, "YUV444p10le", "16588.8", 0, 0, 0, false },
    { "DVVIDEO", "720x576 (PAL)", "25fps PAL", 3, 0, "YUV420p", nullptr, 0, 0, 0, false },
    { "AVRP", "Original", "Original", 3, 5, "RGB48le", "16588.8", 0, 0, 0, false },
    { "R10K", "Original", "Original", 3, 5, "RGB48le", "16588.8", 0, 0, 0, false },
    { "MJPEG", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "JPEG2000", "Original", "Original", 3, 5, "RGB48le", "16588.8", 0, 0, 0, false },
    { "Y41P", "Original", "Original", 3, 5, "YUV411p", "16588.8", 0, 0, 0, false },
    { "YUV4", "Original", "Original", 3, 5, "YUV411p", "16588.8", 0, 0, 0, false },
    { "RAWVIDEO", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "HUFFYUV", "Original", "Original", 3, 5, "YUV422p", "16588.8", 0, 0, 0, false },
    { "V408", "Original", "Original", 3, 5, "YUV444p10le", "16588.8", 0, 0, 0, false },
    { "UTVIDEO", "Original", "Original", 3, 5, "YUV422p", "16588.8", 0, 0, 0, false },
    { "AVUI", "720x576 (PAL)", "25fps PAL", 3, 0, "UYVY422", nullptr, 0, 0, 0, false },
    { "HAP", "Original", "Original", 3, 5, "RGBA", "16588.8", 0, 0, 0, false },
    { "JPEG-LS", "Original", "Original", 3, 5, "GBRP", "16588.8", 0, 0, 0, false },
    { "CINEFORM HD", "Original", "Original", 3, 5, "YUV422p10le", "16588.8", 0, 0, 0, false },
    { "DXV", "Original", "Original", 3, 5, "RGBA", "16588.8", 0, 0, 0, false },
};

bool isH264Family(const QString& key) { return key == u"H264" || key == u"H264RGB" || key == u"H266"; }

} // namespace

TEST_F(CodecSetupTest, EveryMovCodecKeyWritesItsDefaultsIntoTheItem)
{
    for (const Defaults& d : kDefaults) {
        const QString key = QString::fromLatin1(d.key);
        SCOPED_TRACE(d.key);
        const BatchItem item = selectItem(key);
        ASSERT_TRUE(setCodecWindows::SetMOVSettingsVideo(key, true));
        const VideoObject& v = stream(item);
        const AdvancedObject& a = adv(item);
        EXPECT_EQ(v.resolution, QString::fromLatin1(d.resolution));
        EXPECT_EQ(v.fps, QString::fromLatin1(d.fps));
        EXPECT_EQ(v.videomode, d.videomode);
        EXPECT_EQ(v.bitratePreset, d.preset);
        EXPECT_EQ(v.PixelFormat, QString::fromLatin1(d.pixelFormat));
        if (d.bitrate)
            EXPECT_EQ(v.bitrateManual, QString::fromLatin1(d.bitrate));
        EXPECT_EQ(a.EncodeOption_Trellis, d.trellis);
        EXPECT_EQ(a.EncodeOption_MotionEstimation, d.motionEstimation);
        EXPECT_EQ(a.EncodeOption_BFrames, d.bFrames);
        EXPECT_EQ(a.EncodeOption_Loop, d.loop);
        EXPECT_EQ(gen(item).EncodeOption_FOURCC, key == u"H265" ? QStringLiteral("hvc1") : QString());

        // What only some branches set; the rest keeps the item's values.
        // SVQ1 sets -1, which the slider holds as 0; so does the DNxHD rule.
        EXPECT_EQ(v.CRF, isH264Family(key) ? 20 : key == u"SVQ1" || key == u"DNxHD" ? 0 : 30);
        EXPECT_EQ(v.CRFx265, key == u"H265" ? 2500 : 1000);
        EXPECT_EQ(v.videoquality, key == u"H265" ? 55 : key == u"MPEG4" ? 10 : 35);
        EXPECT_EQ(a.EncodeOption_DirectPrediction, key == u"MPEG4" || key == u"HAP" ? 0 : 2);
        EXPECT_EQ(a.EncodeOption_CopyTimestamp, key.startsWith(u"MPEG") && key.endsWith(u"VIDEO"));
        const bool x26x = isH264Family(key) || key == u"H265";
        EXPECT_EQ(a.EncodeOption_GOPSize, x26x || key == u"PRORES" ? QStringLiteral("Auto") : QStringLiteral("12"));
        EXPECT_EQ(a.EncodeOption_RCLookAhead, x26x || key == u"PRORES" ? QStringLiteral("Auto") : QStringLiteral("40"));
        EXPECT_EQ(a.EncodeOption_KeyintMin, x26x || key == u"PRORES" ? 0 : 8);
        EXPECT_DOUBLE_EQ(a.EncodeOption_Qcompress, key == u"H265" ? 0.6 : x26x ? 0.5 : 0.3);
        EXPECT_EQ(a.EncodeOption_GOPAutoSet, x26x);
        // No VideoToolbox on Linux: H.265 keeps the switch off, without a word.
        EXPECT_FALSE(a.EncodeOption_HWVideoToolbox);
        EXPECT_EQ(a.EncodeOption_265Preset, key == u"H265" ? 4 : 9);
        EXPECT_EQ(a.EncodeOption_265EMRange, key == u"H265" ? 57 : 3);
        EXPECT_EQ(a.EncodeOption_265ME, key == u"H265" ? 1 : 4);
        EXPECT_EQ(a.EncodeOption_265SUBME, key == u"H265" ? 2 : 6);
        EXPECT_EQ(gen(item).EncodeOption_XPassEncoding, 1);
        EXPECT_TRUE(dialogs->records().empty());
    }
}

TEST_F(CodecSetupTest, BranchesLeaveTheirListsInTheVideoWindow)
{
    struct Lists {
        const char* key;
        int sizes;
        int sizeRow;
        int bitrates;
        int rates;
        QString bitrateText;
    };
    const Lists lists[] {
        { "H264", 40, 1, 10, 16, "9953.28" },
        { "MPEG2VIDEO", 40, 1, 10, 6, "16588.8" },
        { "MPEG1VIDEO", 40, 1, 10, 7, "16588.8" },
        { "SVQ1", 40, 1, 1, 16, "16588.8" },
        // The DNxHD rule replaced the DNx rates with those of 1080p 23.976.
        { "DNxHD", 3, 1, 3, 6, "36000" },
        { "DNxHR", 40, 1, 5, 16, "120000" },
        { "DVVIDEO", 2, 1, 0, 1, {} },
        { "AVUI", 2, 1, 0, 1, {} },
        { "PRORES", 40, 1, 0, 16, "16588.8" },
    };
    for (const Lists& l : lists) {
        SCOPED_TRACE(l.key);
        selectItem(QString::fromLatin1(l.key));
        setCodecWindows::SetMOVSettingsVideo(QString::fromLatin1(l.key), false);
        EXPECT_EQ(video().VideoResolution.rowCount(), l.sizes);
        EXPECT_EQ(video().VideoResolution.SelectedRowIndex(), l.sizeRow);
        EXPECT_EQ(video().VideoBitrateManual.rowCount(), l.bitrates);
        EXPECT_EQ(video().VideoFPS.rowCount(), l.rates);
        EXPECT_EQ(video().VideoFPS.SelectedRowIndex(), 0);
        if (!l.bitrateText.isNull())
            EXPECT_EQ(video().VideoBitrateManual.text(), l.bitrateText);
    }
    // The order of the standard lists is their own, not sorted.
    EXPECT_EQ(setCodecWindows::standardSizeRows().indexOf(QStringLiteral("2048x858 (2kSCOPE)")), 25);
    EXPECT_EQ(setCodecWindows::standardBitrateRows().at(5), "9128");
    EXPECT_EQ(setCodecWindows::standardFrameRateRows().at(9), "24fps");

    // ProRes leaves the bitrate box disabled; choosing another codec in the
    // popup enables it again before that codec's defaults run.
    selectItem(QStringLiteral("PRORES"));
    setCodecWindows::SetMOVSettingsVideo(QStringLiteral("PRORES"), true);
    EXPECT_FALSE(video().VideoBitrateManual.enabled());
    video().Convert_VideoCodec.setString(QStringLiteral("V210"));
    EXPECT_TRUE(video().VideoBitrateManual.enabled());
    EXPECT_EQ(video().VideoBitrateManual.rowCount(), 10);
}

TEST_F(CodecSetupTest, WhileDontChangeIsSetTheWindowsShowTheDefaultsAndTheItemKeepsItsValues)
{
    const BatchItem item = selectItem(QStringLiteral("H264"));
    const VideoObject before = stream(item);
    {
        DontChangeGuard quiet;
        EXPECT_TRUE(setCodecWindows::SetMOVSettingsVideo(QStringLiteral("H264"), true));
        EXPECT_TRUE(Properties::dontChange);
    }
    EXPECT_EQ(stream(item).bitrateManual, before.bitrateManual);
    EXPECT_EQ(stream(item).videomode, 1);
    EXPECT_EQ(gen(item).EncodeOption_FOURCC, "abcd");
    EXPECT_EQ(adv(item).EncodeOption_Trellis, 2);
    // No bitrate is derived: the row of the list stands.
    EXPECT_EQ(video().VideoBitrateManual.text(), "2048");
    EXPECT_TRUE(video().VideoMode2.value());
    EXPECT_EQ(video().Convert_VideoPixFormat.text(), "YUV420p");
    EXPECT_EQ(settings().VideoFOURCC.text(), QString());
    EXPECT_TRUE(advanced().Convert_AdvancedGOPAutoSet.value());
    EXPECT_FALSE(advanced().VideoGOPSize.enabled());
}

TEST_F(CodecSetupTest, RefillOfferTheMovListsAndUnknownKeysApplyNoDefaults)
{
    for (const char* key : { "AYUV", "PassThru", "NOSUCHCODEC" }) {
        SCOPED_TRACE(key);
        const BatchItem item = selectItem(QString::fromLatin1(key));
        settings().Convert_FileExtension.setRows({ QStringLiteral(".keep") });
        EXPECT_TRUE(setCodecWindows::SetMOVSettingsVideo(QString::fromLatin1(key), true));
        EXPECT_EQ(settings().Convert_FileExtension.rows(), (QStringList { ".mov", ".dv", ".yuv" }));
        EXPECT_EQ(settings().Convert_FileExtension.SelectedRowIndex(), -1);
        EXPECT_EQ(video().Convert_VideoCodec.rowCount(), 34);
        EXPECT_EQ(video().Convert_VideoCodec.SelectedRowIndex(), -1);
        EXPECT_EQ(stream(item).videomode, 1);
        EXPECT_EQ(stream(item).PixelFormat, "GBRP");
    }
    // Without the refill the lists stay; "DVVideo" is "DVVIDEO".
    const BatchItem item = selectItem(QStringLiteral("H264"));
    settings().Convert_FileExtension.setRows({ QStringLiteral(".keep") });
    EXPECT_TRUE(setCodecWindows::SetMOVSettingsVideo(QStringLiteral("DVVideo"), false));
    EXPECT_EQ(settings().Convert_FileExtension.rows(), QStringList { ".keep" });
    EXPECT_EQ(stream(item).resolution, "720x576 (PAL)");

    // Test mode offers "H266"; the branch runs in any mode.
    Properties::TestMode = true;
    setCodecWindows::SetMOVSettingsVideo(QStringLiteral("H264"), true);
    EXPECT_EQ(video().Convert_VideoCodec.rowCount(), 35);
    EXPECT_EQ(video().Convert_VideoCodec.rowText(4), "H266");
    Properties::TestMode = false;
    const BatchItem h266 = selectItem(QStringLiteral("H266"));
    setCodecWindows::SetMOVSettingsVideo(QStringLiteral("h266"), true);
    EXPECT_FALSE(video().Convert_VideoCodec.rows().contains(QStringLiteral("H266")));
    EXPECT_EQ(stream(h266).CRF, 20);
    EXPECT_EQ(stream(h266).videomode, 2);
}

TEST_F(CodecSetupTest, AnItemWithoutVideoStreamsChangesNothing)
{
    const BatchItem item = selectItem(QStringLiteral("H264"));
    item->EncodeVideoStreamsObjects.clear();
    settings().Convert_FileExtension.setRows({ QStringLiteral(".keep") });
    video().Convert_VideoCodec.setRows({ QStringLiteral("PassThru") });
    EXPECT_FALSE(setCodecWindows::SetMOVSettingsVideo(QStringLiteral("H264"), true));
    EXPECT_EQ(settings().Convert_FileExtension.rows(), QStringList { ".keep" });
    EXPECT_EQ(video().Convert_VideoCodec.rowCount(), 1);
    EXPECT_EQ(gen(item).EncodeOption_FOURCC, "abcd");
    EXPECT_EQ(adv(item).EncodeOption_Trellis, 2);
}

TEST_F(CodecSetupTest, RunningABranchTwiceEndsAsRunningItOnce)
{
    for (const Defaults& d : kDefaults) {
        SCOPED_TRACE(d.key);
        const QString key = QString::fromLatin1(d.key);
        const BatchItem item = selectItem(key);
        setCodecWindows::SetMOVSettingsVideo(key, true);
        const VideoObject once = stream(item);
        const AdvancedObject onceAdvanced = adv(item);
        setCodecWindows::SetMOVSettingsVideo(key, true);
        EXPECT_EQ(stream(item).bitrateManual, once.bitrateManual);
        EXPECT_EQ(stream(item).PixelFormat, once.PixelFormat);
        EXPECT_EQ(stream(item).videomode, once.videomode);
        EXPECT_EQ(stream(item).bitratePreset, once.bitratePreset);
        EXPECT_EQ(adv(item).EncodeOption_ILDCT, onceAdvanced.EncodeOption_ILDCT);
        EXPECT_EQ(adv(item).EncodeOption_HWVideoToolbox, onceAdvanced.EncodeOption_HWVideoToolbox);
    }
}
