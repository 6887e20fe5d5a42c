// The MKV video set-up: the defaults of every codec key reach the item
// through the windows' handlers, in each branch's own order; what a branch
// leaves alone keeps what the codec before it set.

#include "codecsetup/CodecSetupFixture.h"

namespace {

// What the item holds after the set-up of one key, run as the codec popup
// runs it (the item still holds its earlier codec, here the key itself). The
// item starts on values no default uses (see CodecSetupFixture.h). Bitrates
// are what "High Quality" derives from 1920x1080 at 25 fps: 0.32 bits per
// pixel, 0.192 for H.264 and VP8, 0.176 for H.265.
struct MkvDefaults {
    const char* key;
    Integer videomode;
    const char* pixelFormat;
    const char* bitrate;
    Integer trellis;
    Integer motionEstimation;
    Integer bFrames;
    bool loop;
    Integer crf;
    const char* gopSize;
    const char* lookAhead;
};

const MkvDefaults kMkvDefaults[] {
    { "H264", 2, "YUV420p", "9953.28", 1, 7, 5, true, 20, "Auto", "Auto" },
    { "H264RGB", 2, "RGB24", "9953.28", 1, 7, 5, true, 20, "Auto", "Auto" },
    // VideoToolbox is never switched on here: the constant quality mode stays.
    { "H265", 2, "YUV420p", "9123.84", 1, 7, 6, false, 30, "Auto", "Auto" },
    { "H266", 2, "YUV420p", "16588.8", 1, 7, 5, true, 20, "Auto", "Auto" },
    { "MPEG2VIDEO", 3, "GBRP", "16588.8", 0, 3, 0, false, 30, "12", "40" },
    { "MPEG1VIDEO", 3, "GBRP", "16588.8", 0, 0, 0, false, 30, "12", "40" },
    { "MPEG4", 3, "GBRP", "16588.8", 0, 3, 0, false, 30, "12", "40" },
    { "THEORA", 3, "GBRP", "16588.8", 0, 0, 0, false, 30, "12", "40" },
    { "XVID", 3, "GBRP", "16588.8", 0, 0, 0, false, 30, "200", "40" },
    { "VP8", 3, "GBRP", "9953.28", 0, 0, 0, false, 30, "12", "Auto" },
    { "VP9", 3, "GBRP", "16588.8", 0, 0, 0, false, 30, "12", "Auto" },
    { "HUFFYUV", 3, "YUV422p", "16588.8", 0, 0, 0, false, 30, "12", "40" },
    { "PRORES", 3, "YUV422p10le", "16588.8", 0, 0, 0, false, 30, "Auto", "Auto" },
    { "QUICKTIME RLE", 3, "RGB24", "16588.8", 0, 0, 0, false, 30, "12", "40" },
    { "RAWVIDEO", 3, "GBRP", "16588.8", 0, 0, 0, false, 30, "12", "40" },
    { "FFV1", 3, "GBRP", "16588.8", 0, 0, 0, false, 30, "12", "40" },
    { "AV1", 2, "GBRP", "16588.8", 0, 0, 0, false, 38, "12", "40" },
    { "JPEG-LS", 3, "GBRP", "16588.8", 0, 0, 0, false, 30, "12", "40" },
    { "DXV", 3, "RGBA", "16588.8", 0, 0, 0, false, 30, "12", "40" },
};

} // namespace

TEST_F(CodecSetupTest, EveryMkvCodecKeyWritesItsDefaultsIntoTheItem)
{
    Properties::Libsvtav1Support = true;
    for (const MkvDefaults& d : kMkvDefaults) {
        const QString key = QString::fromLatin1(d.key);
        SCOPED_TRACE(d.key);
        const BatchItem item = selectItem(key, QStringLiteral("MKV"));
        ASSERT_TRUE(setCodecWindows::SetMKVSettingsVideo(key, false));
        const VideoObject& v = stream(item);
        const AdvancedObject& a = adv(item);
        EXPECT_EQ(v.resolution, "Original");
        EXPECT_EQ(v.fps, "Original");
        EXPECT_EQ(v.videomode, d.videomode);
        EXPECT_EQ(v.bitratePreset, 5);
        EXPECT_EQ(v.PixelFormat, QString::fromLatin1(d.pixelFormat));
        EXPECT_EQ(v.bitrateManual, QString::fromLatin1(d.bitrate));
        EXPECT_EQ(v.CRF, d.crf);
        EXPECT_EQ(a.EncodeOption_Trellis, d.trellis);
        EXPECT_EQ(a.EncodeOption_MotionEstimation, d.motionEstimation);
        EXPECT_EQ(a.EncodeOption_BFrames, d.bFrames);
        EXPECT_EQ(a.EncodeOption_Loop, d.loop);
        EXPECT_EQ(a.EncodeOption_GOPSize, QString::fromLatin1(d.gopSize));
        EXPECT_EQ(a.EncodeOption_RCLookAhead, QString::fromLatin1(d.lookAhead));
        EXPECT_EQ(gen(item).EncodeOption_FOURCC, key == u"H265" ? QStringLiteral("hvc1") : QString());

        // What only some branches set; the rest keeps the item's values.
        EXPECT_EQ(v.CRFx265, key == u"H265" ? 2500 : 1000);
        // x265's 55 comes within its quantiser's 51 on the slider.
        EXPECT_EQ(v.videoquality, key == u"H265" ? 51 : 35);
        EXPECT_EQ(a.EncodeOption_DirectPrediction, key == u"MPEG4" ? 0 : 2);
        EXPECT_EQ(a.EncodeOption_MBD, key == u"XVID" ? 2 : 0);
        EXPECT_EQ(a.EncodeOption_CopyTimestamp, key == u"MPEG2VIDEO" || key == u"MPEG1VIDEO");
        const bool x26x = key.startsWith(u"H26");
        EXPECT_EQ(a.EncodeOption_KeyintMin, x26x || key == u"PRORES" ? 0 : 8);
        EXPECT_DOUBLE_EQ(a.EncodeOption_Qcompress, key == u"H265" ? 0.6 : x26x ? 0.5 : 0.3);
        EXPECT_EQ(a.EncodeOption_GOPAutoSet, x26x);
        EXPECT_FALSE(a.EncodeOption_HWVideoToolbox);
        EXPECT_EQ(a.EncodeOption_265Preset, key == u"H265" ? 4 : 9);
        EXPECT_EQ(a.EncodeOption_265EMRange, key == u"H265" ? 57 : 3);
        // The AV1 options, against the item's defaults (AOM, "3 Level", 4, x1).
        const bool av1 = key == u"AV1";
        EXPECT_EQ(a.EncodeOption_AV1Encoder, av1 ? 1 : 0);
        EXPECT_EQ(a.EncodeOptionAV1HieLevel, av1 ? 1 : 0);
        EXPECT_EQ(a.EncodeOptionAV1Preset, av1 ? 10 : 4);
        EXPECT_EQ(a.EncodeOption_AutoGOPMultiplier, av1 ? 2 : 0);
        EXPECT_EQ(gen(item).EncodeOption_WriteMoovAtom, av1);
        EXPECT_EQ(gen(item).EncodeOption_XPassEncoding, 1);
    }
    // No VideoToolbox message on the way.
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(CodecSetupTest, MkvBranchesLeaveTheirListsAndStatesInTheWindows)
{
    // (key, dontChange, prior key) -> what the windows show.
    struct Case {
        const char* key;
        bool dontChange;
        const char* prior; // set up first, with dontChange off; null: none
        int bitrateRows;
        int frameRateRows;
        const char* bitrateText;
        bool bitrateEnabled;
        const char* pixelFormat;
        int mode; // the rate-control button that is on
    };
    const Case cases[] {
        { "H264", true, nullptr, 10, 16, "2048", false, "YUV420p", 2 },
        { "H264", false, nullptr, 10, 16, "9953.28", false, "YUV420p", 2 },
        { "MPEG2VIDEO", true, nullptr, 10, 6, "4096", true, "GBRP", 3 },
        { "MPEG1VIDEO", true, nullptr, 10, 8, "2048", true, "GBRP", 3 },
        { "HUFFYUV", true, nullptr, 10, 16, "2048", true, "YUV422p", 3 },
        { "PRORES", true, nullptr, 0, 16, "", false, "YUV422p10le", 3 },
        { "PRORES", false, nullptr, 0, 16, "16588.8", false, "YUV422p10le", 3 },
        // Steps a branch does not have keep what came before.
        { "JPEG-LS", true, "H264", 10, 16, "2048", true, "YUV420p", 3 },
        { "DXV", true, "H264", 10, 16, "2048", true, "RGBA", 3 },
        { "RAWVIDEO", true, "AV1", 10, 16, "2048", true, "GBRP", 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string(c.key) + (c.dontChange ? " quiet" : " live") + " after " + (c.prior ? c.prior : "nothing"));
        const BatchItem item = selectItem(QString::fromLatin1(c.key), QStringLiteral("MKV"));
        if (c.prior)
            setCodecWindows::SetMKVSettingsVideo(QString::fromLatin1(c.prior), false);
        const VideoObject before = stream(item);
        {
            DontChangeGuard guard(c.dontChange);
            EXPECT_TRUE(setCodecWindows::SetMKVSettingsVideo(QString::fromLatin1(c.key), false));
            EXPECT_EQ(Properties::dontChange, c.dontChange);
        }
        EXPECT_EQ(video().VideoResolution.rowCount(), 40);
        EXPECT_EQ(video().VideoResolution.text(), "Original");
        EXPECT_EQ(video().VideoBitrateManual.rowCount(), c.bitrateRows);
        EXPECT_EQ(video().VideoFPS.rowCount(), c.frameRateRows);
        EXPECT_EQ(video().VideoFPS.text(), "Original");
        EXPECT_EQ(video().VideoBitrateManual.text(), c.bitrateText);
        EXPECT_EQ(video().VideoBitrateManual.enabled(), c.bitrateEnabled);
        EXPECT_EQ(video().Convert_VideoPixFormat.text(), c.pixelFormat);
        EXPECT_TRUE((c.mode == 2 ? video().VideoMode2 : video().VideoMode3).value());
        EXPECT_FALSE(video().VideoMode1.value());
        EXPECT_EQ(video().VideoBitRatePreset.text(), "High Quality");
        EXPECT_EQ(settings().VideoFOURCC.text(), QString());
        if (c.dontChange) {
            EXPECT_EQ(stream(item).videomode, before.videomode);
            EXPECT_EQ(stream(item).bitrateManual, before.bitrateManual);
            EXPECT_EQ(stream(item).PixelFormat, before.PixelFormat);
        }
    }

    // The lists keep their own order.
    selectItem(QStringLiteral("MPEG1VIDEO"), QStringLiteral("MKV"));
    setCodecWindows::SetMKVSettingsVideo(QStringLiteral("MPEG1VIDEO"), false);
    EXPECT_EQ(video().VideoFPS.rowText(1), "20fps");
    EXPECT_EQ(video().VideoFPS.rowText(7), "24fps");
}

TEST_F(CodecSetupTest, AnMkvBranchChangesOnlyItsOwnControls)
{
    Properties::Libsvtav1Support = true;
    const BatchItem item = selectItem(QStringLiteral("H264"), QStringLiteral("MKV"));
    auto run = [](const char* key) { setCodecWindows::SetMKVSettingsVideo(QString::fromLatin1(key), false); };

    // After H.264, VP8 keeps qcompress, the minimum interval and automatic GOP.
    run("H264");
    run("VP8");
    EXPECT_EQ(advanced().Convert_AdvancedQcompress.value(), 50);
    EXPECT_EQ(advanced().VideoKeyintMin.value(), 0);
    EXPECT_TRUE(advanced().Convert_AdvancedGOPAutoSet.value());
    EXPECT_EQ(video().VideoCRF.value(), 20);
    EXPECT_EQ(advanced().VideoBFrames.text(), "Default");

    // Xvid's GOP and macroblock decision outlive Theora and MPEG-4.
    run("XVID");
    EXPECT_EQ(advanced().VideoGOPSize.text(), "200");
    run("THEORA");
    run("MPEG4");
    EXPECT_EQ(advanced().VideoGOPSize.text(), "200");
    EXPECT_EQ(advanced().VideoMBD.text(), "Rate Distortion");
    EXPECT_EQ(adv(item).EncodeOption_GOPSize, "200");

    // The AV1 options outlive RAWVIDEO; only the mode changes.
    run("AV1");
    run("RAWVIDEO");
    EXPECT_EQ(video().VideoCRF.value(), 38);
    EXPECT_EQ(advanced().Convert_AV1Encoder.text(), "SVT-AV1");
    EXPECT_EQ(advanced().Convert_AVHieLevel.text(), "4 Level");
    EXPECT_EQ(advanced().Convert_AV1Preset.text(), "10");
    EXPECT_EQ(advanced().Convert_AdvancedGOPAutoMultiplier.text(), "x10");
    EXPECT_TRUE(advanced().Convert_WriteMoovAtom.value());
    EXPECT_TRUE(video().VideoMode3.value());

    // Without SVT-AV1 the set-up chooses the encoder the compiler falls back to.
    Properties::Libsvtav1Support = false;
    run("AV1");
    EXPECT_EQ(advanced().Convert_AV1Encoder.text(), "AOM-AV1");
    EXPECT_EQ(adv(item).EncodeOption_AV1Encoder, 0);

    // H.266 after H.265 empties the tag and keeps the x265 factor.
    run("H265");
    EXPECT_EQ(settings().VideoFOURCC.text(), "hvc1");
    run("H266");
    EXPECT_EQ(settings().VideoFOURCC.text(), QString());
    EXPECT_FALSE(advanced().VideoHWVideoToolbox.value());
    EXPECT_EQ(video().VideoCRFx265.value(), 2500);

    // MPEG-2 leaves the motion estimation, MPEG-1 resets it.
    run("H264");
    run("MPEG2VIDEO");
    EXPECT_EQ(advanced().VideoMotionEstimation.text(), "HEX motion estimation");
    run("MPEG1VIDEO");
    EXPECT_EQ(advanced().VideoMotionEstimation.text(), "EPZS motion estimation");
}

TEST_F(CodecSetupTest, MkvRefillAndKeysWithoutDefaults)
{
    for (const char* key : { "PassThru", "HAP", "", "NOSUCHCODEC" }) {
        SCOPED_TRACE(key);
        const BatchItem item = selectItem(QStringLiteral("H264"), QStringLiteral("MKV"));
        settings().Convert_FileExtension.setRows({ QStringLiteral(".keep") });
        EXPECT_TRUE(setCodecWindows::SetMKVSettingsVideo(QString::fromLatin1(key), true));
        EXPECT_EQ(settings().Convert_FileExtension.rows(), (QStringList { ".mkv", ".yuv", ".mka" }));
        EXPECT_EQ(settings().Convert_FileExtension.SelectedRowIndex(), -1);
        EXPECT_EQ(video().Convert_VideoCodec.rowCount(), 20);
        EXPECT_EQ(video().Convert_VideoCodec.rowText(19), "DXV");
        EXPECT_EQ(video().Convert_VideoCodec.SelectedRowIndex(), -1);
        EXPECT_EQ(stream(item).videomode, 1);
        EXPECT_EQ(stream(item).PixelFormat, "GBRP");
    }
    // Test mode offers "H266" after "H265".
    Properties::TestMode = true;
    setCodecWindows::SetMKVSettingsVideo(QStringLiteral("H264"), true);
    EXPECT_EQ(video().Convert_VideoCodec.rowCount(), 21);
    EXPECT_EQ(video().Convert_VideoCodec.rowText(4), "H266");
    EXPECT_EQ(video().Convert_VideoCodec.rowText(5), "MPEG1VIDEO");
    Properties::TestMode = false;

    // Without a video stream nothing changes.
    const BatchItem item = selectItem(QStringLiteral("H264"), QStringLiteral("MKV"));
    item->EncodeVideoStreamsObjects.clear();
    settings().Convert_FileExtension.setRows({ QStringLiteral(".keep") });
    EXPECT_FALSE(setCodecWindows::SetMKVSettingsVideo(QStringLiteral("H264"), true));
    EXPECT_EQ(settings().Convert_FileExtension.rows(), QStringList { ".keep" });
}

TEST_F(CodecSetupTest, CodecsTheProgramCannotEncodeAreNotOffered)
{
    // The encoders of a program without DXV and H.266.
    Properties::ffmpegEncoders = { "libx264", "libx264rgb", "libx265", "mpeg1video", "mpeg2video", "mpeg4", "libvpx",
        "libvpx-vp9", "libtheora", "huffyuv", "prores", "qtrle", "rawvideo", "ffv1", "libsvtav1", "hap", "jpegls",
        "aac", "ac3" };
    Properties::Libsvtav1Support = true;
    Properties::TestMode = true;
    const QStringList rows = setCodecWindows::videoCodecRows(QStringLiteral("MKV"));
    EXPECT_FALSE(rows.contains(QStringLiteral("DXV")));
    EXPECT_FALSE(rows.contains(QStringLiteral("H266")));
    EXPECT_TRUE(rows.contains(QStringLiteral("AV1")));
    // Xvid falls back to the native MPEG-4 encoder, which is there.
    EXPECT_TRUE(rows.contains(QStringLiteral("XVID")));
    EXPECT_EQ(rows.size(), 19);
    EXPECT_EQ(setCodecWindows::audioCodecRows(QStringLiteral("MKV"), QStringLiteral("H264")),
        (QStringList { "PassThru", "AAC", "AC3" }));
}
