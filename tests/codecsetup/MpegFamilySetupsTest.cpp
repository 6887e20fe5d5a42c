// The set-ups of the MPEG family and the production containers: MPEG, MPEG
// TS, MPEG PS, AVCHD, VOB and MXF. The defaults of each video codec key reach
// the item through the windows' handlers in the branch's own order; the
// audio choices follow the video codec; the codec popup runs the set-ups of
// every container key that the item's container holds.

#include "codecsetup/CodecSetupFixture.h"
#include "codecsetup/ContainerSetups.h"

#include <functional>

namespace {

using VideoSetup = bool (*)(const QString&, bool);

struct Container {
    const char* key;
    VideoSetup video;
    QStringList extensions;
    QStringList codecs;
};

const Container kContainers[] {
    { "MPEG", setCodecWindows::SetMPEGSettingsVideo, { ".mpg", ".mpeg", ".m2v" },
        { "PassThru", "MPEG2VIDEO", "MPEG1VIDEO" } },
    { "MPEG TS", setCodecWindows::SetMPEGTSSettingsVideo, { ".ts" },
        { "PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H264RGB", "H265" } },
    { "MPEG PS", setCodecWindows::SetMPEGPSSettingsVideo, { ".ps", ".m2p" },
        { "PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H265" } },
    { "AVCHD", setCodecWindows::SetAVCHDSettingsVideo, { ".m2ts", ".mts" },
        { "PassThru", "H264", "H265", "MPEG2VIDEO" } },
    { "VOB", setCodecWindows::SetVOBSettingsVideo, { ".vob" }, { "PassThru", "MPEG1VIDEO", "MPEG2VIDEO" } },
    { "MXF", setCodecWindows::SetMXFSettingsVideo, { ".mxf" },
        { "PassThru", "MPEG2VIDEO", "DNxHD", "DNxHR", "PRORES", "JPEG2000", "H264" } },
};

const Container& container(const char* key)
{
    for (const Container& c : kContainers)
        if (QLatin1String(c.key) == QLatin1String(key))
            return c;
    return kContainers[0];
}

} // namespace

TEST_F(CodecSetupTest, MpegFamilyVideoKeysWriteTheirDefaultsIntoTheItem)
{
    // What the item holds after a key's set-up, run as the codec popup runs
    // it. The item starts in quality mode with "GBRP", "12fps", trellis 2,
    // motion estimation 3, 9 B-frames, the loop filter on, copied timestamps
    // off, the bitstream conversion on, GOP "12", look-ahead "40" and the tag
    // "abcd". Null: left as it was, not checked.
    struct Case {
        const char* container;
        const char* key;
        Integer mode;
        const char* pixel;
        const char* size;
        const char* fps;
        Integer trellis;
        Integer motion;
        Integer bFrames;
        bool loop;
        bool copyTimestamps;
        bool bitstream;
        const char* fourcc;
        const char* gop;
        const char* lookAhead;
    };
    const Case cases[] {
        { "MPEG", "MPEG2VIDEO", 3, "GBRP", "Original", "Original", 0, 0, 0, false, true, true, "", "12", "40" },
        { "MPEG", "mpeg1video", 3, "GBRP", "Original", "Original", 0, 0, 0, false, true, true, "", "12", "40" },
        // Copying only turns the bitstream to start-code form.
        { "MPEG TS", "PassThru", 1, "GBRP", "Custom", "12fps", 2, 3, 9, true, false, true, "abcd", "12", "40" },
        { "MPEG TS", "MPEG2VIDEO", 3, "GBRP", "Original", "Original", 0, 0, 0, false, false, false, "", "12", "40" },
        { "MPEG TS", "MPEG1VIDEO", 3, "GBRP", "Original", "Original", 0, 0, 0, false, true, false, "", "12", "40" },
        { "MPEG TS", "MPEG4", 3, "GBRP", "Original", "Original", 0, 0, 0, false, false, true, "", "12", "40" },
        { "MPEG TS", "H264", 2, "GBRP", "Original", "Original", 1, 7, 5, true, false, true, "", "Auto", "Auto" },
        { "MPEG TS", "H264RGB", 2, "RGB24", "Original", "Original", 1, 7, 5, true, false, true, "", "Auto", "Auto" },
        { "MPEG TS", "H265", 2, "YUV420p", "Original", "Original", 1, 7, 6, false, false, true, "hvc1", "Auto",
            "Auto" },
        { "MPEG PS", "MPEG2VIDEO", 3, "GBRP", "Original", "Original", 0, 0, 9, false, false, true, "", "12", "40" },
        { "MPEG PS", "MPEG1VIDEO", 3, "GBRP", "Original", "Original", 0, 0, 9, false, true, true, "", "12", "40" },
        { "MPEG PS", "H264", 2, "GBRP", "Original", "Original", 1, 7, 9, true, false, true, "", "Auto", "40" },
        { "MPEG PS", "MPEG4", 3, "GBRP", "Original", "Original", 0, 0, 9, false, false, true, "", "Auto", "40" },
        { "MPEG PS", "H265", 2, "YUV420p", "Original", "Original", 1, 7, 9, false, false, true, "hvc1", "Auto", "40" },
        // AVCHD's MPEG-2 leaves the tag alone.
        { "AVCHD", "MPEG2VIDEO", 3, "GBRP", "Original", "Original", 0, 0, 0, false, false, true, "abcd", "12", "40" },
        { "AVCHD", "H264", 2, "YUV420p", "Original", "Original", 1, 7, 5, true, false, true, "", "Auto", "40" },
        { "AVCHD", "H265", 2, "YUV420p", "Original", "Original", 1, 7, 6, false, false, true, "hvc1", "Auto", "Auto" },
        // The DVD rate is the disc work's: the frame-rate box does not store it.
        { "VOB", "MPEG2VIDEO", 3, "YUV420p", "720x576 (PAL)", nullptr, 0, 0, 9, false, true, true, "", "12", "40" },
        { "VOB", "MPEG1VIDEO", 3, "YUV420p", "720x576 (PAL)", nullptr, 0, 0, 9, false, true, true, "", "12", "40" },
        { "MXF", "MPEG2VIDEO", 3, "Default", "Original", "Original", 0, 0, 0, false, false, true, "", "12", "40" },
        { "MXF", "DNxHD", 3, "YUV422p", "1920x1080 (HD1080)", "23.976fps NTSC", 0, 0, 0, false, false, true, "", "12",
            "40" },
        { "MXF", "DNxHR", 3, "YUV422p", "Original", "23.976fps NTSC", 0, 0, 0, false, false, true, "", "12", "40" },
        { "MXF", "PRORES", 3, "YUV422p10le", "Original", "Original", 0, 0, 0, false, false, true, "", "240", "Auto" },
        { "MXF", "JPEG2000", 3, "YUV422p10le", "Original", "Original", 0, 0, 0, false, false, true, "", "240", "Auto" },
        { "MXF", "H264", 2, "YUV420p", "Original", "Original", 1, 7, 5, true, false, true, "", "1", "Auto" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.key);
        const BatchItem item = selectItem(QStringLiteral("H264"), QLatin1String(c.container));
        gen(item).EncodeOption_H264Bitstream = true;
        setCodecWindows::setWindow(QStringLiteral("AVIF"), 0);
        ASSERT_TRUE(container(c.container).video(QLatin1String(c.key), false));
        const VideoObject& v = stream(item);
        const AdvancedObject& a = adv(item);
        EXPECT_EQ(v.videomode, c.mode);
        EXPECT_EQ(v.PixelFormat, QLatin1String(c.pixel));
        EXPECT_EQ(v.resolution, QLatin1String(c.size));
        if (c.fps)
            EXPECT_EQ(v.fps, QLatin1String(c.fps));
        EXPECT_EQ(a.EncodeOption_Trellis, c.trellis);
        EXPECT_EQ(a.EncodeOption_MotionEstimation, c.motion);
        EXPECT_EQ(a.EncodeOption_BFrames, c.bFrames);
        EXPECT_EQ(a.EncodeOption_Loop, c.loop);
        EXPECT_EQ(a.EncodeOption_CopyTimestamp, c.copyTimestamps);
        EXPECT_EQ(gen(item).EncodeOption_H264Bitstream, c.bitstream);
        EXPECT_EQ(gen(item).EncodeOption_FOURCC, QLatin1String(c.fourcc));
        EXPECT_EQ(a.EncodeOption_GOPSize, QLatin1String(c.gop));
        EXPECT_EQ(a.EncodeOption_RCLookAhead, QLatin1String(c.lookAhead));
        // The preset's bitrate replaced the row the branch selected.
        if (c.mode == 3 && QLatin1String(c.key) != QLatin1String("DNxHD"))
            EXPECT_EQ(v.bitratePreset, 5);
    }
    // No VideoToolbox message on the way.
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(CodecSetupTest, MpegFamilyBranchesSetTheirOwnExtraOptions)
{
    auto run = [this](const char* containerKey, const char* key) {
        const BatchItem item = selectItem(QStringLiteral("H264"), QLatin1String(containerKey));
        container(containerKey).video(QLatin1String(key), false);
        return item;
    };
    // MPEG's MPEG-2 puts the quality factor to the slider's minimum.
    EXPECT_EQ(stream(run("MPEG", "MPEG2VIDEO")).CRF, 0);
    EXPECT_EQ(stream(run("MPEG", "MPEG1VIDEO")).CRF, 30);
    // MPEG TS: H.264 forces a constant frame rate, H.264 RGB does not.
    EXPECT_TRUE(adv(run("MPEG TS", "H264")).EncodeOption_264ForceConstantFPS);
    EXPECT_FALSE(adv(run("MPEG TS", "H264RGB")).EncodeOption_264ForceConstantFPS);
    // MPEG PS: MPEG-4 sets the quantiser difference and automatic GOP.
    BatchItem item = run("MPEG PS", "MPEG4");
    EXPECT_DOUBLE_EQ(adv(item).EncodeOption_QDiff, 60);
    EXPECT_TRUE(adv(item).EncodeOption_GOPAutoSet);
    EXPECT_EQ(advanced().Convert_AdvancedQDiff.SliderName(), QString());
    // MPEG PS's copied, MPEG-1 and MPEG-2 video convert the bitstream.
    item = selectItem(QStringLiteral("H264"), QStringLiteral("MPEG PS"));
    setCodecWindows::SetMPEGPSSettingsVideo(QStringLiteral("MPEG2VIDEO"), false);
    EXPECT_TRUE(gen(item).EncodeOption_H264Bitstream);
    // MXF: MPEG-2 forces a constant bitrate; H.264 is intra-only.
    EXPECT_TRUE(stream(run("MXF", "MPEG2VIDEO")).CBRMode);
    item = run("MXF", "H264");
    EXPECT_FALSE(adv(item).EncodeOption_GOPAutoSet);
    EXPECT_FALSE(stream(item).CBRMode);
    EXPECT_EQ(adv(run("MXF", "PRORES")).EncodeOption_KeyintMin, 23);
    // H.265 of MPEG PS and AVCHD: the x265 options, quality 55.
    for (const char* containerKey : { "MPEG PS", "AVCHD", "MPEG TS" }) {
        SCOPED_TRACE(containerKey);
        item = run(containerKey, "H265");
        EXPECT_EQ(stream(item).CRFx265, 2500);
        EXPECT_EQ(stream(item).videoquality, 55);
        EXPECT_EQ(adv(item).EncodeOption_265Preset, 4);
        EXPECT_EQ(adv(item).EncodeOption_265ME, 1);
        EXPECT_FALSE(adv(item).EncodeOption_HWVideoToolbox);
    }
    EXPECT_DOUBLE_EQ(adv(run("MPEG PS", "H265")).EncodeOption_Qcompress, 0.5);
    EXPECT_DOUBLE_EQ(adv(run("AVCHD", "H265")).EncodeOption_Qcompress, 0.6);
}

TEST_F(CodecSetupTest, MpegFamilyBranchesLeaveTheirListsInTheWindows)
{
    // (container, key) with the handlers quiet: the rows and what the boxes show.
    struct Case {
        const char* container;
        const char* key;
        int sizeRows;
        const char* size;
        int bitrateRows;
        const char* bitrate;
        QStringList frameRates;
        const char* frameRate;
        bool bitrateEnabled;
    };
    const QStringList mpeg2Rates { "Original", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC", "50fps", "59.94fps" };
    const QStringList mpeg2RatesWith24 = QStringList(mpeg2Rates) << "24fps";
    const QStringList mpegRates { "Original", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC" };
    const QStringList dvdRates { "Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC" };
    const QStringList dnxhdRates { "23.976fps NTSC", "24fps", "25fps PAL", "29.97fps NTSC", "50fps", "59.94fps" };
    const QStringList all = setCodecWindows::standardFrameRateRows();
    const Case cases[] {
        { "MPEG", "MPEG2VIDEO", 40, "Original", 10, "4096", mpegRates, "Original", true },
        { "MPEG", "MPEG1VIDEO", 40, "Original", 10, "2048", mpegRates, "Original", true },
        { "MPEG TS", "MPEG2VIDEO", 40, "Original", 10, "4096", mpeg2Rates, "Original", true },
        { "MPEG TS", "MPEG4", 40, "Original", 10, "2048", all, "Original", true },
        { "MPEG TS", "H264", 40, "Original", 10, "2048", all, "Original", false },
        { "MPEG PS", "MPEG2VIDEO", 40, "Original", 10, "4096", mpeg2RatesWith24, "Original", true },
        { "MPEG PS", "MPEG1VIDEO", 40, "Original", 10, "2048", mpeg2RatesWith24, "Original", true },
        { "AVCHD", "MPEG2VIDEO", 40, "Original", 10, "4096", mpeg2RatesWith24, "Original", true },
        { "AVCHD", "H265", 40, "Original", 10, "2048", all, "Original", false },
        { "VOB", "MPEG2VIDEO", 8, "720x576 (PAL)", 10, "7500", dvdRates, "25fps PAL", true },
        { "VOB", "MPEG1VIDEO", 8, "720x576 (PAL)", 10, "7500", dvdRates, "25fps PAL", true },
        { "MXF", "DNxHD", 3, "1920x1080 (HD1080)", 5, "120000", dnxhdRates, "23.976fps NTSC", true },
        { "MXF", "DNxHR", 40, "Original", 0, "", dnxhdRates, "23.976fps NTSC", false },
        { "MXF", "PRORES", 40, "Original", 0, "", all, "Original", false },
        { "MXF", "MPEG2VIDEO", 40, "Original", 10, "4096", mpeg2Rates, "Original", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.key);
        const BatchItem item = selectItem(QStringLiteral("H264"), QLatin1String(c.container));
        const VideoObject before = stream(item);
        {
            DontChangeGuard quiet(true);
            container(c.container).video(QLatin1String(c.key), false);
        }
        EXPECT_EQ(video().VideoResolution.rowCount(), c.sizeRows);
        EXPECT_EQ(video().VideoResolution.text(), QLatin1String(c.size));
        EXPECT_EQ(video().VideoBitrateManual.rowCount(), c.bitrateRows);
        EXPECT_EQ(video().VideoBitrateManual.text(), QLatin1String(c.bitrate));
        EXPECT_EQ(video().VideoBitrateManual.enabled(), c.bitrateEnabled);
        EXPECT_EQ(video().VideoFPS.rows(), c.frameRates);
        EXPECT_EQ(video().VideoFPS.text(), QLatin1String(c.frameRate));
        // Nothing reached the item.
        EXPECT_EQ(stream(item).videomode, before.videomode);
        EXPECT_EQ(stream(item).resolution, before.resolution);
    }
    // The DVD lists write the film rate with two decimals and "7500" for "9128".
    selectItem(QStringLiteral("H264"), QStringLiteral("VOB"));
    setCodecWindows::SetVOBSettingsVideo(QStringLiteral("MPEG2VIDEO"), false);
    EXPECT_EQ(video().VideoFPS.rowText(1), "23.97fps NTSC");
    EXPECT_EQ(video().VideoBitrateManual.rowText(5), "7500");
}

TEST_F(CodecSetupTest, MpegFamilyRefillsItsListsAndNeedsAVideoStream)
{
    for (const Container& c : kContainers) {
        SCOPED_TRACE(c.key);
        for (const char* key : { "PassThru", "", "NOSUCHCODEC" }) {
            const BatchItem item = selectItem(QStringLiteral("H264"), QLatin1String(c.key));
            EXPECT_TRUE(c.video(QLatin1String(key), true));
            EXPECT_EQ(settings().Convert_FileExtension.rows(), c.extensions);
            EXPECT_EQ(settings().Convert_FileExtension.SelectedRowIndex(), -1);
            EXPECT_EQ(video().Convert_VideoCodec.rows(), c.codecs);
            EXPECT_EQ(video().Convert_VideoCodec.SelectedRowIndex(), -1);
            EXPECT_EQ(stream(item).videomode, 1);
        }
        EXPECT_EQ(setCodecWindows::videoCodecRows(QLatin1String(c.key)), c.codecs);
        // Without a video stream nothing changes.
        const BatchItem item = selectItem(QStringLiteral("H264"), QLatin1String(c.key));
        item->EncodeVideoStreamsObjects.clear();
        settings().Convert_FileExtension.setRows({ QStringLiteral(".keep") });
        EXPECT_FALSE(c.video(QStringLiteral("MPEG2VIDEO"), true));
        EXPECT_EQ(settings().Convert_FileExtension.rows(), QStringList { ".keep" });
    }
}

TEST_F(CodecSetupTest, TheCodecPopupRunsEveryContainerKeyTheContainerHolds)
{
    // An MPEG PS item: the MPEG set-ups run first, then MPEG PS's; what only
    // MPEG's branch sets stays, what both set ends as MPEG PS's.
    BatchItem item = selectItem(QStringLiteral("H264"), QStringLiteral("MPEG PS"));
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("MP2");
    setCodecWindows::setWindow(QStringLiteral("MPEG PS"), 1);
    video().Convert_VideoCodec.setSelectedRowIndex(video().Convert_VideoCodec.findRow(QStringLiteral("MPEG2VIDEO")));
    EXPECT_EQ(stream(item).codec, "MPEG2VIDEO");
    EXPECT_EQ(stream(item).CRF, 0); // MPEG's only
    EXPECT_TRUE(adv(item).EncodeOption_CopyTimestamp); // MPEG's only
    EXPECT_EQ(adv(item).EncodeOption_BFrames, 0); // MPEG's only
    EXPECT_TRUE(gen(item).EncodeOption_H264Bitstream); // MPEG PS's only
    EXPECT_EQ(video().VideoFPS.rowCount(), 7); // both: MPEG PS's list
    // Both audio set-ups ran: MPEG's kept "MP2", MPEG PS's chose "AC3".
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "AC3");
    // MPEG PS's list, in its order, without the SMPTE 302M its muxer refuses.
    EXPECT_EQ(FormWindow::instance<WindowAudioSettings>().Convert_AudioCodec.rows(),
        QStringList({ "PassThru", "AC3", "MP3", "MP2", "PCM_S16BE", "PCM_DVD", "DTS" }));

    // An MPEG TS item picking H.265: MPEG has no such branch, only TS's runs.
    item = selectItem(QStringLiteral("MPEG2VIDEO"), QStringLiteral("MPEG TS"));
    setCodecWindows::setWindow(QStringLiteral("MPEG TS"), 1);
    video().Convert_VideoCodec.setSelectedRowIndex(video().Convert_VideoCodec.findRow(QStringLiteral("H265")));
    EXPECT_EQ(gen(item).EncodeOption_FOURCC, "hvc1");
    EXPECT_FALSE(adv(item).EncodeOption_CopyTimestamp);
    // MPEG-1 in MPEG TS: MPEG's four frame rates are replaced by TS's six.
    video().Convert_VideoCodec.setSelectedRowIndex(video().Convert_VideoCodec.findRow(QStringLiteral("MPEG1VIDEO")));
    EXPECT_EQ(video().VideoFPS.rowCount(), 6);
    EXPECT_TRUE(adv(item).EncodeOption_CopyTimestamp);
    EXPECT_FALSE(gen(item).EncodeOption_H264Bitstream);
}

TEST_F(CodecSetupTest, VobChoosesThePresetAndThePixelFormatInEachCodecsOwnOrder)
{
    // An item that still holds DNxHD: its pixel-format rule puts the preset
    // back to "Manual", so the later of the two steps shows.
    for (const auto& [key, preset] :
        { std::pair { "MPEG2VIDEO", "Manual" }, std::pair { "MPEG1VIDEO", "High Quality" } }) {
        SCOPED_TRACE(key);
        const BatchItem item = selectItem(QStringLiteral("DNxHD"), QStringLiteral("VOB"));
        setCodecWindows::SetVOBSettingsVideo(QLatin1String(key), false);
        EXPECT_EQ(video().VideoBitRatePreset.text(), QLatin1String(preset));
        EXPECT_EQ(video().Convert_VideoPixFormat.text(), "YUV420p");
    }
}
