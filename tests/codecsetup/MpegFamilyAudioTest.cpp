// The audio choices of the MPEG family and the production containers per
// video codec: the rows offered, the row chosen for the edited stream's
// codec, the defaults, the advanced option each resets and the enabled
// state of the bitrate box.

#include "codecsetup/AudioSetup.h"
#include "codecsetup/AudioSetupFixture.h"
#include "codecsetup/ContainerSetups.h"

namespace {

using AudioSetup = bool (*)(const QString&);

struct Route {
    const char* container;
    AudioSetup setup;
};

const Route kRoutes[] { { "MPEG", setCodecWindows::SetMPEGSettingsAudio },
    { "MPEG TS", setCodecWindows::SetMPEGTSSettingsAudio }, { "MPEG PS", setCodecWindows::SetMPEGPSSettingsAudio },
    { "AVCHD", setCodecWindows::SetAVCHDSettingsAudio }, { "VOB", setCodecWindows::SetVOBSettingsAudio },
    { "MXF", setCodecWindows::SetMXFSettingsAudio } };

AudioSetup setupOf(const char* container)
{
    for (const Route& route : kRoutes)
        if (QLatin1String(route.container) == QLatin1String(container))
            return route.setup;
    return nullptr;
}

const QStringList kTsCopy { "PassThru", "AC3", "AAC", "MP3", "MP2", "SMPTE 302M", "OPUS", "PCM_S16BE" };
const QStringList kTsH264 { "PassThru", "AAC", "AC3", "EAC3", "MP2", "MP3", "PCM_S16BE", "PCM_S24BE", "PCM_S32BE",
    "DTS", "OPUS", "TRUEHD" };
const QStringList kPsCopy { "PassThru", "AC3", "MP3", "MP2", "SMPTE 302M", "PCM_S16BE", "PCM_DVD", "DTS" };
const QStringList kMpeg { "PassThru", "MP3", "MP2", "AC3", "PCM_S16BE", "PCM_DVD", "DTS" };
const QStringList kAvchd { "PassThru", "AC3", "AAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
const QStringList kDvd { "PassThru", "PCM_S16BE", "PCM_DVD", "AC3", "DTS", "MP2" };
const QStringList kMxf { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };

} // namespace

TEST_F(AudioSetupTest, MpegFamilyAudioChoicesFollowTheVideoCodec)
{
    // (container, video key, stream codec) -> codec rows, the codec chosen,
    // then the rate, bitrate and channel rows offered and chosen.
    struct Case {
        const char* container;
        const char* key;
        const char* streamCodec;
        QStringList codecs;
        const char* codec;
        int rates;
        const char* rate;
        int bitrates;
        const char* bitrate;
        int channels;
        const char* channel;
    };
    const Case cases[] {
        { "MPEG", "PassThru", "DTS", kMpeg, "DTS", 7, "Original", 15, "Original", 10, "Original" },
        { "MPEG", "MPEG2VIDEO", "AAC", kMpeg, "AC3", 7, "Original", 15, "Original", 10, "Original" },
        { "MPEG", "MPEG1VIDEO", "DTS", { "PassThru", "MP3", "MP2", "AC3" }, "AC3", 5, "Original", 15, "Original", 2,
            "Stereo" },
        // MPEG TS keeps the stream's codec only beside copied video.
        { "MPEG TS", "PassThru", "MP2", kTsCopy, "MP2", 6, "48000Hz", 13, "384kbit/s", 10, "Original" },
        { "MPEG TS", "MPEG2VIDEO", "MP2", kTsCopy, "AC3", 6, "48000Hz", 13, "384kbit/s", 10, "Original" },
        { "MPEG TS", "MPEG1VIDEO", "AAC", { "PassThru", "AAC", "MP3", "MP2", "SMPTE 302M", "OPUS" }, "MP3", 5,
            "48000Hz", 13, "384kbit/s", 2, "Stereo" },
        { "MPEG TS", "h264rgb", "DTS", kTsH264, "AC3", 6, "48000Hz", 13, "384kbit/s", 10, "Original" },
        { "MPEG TS", "MPEG4", "AAC", { "PassThru", "AAC", "MP3", "SMPTE 302M", "OPUS", "DTS" }, "MP3", 6, "48000Hz", 13,
            "384kbit/s", 10, "Original" },
        { "MPEG PS", "PassThru", "DTS", kPsCopy, "DTS", 6, "Original", 15, "Original", 10, "Original" },
        { "MPEG PS", "MPEG2VIDEO", "DTS", kPsCopy, "AC3", 6, "Original", 15, "Original", 10, "Original" },
        { "MPEG PS", "MPEG1VIDEO", "MP2", { "PassThru", "MP3", "MP2", "SMPTE 302M" }, "MP3", 5, "Original", 15,
            "Original", 2, "Stereo" },
        { "MPEG PS", "H265", "DTS", { "PassThru", "AC3", "EAC3", "PCM_S16BE", "PCM_DVD", "DTS" }, "AC3", 7, "Original",
            15, "Original", 10, "Original" },
        { "MPEG PS", "MPEG4", "AAC", { "PassThru", "MP3", "SMPTE 302M" }, "MP3", 6, "Original", 15, "Original", 10,
            "Original" },
        { "AVCHD", "H264", "PCM_S24LE", kAvchd, "PCM_S24LE", 7, "Original", 13, "Original", 10, "Original" },
        { "AVCHD", "MPEG2VIDEO", "MP3", kAvchd, "AC3", 7, "Original", 13, "Original", 10, "Original" },
        { "VOB", "MPEG2VIDEO", "DTS", kDvd, "DTS", 6, "Original", 13, "Original", 10, "Original" },
        { "VOB", "mpeg1video", "PCM_DVD", { "PassThru", "PCM_S16BE", "AC3", "DTS", "MP2" }, "PCM_S16BE", 5, "Original",
            13, "Original", 10, "Mono" },
        { "MXF", "MPEG2VIDEO", "PCM_S32LE", { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE" }, "PCM_S16LE", 7, "48000Hz",
            15, "Original", 10, "Original" },
        { "MXF", "DNxHD", "PCM_S32LE", kMxf, "PCM_S32LE", 7, "48000Hz", 15, "Original", 10, "Original" },
        { "MXF", "H264", "MP3", kMxf, "PCM_S16LE", 7, "48000Hz", 15, "Original", 10, "Original" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.key + " with " + c.streamCodec);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", { c.streamCodec });
        EXPECT_TRUE(setupOf(c.container)(QLatin1String(c.key)));
        EXPECT_EQ(audio().Convert_AudioCodec.rows(), c.codecs);
        EXPECT_EQ(audio().Convert_AudioSampleRate.rowCount(), c.rates);
        EXPECT_EQ(audio().Convert_AudioBitrate.rowCount(), c.bitrates);
        EXPECT_EQ(audio().Convert_AudioChannels.rowCount(), c.channels);
        EXPECT_EQ(audio().Convert_AudioSync.text(), "Only on start");
        EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]),
            QStringList({ c.codec, c.rate, c.bitrate, c.channel }).join(u'|'));
        EXPECT_EQ(item->EncodeAudioSyncType, 1);
        EXPECT_EQ(setCodecWindows::audioCodecRows(QLatin1String(c.container), QLatin1String(c.key)), c.codecs);
    }
}

TEST_F(AudioSetupTest, MpegFamilyAudioChoicesResetTheirAdvancedOptionAndEnableTheBitrate)
{
    // (container, video key) with a copied audio stream: the loop filter and
    // motion estimation (on and row 7 before) and the bitrate box's state.
    struct Case {
        const char* container;
        const char* key;
        bool loopAfter;
        int motionAfter;
        bool bitrateEnabled;
    };
    const Case cases[] {
        { "MPEG", "MPEG2VIDEO", true, 7, true }, { "MPEG TS", "PassThru", true, 7, true },
        // The fixed "AC3" row's handler enables the box.
        { "MPEG TS", "H264", false, 7, true }, { "MPEG TS", "H265", false, 7, true },
        { "MPEG TS", "MPEG4", true, 0, true }, { "MPEG PS", "H264", false, 7, true },
        { "MPEG PS", "MPEG4", true, 0, true }, { "AVCHD", "MPEG2VIDEO", true, 7, true },
        { "AVCHD", "H265", false, 7, false }, { "VOB", "PassThru", true, 7, true },
        { "MXF", "MPEG2VIDEO", true, 7, true }, { "MXF", "PassThru", false, 7, false },
        { "MXF", "MPEG4", true, 7, false }, // no such key: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.key);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", { "PassThru" });
        advanced().Convert_AdvancedLoop.setValue(true);
        advanced().VideoMotionEstimation.setSelectedRowIndex(7);
        audio().Convert_AudioBitrate.setEnabled(false);
        setupOf(c.container)(QLatin1String(c.key));
        EXPECT_EQ(advanced().Convert_AdvancedLoop.value(), c.loopAfter);
        EXPECT_EQ(advanced().VideoMotionEstimation.SelectedRowIndex(), c.motionAfter);
        EXPECT_EQ(audio().Convert_AudioBitrate.enabled(), c.bitrateEnabled);
    }
}

TEST_F(AudioSetupTest, MpegFamilyAudioForAnItemWithoutAudioStreamsStoresNothing)
{
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.container);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("MPEG2VIDEO", {});
        item->EncodeAudioSyncType = 3;
        item->EncodeAdvancedObject[0]->EncodeOption_Loop = true;
        EXPECT_TRUE(route.setup(QStringLiteral("H264")));
        EXPECT_TRUE(route.setup(QStringLiteral("MPEG2VIDEO")));
        EXPECT_FALSE(Properties::dontChange);
        EXPECT_EQ(item->EncodeAudioSyncType, 3);
        EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_Loop);
        EXPECT_GT(audio().Convert_AudioCodec.rowCount(), 3);
    }
    // The audio refresher passes the container's default video codec, or
    // the item's own.
    const BatchItem item = selectItem("MPEG1VIDEO", { "DTS" });
    item->EncodeContainer = QStringLiteral("VOB");
    setCodecWindows::setAudio(QStringLiteral("VOB"), 1);
    EXPECT_EQ(audio().Convert_AudioCodec.rowCount(), 5);
    setCodecWindows::setAudio(QStringLiteral("VOB"), 0);
    EXPECT_EQ(audio().Convert_AudioCodec.rowCount(), 6);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "DTS");
}
