// The MKV audio choices per video codec: the rows offered, the row chosen for
// the edited stream's codec, the enabled states, and what reaches the stream
// and the advanced options through the windows' handlers.

#include "codecsetup/SetMKVSettingsAudio.h"
#include "codecsetup/AudioSetup.h"
#include "codecsetup/AudioSetupFixture.h"

namespace {

const QStringList kH264List { "PassThru", "AAC", "AC3", "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
    "PCM_S64LE", "DTS", "MP2", "MP3", "OGG", "OPUS", "FLAC", "ALAC", "TRUEHD" };
const QStringList kH266List { "PassThru", "AAC", "AC3", "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
    "PCM_S64LE", "ALAC", "DTS", "MP2", "MP3" };
const QStringList kOggList { "PassThru", "OGG", "OPUS" };
const QStringList kProresList { "PassThru", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "TRUEHD",
    "FLAC", "ALAC", "MP3", "VORBIS", "OPUS" };

} // namespace

TEST_F(AudioSetupTest, EachMkvVideoCodecOffersItsAudioChoices)
{
    // (video key, stream codec) -> codec rows, the row chosen, the rate list's
    // size, bitrate list's size, channel rows and the channel chosen.
    struct Case {
        const char* key;
        const char* streamCodec;
        QStringList codecs;
        int codecRow;
        int rates;
        int bitrates;
        int channels;
        const char* channel;
    };
    const Case cases[] {
        { "PassThru", "", kH264List, 1, 7, 15, 10, "Original" },
        { "H264", "OPUS", kH264List, 13, 7, 15, 10, "Original" },
        { "h264rgb", "ALAC", kH264List, 15, 7, 15, 10, "Original" },
        { "H265", "TRUEHD", kH264List, 16, 7, 15, 10, "Original" },
        { "H266", "OPUS", kH266List, 1, 7, 15, 10, "Original" },
        { "H266", "ALAC", kH266List, 9, 7, 15, 10, "Original" },
        { "MPEG2VIDEO", "DTS", { "PassThru", "AAC", "MP3", "MP2", "AC3", "PCM_S16LE", "DTS" }, 6, 7, 15, 10,
            "Original" },
        { "MPEG1VIDEO", "MP2", { "PassThru", "AAC", "MP3", "MP2" }, 3, 5, 15, 2, "Stereo" },
        { "MPEG4", "DTS", { "PassThru", "AAC", "MP3", "MP2" }, 1, 6, 15, 10, "Original" },
        { "THEORA", "OPUS", kOggList, 2, 5, 8, 10, "Original" },
        { "XVID", "FLAC", { "PassThru", "MP3", "AC3", "PCM_S16LE" }, 2, 7, 15, 10, "Original" },
        { "VP8", "OGG", kOggList, 1, 5, 8, 10, "Original" },
        { "VP9", "AAC", kOggList, 1, 5, 8, 10, "Original" },
        { "HUFFYUV", "ALAC",
            { "PassThru", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "FLAC", "ALAC",
                "TRUEHD" },
            8, 7, 15, 10, "Original" },
        // "ALAC" stands twice: the first one is chosen.
        { "PRORES", "ALAC", kProresList, 1, 7, 15, 10, "Original" },
        { "PRORES", "DTS", kProresList, 2, 7, 15, 10, "Original" },
        { "QUICKTIME RLE", "OPUS", { "PassThru", "AAC" }, 1, 6, 15, 10, "Original" },
        { "RAWVIDEO", "TRUEHD",
            { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "OPUS",
                "FLAC", "ALAC", "TRUEHD" },
            12, 7, 15, 10, "Original" },
        { "FFV1", "DTS",
            { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "TRUEHD",
                "OPUS", "FLAC", "ALAC" },
            4, 7, 15, 10, "Original" },
        { "AV1", "MP3",
            { "PassThru", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "AC3", "EAC3", "TRUEHD",
                "ALAC", "FLAC", "OPUS", "OGG" },
            1, 7, 15, 10, "Original" },
        // HAP and DXV take PCM_S16LE whatever the stream holds.
        { "HAP", "FLAC",
            { "PassThru", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "TRUEHD", "ALAC",
                "FLAC" },
            2, 7, 15, 10, "Original" },
        { "DXV", "PassThru",
            { "PassThru", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "TRUEHD", "ALAC",
                "FLAC" },
            2, 7, 15, 10, "Original" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " with " + c.streamCodec);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", { c.streamCodec });
        EXPECT_TRUE(setCodecWindows::SetMKVSettingsAudio(QLatin1String(c.key)));
        EXPECT_EQ(audio().Convert_AudioCodec.rows(), c.codecs);
        EXPECT_EQ(audio().Convert_AudioCodec.SelectedRowIndex(), c.codecRow);
        EXPECT_EQ(audio().Convert_AudioSampleRate.rowCount(), c.rates);
        EXPECT_EQ(audio().Convert_AudioBitrate.rowCount(), c.bitrates);
        EXPECT_EQ(audio().Convert_AudioChannels.rowCount(), c.channels);
        EXPECT_EQ(audio().Convert_AudioSync.text(), "Only on start");
        EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]),
            QStringList({ c.codecs.at(c.codecRow), "Original", "Original", c.channel }).join(u'|'));
        EXPECT_EQ(item->EncodeAudioSyncType, 1);
    }
}

TEST_F(AudioSetupTest, MkvAudioChoicesResetTheirAdvancedOptionAndEnableTheBitrate)
{
    // (video key, dontChange) with a copied audio stream: the loop filter,
    // motion estimation and the enabled state of the bitrate box.
    struct Case {
        const char* key;
        bool dontChange;
        bool loopAfter; // loop filter on before
        int motionAfter; // motion estimation row 7 before
        bool bitrateEnabled;
    };
    const Case cases[] {
        { "H264", false, false, 7, false }, { "H265", false, false, 7, true }, { "H266", true, false, 7, true },
        { "MPEG2VIDEO", false, true, 0, true }, { "MPEG4", true, true, 0, true },
        { "MPEG1VIDEO", false, true, 7, true }, { "THEORA", false, true, 7, false },
        { "QUICKTIME RLE", false, true, 7, true }, { "RAWVIDEO", false, true, 7, false },
        { "JPEG-LS", false, true, 7, true }, // no row: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.dontChange ? " quiet" : " live"));
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", { "PassThru" });
        AdvancedObject& a = *item->EncodeAdvancedObject[0];
        a.EncodeOption_Loop = true;
        a.EncodeOption_MotionEstimation = 7;
        advanced().Convert_AdvancedLoop.setValue(true);
        advanced().VideoMotionEstimation.setSelectedRowIndex(7);
        audio().Convert_AudioBitrate.setEnabled(true);
        {
            DontChangeGuard guard(c.dontChange);
            EXPECT_TRUE(setCodecWindows::SetMKVSettingsAudio(QLatin1String(c.key)));
            EXPECT_EQ(Properties::dontChange, c.dontChange);
        }
        EXPECT_EQ(advanced().Convert_AdvancedLoop.value(), c.loopAfter);
        EXPECT_EQ(advanced().VideoMotionEstimation.SelectedRowIndex(), c.motionAfter);
        EXPECT_EQ(audio().Convert_AudioBitrate.enabled(), c.bitrateEnabled);
        EXPECT_EQ(a.EncodeOption_Loop, c.dontChange || c.loopAfter);
        EXPECT_EQ(a.EncodeOption_MotionEstimation, c.dontChange ? 7 : c.motionAfter);
    }
}

TEST_F(AudioSetupTest, AnMkvItemWithoutAudioStreamsGetsTheListsButKeepsItsValues)
{
    for (bool before : { false, true }) {
        SCOPED_TRACE(before ? "flag set before" : "flag clear before");
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", {});
        item->EncodeAdvancedObject[0]->EncodeOption_Loop = true;
        item->EncodeAudioSyncType = 3;
        Properties::dontChange = before;
        EXPECT_TRUE(setCodecWindows::SetMKVSettingsAudio(QStringLiteral("H264")));
        // The caller's flag is as it was.
        EXPECT_EQ(Properties::dontChange, before);
        EXPECT_EQ(audio().Convert_AudioCodec.text(), "AAC");
        EXPECT_EQ(audio().Convert_AudioCodec.rowCount(), 17);
        EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_Loop);
        EXPECT_EQ(item->EncodeAudioSyncType, 3);
        Properties::dontChange = false;
    }
}

TEST_F(AudioSetupTest, MkvRoutesRunTheMkvAudioChoices)
{
    // The audio refresher: mode 0 takes "H264", mode 1 the item's own codec.
    const BatchItem item = selectItem("VP9", { "" });
    item->EncodeContainer = QStringLiteral("MKV");
    setCodecWindows::setAudio(QStringLiteral("MKV"), 0);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "AAC");
    setCodecWindows::setAudio(QStringLiteral("MKV"), 1);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "OGG");
    EXPECT_EQ(setCodecWindows::audioCodecRows(QStringLiteral("MKV"), QStringLiteral("THEORA")), kOggList);
    EXPECT_EQ(setCodecWindows::audioCodecRows(QStringLiteral("MKV"), QStringLiteral("NOSUCH")), kH264List);
}
