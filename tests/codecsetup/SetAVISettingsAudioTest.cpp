// The AVI audio choices per video codec.

#include "codecsetup/SetAVISettingsAudio.h"
#include "codecsetup/AudioSetupFixture.h"

TEST_F(AudioSetupTest, EachAviVideoCodecOffersItsAudioChoices)
{
    const QStringList nine { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
        "PCM_S64LE" };
    // (video key, stream codec) -> codec chosen, rate, bitrate and channel
    // rows chosen and their list sizes, the loop filter and motion
    // estimation afterwards (loop on and row 7 before).
    struct Case {
        const char* key;
        const char* streamCodec;
        const char* codec;
        const char* rate;
        int rates;
        const char* bitrate;
        const char* channels;
        int channelRows;
        bool loop;
        int motion;
    };
    const Case cases[] {
        { "h264", "DTS", "DTS", "Original", 7, "Original", "Original", 10, false, 7 },
        { "H264", "MP3", "AAC", "Original", 7, "Original", "Original", 10, false, 7 },
        { "MSMPEG4", "", "AC3", "Original", 6, "Original", "Original", 10, true, 0 },
        { "MPEG4", "aac", "AAC", "Original", 6, "Original", "Original", 10, true, 0 },
        { "XVID", "FLAC", "AC3", "Original", 7, "Original", "Original", 10, true, 7 },
        { "DVVIDEO", "", "PCM_S16LE", "48000Hz", 1, "Original", "Stereo", 1, true, 7 },
        { "RAWVIDEO", "DTS", "PCM_S8", "Original", 7, "Original", "Original", 10, true, 7 },
        { "PRORES", "FLAC", "PCM_S8", "Original", 7, "Original", "Original", 10, true, 7 },
        { "CINEFORM HD", "FLAC", "PCM_S16LE", "Original", 7, "Original", "Original", 10, true, 7 },
        { "HAP", "FLAC", "FLAC", "Original", 7, "Original", "Original", 10, true, 7 },
        { "AMV", "", "MP3", "22050Hz", 2, "64kbit/s", "Mono", 2, true, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " with " + c.streamCodec);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", { c.streamCodec });
        item->EncodeAdvancedObject[0]->EncodeOption_Loop = true;
        item->EncodeAdvancedObject[0]->EncodeOption_MotionEstimation = 7;
        advanced().Convert_AdvancedLoop.setValue(true);
        advanced().VideoMotionEstimation.setSelectedRowIndex(7);
        EXPECT_TRUE(setCodecWindows::SetAVISettingsAudio(QLatin1String(c.key)));
        EXPECT_EQ(audio().Convert_AudioSampleRate.rowCount(), c.rates);
        EXPECT_EQ(audio().Convert_AudioBitrate.rowCount(), 15);
        EXPECT_EQ(audio().Convert_AudioChannels.rowCount(), c.channelRows);
        EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]),
            QStringList({ c.codec, c.rate, c.bitrate, c.channels }).join(u'|'));
        EXPECT_EQ(item->EncodeAdvancedObject[0]->EncodeOption_Loop, c.loop);
        EXPECT_EQ(item->EncodeAdvancedObject[0]->EncodeOption_MotionEstimation, c.motion);
        EXPECT_EQ(item->EncodeAudioSyncType, 1);
    }
    EXPECT_EQ(setCodecWindows::aviAudioCodecRows(QStringLiteral("MJPEG")), nine);

    // Keys without a row change nothing.
    for (const char* key : { "V210", "Y41P", "" }) {
        SCOPED_TRACE(key);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", { "FLAC" });
        item->EncodeAudioSyncType = 3;
        EXPECT_TRUE(setCodecWindows::SetAVISettingsAudio(QLatin1String(key)));
        EXPECT_EQ(item->EncodeAudioSyncType, 3);
        EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "FLAC");
    }

    // H.265 and MS-MPEG-4 leave a copied stream's bitrate box enabled.
    for (const char* key : { "H265", "MSMPEG4" }) {
        SCOPED_TRACE(std::string(key) + " copying");
        FormWindow::destroyAllInstances();
        selectItem("H264", { "PassThru" });
        setCodecWindows::SetAVISettingsAudio(QLatin1String(key));
        EXPECT_TRUE(audio().Convert_AudioBitrate.enabled());
        EXPECT_FALSE(audio().Convert_AudioChannels.enabled());
    }
}
