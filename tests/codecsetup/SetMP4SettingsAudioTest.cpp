// The MP4 audio choices per video codec.

#include "codecsetup/SetMP4SettingsAudio.h"
#include "codecsetup/AudioSetupFixture.h"

TEST_F(AudioSetupTest, EachMp4VideoCodecOffersItsAudioChoices)
{
    const QStringList h264 { "PassThru", "AAC", "AC3", "EAC3", "MP3", "MP2", "TRUEHD", "ALAC", "FLAC", "DTS" };
    const QStringList mjpeg { "PassThru", "AAC", "MP3", "AC3", "EAC3", "MP2", "OPUS", "OGG", "TRUEHD", "ALAC", "FLAC",
        "DTS" };
    // (video key, stream codec) -> codec rows, row chosen, rates, bitrates,
    // and whether a copied stream's bitrate box ends enabled.
    struct Case {
        const char* key;
        const char* streamCodec;
        QStringList codecs;
        int codecRow;
        int rates;
        int bitrates;
    };
    const Case cases[] {
        { "PassThru", "MP2", { "PassThru", "AAC", "AC3", "EAC3", "MP3", "TRUEHD", "ALAC", "FLAC", "DTS" }, 1, 6, 15 },
        { "H264", "MP2", h264, 5, 6, 15 },
        { "H264RGB", "OPUS", h264, 1, 6, 15 },
        { "H265", "DTS", h264, 9, 6, 15 },
        { "MPEG2VIDEO", "MP2", { "PassThru", "AAC", "MP3", "MP2", "AC3", "EAC3", "TRUEHD", "ALAC", "FLAC", "DTS" }, 3,
            7, 13 },
        { "MPEG4", "", h264, 1, 6, 15 },
        { "MJPEG", "OPUS", mjpeg, 6, 6, 15 },
        { "AV1", "OGG", mjpeg, 7, 6, 15 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " with " + c.streamCodec);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", { c.streamCodec });
        EXPECT_TRUE(setCodecWindows::SetMP4SettingsAudio(QLatin1String(c.key)));
        EXPECT_EQ(audio().Convert_AudioCodec.rows(), c.codecs);
        EXPECT_EQ(audio().Convert_AudioCodec.SelectedRowIndex(), c.codecRow);
        EXPECT_EQ(audio().Convert_AudioSampleRate.rowCount(), c.rates);
        EXPECT_EQ(audio().Convert_AudioBitrate.rowCount(), c.bitrates);
        EXPECT_EQ(audio().Convert_AudioChannels.rowCount(), 10);
        EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]),
            QStringList({ c.codecs.at(c.codecRow), "Original", "Original", "Original" }).join(u'|'));
    }

    // A copied stream: only H.265, MPEG-2 and MPEG-4 enable the bitrate box.
    for (const char* key : { "H264", "H265", "MPEG2VIDEO", "MPEG4", "AV1" }) {
        SCOPED_TRACE(std::string(key) + " copying");
        FormWindow::destroyAllInstances();
        selectItem("H264", { "PassThru" });
        setCodecWindows::SetMP4SettingsAudio(QLatin1String(key));
        const bool enables = QLatin1String(key) != "H264" && QLatin1String(key) != "AV1";
        EXPECT_EQ(audio().Convert_AudioBitrate.enabled(), enables);
        EXPECT_FALSE(audio().Convert_AudioSampleRate.enabled());
    }
}
