// The MOV audio choices per video codec: the rows offered, the row chosen,
// and what reaches the edited audio stream through the window's handlers.

#include "codecsetup/SetMOVSettingsAudio.h"
#include "codecsetup/AudioSetupFixture.h"
#include "support/ScriptedDialogService.h"

namespace {

const QStringList kListA { "PassThru", "AAC", "AC3", "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
    "PCM_S64LE", "ALAC", "DTS", "MP2", "MP3" };
const QStringList kAllChannels { "Original", "Mono", "Stereo", "Dolby Surround", "Dolby Pro Logic II", "4.0", "5.0",
    "5.1", "7", "7.1" };

struct FamilyCase {
    const char* key;
    QStringList codecs;
    const char* defaultCodec;
    const char* lastRate;
    int rateCount;
    QStringList channels;
    const char* channel; // selected and written
};

} // namespace

TEST_F(AudioSetupTest, EachVideoCodecFamilyOffersItsAudioChoicesAndANewStreamTakesTheDefaults)
{
    const FamilyCase cases[] = {
        { "H264", kListA, "AAC", "192000Hz", 7, kAllChannels, "Original" },
        { "PassThru", kListA, "AAC", "96000Hz", 6, kAllChannels, "Original" },
        { "MPEG2VIDEO", { "PassThru", "AAC", "MP3", "MP2", "AC3", "PCM_S16LE" }, "AAC", "192000Hz", 7, kAllChannels,
            "Original" },
        { "MPEG1VIDEO", { "PassThru", "AAC", "MP3", "MP2" }, "AAC", "48000Hz", 5, { "Mono", "Stereo" }, "Stereo" },
        { "PRORES", { "PassThru", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "FLAC", "MP3", "VORBIS" },
            "PCM_S16LE", "192000Hz", 7, kAllChannels, "Original" },
        { "DNxHR", { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, "PCM_S16LE", "192000Hz",
            7, kAllChannels, "Original" },
        { "HUFFYUV", { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, "AC3", "192000Hz", 7,
            kAllChannels, "Original" },
        { "V210", { "PassThru", "AC3", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, "PCM_S16LE",
            "192000Hz", 7, kAllChannels, "Original" },
        { "V308", { "PassThru", "AC3", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, "AC3", "192000Hz",
            7, kAllChannels, "Original" },
        // The container menu passes the DV key in its own spelling.
        { "DVVideo", { "PassThru", "AAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, "PCM_S16LE", "48000Hz",
            1, { "Stereo" }, "Stereo" },
        { "RAWVIDEO", { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" },
            "PCM_S8", "192000Hz", 7, kAllChannels, "Original" },
        { "MJPEG", { "PassThru", "AAC", "MP3", "AC3" }, "AAC", "96000Hz", 6, kAllChannels, "Original" },
        { "SVQ1", { "PassThru", "AAC", "MP3" }, "AAC", "96000Hz", 6, kAllChannels, "Original" },
        { "QuickTime RLE", { "PassThru", "AAC" }, "AAC", "96000Hz", 6, kAllChannels, "Original" },
        { "CINEFORM HD", { "PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, "PCM_S16LE", "192000Hz", 7,
            kAllChannels, "Original" },
        { "HAP", { "PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "ALAC", "FLAC" }, "PCM_S16LE",
            "192000Hz", 7, kAllChannels, "Original" },
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.key);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", { "" });
        EXPECT_TRUE(setCodecWindows::SetMOVSettingsAudio(QLatin1String(c.key)));

        EXPECT_EQ(audio().Convert_AudioCodec.rows(), c.codecs);
        EXPECT_EQ(audio().Convert_AudioCodec.text(), c.defaultCodec);
        EXPECT_EQ(audio().Convert_AudioSampleRate.rowCount(), c.rateCount);
        EXPECT_EQ(audio().Convert_AudioSampleRate.rowText(c.rateCount - 1), c.lastRate);
        EXPECT_EQ(audio().Convert_AudioBitrate.rowCount(), 15);
        EXPECT_EQ(audio().Convert_AudioBitrate.rowText(14), "1536kbit/s");
        EXPECT_EQ(audio().Convert_AudioChannels.rows(), c.channels);
        EXPECT_EQ(audio().Convert_AudioSync.text(), "Only on start");

        const QString rate = c.rateCount == 1 ? QStringLiteral("48000Hz") : QStringLiteral("Original");
        EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]),
            QStringList({ c.defaultCodec, rate, "Original", c.channel }).join(u'|'));
        EXPECT_EQ(item->EncodeAudioSyncType, 1);
        EXPECT_FALSE(Properties::dontChange);
    }
}

TEST_F(AudioSetupTest, MovAudioSetupWritesNothingWhileDontChangeIsSetOrForAnUnknownKey)
{
    const BatchItem item = selectItem("H264", { "MP3" });
    {
        DontChangeGuard quiet;
        EXPECT_TRUE(setCodecWindows::SetMOVSettingsAudio(QStringLiteral("PRORES")));
        EXPECT_TRUE(Properties::dontChange);
    }
    EXPECT_EQ(audio().Convert_AudioCodec.text(), "MP3");
    EXPECT_EQ(audio().Convert_AudioSync.text(), "Only on start");
    EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]), "MP3|||");
    EXPECT_EQ(item->EncodeAudioSyncType, 0);

    // A key MOV does not offer changes no control.
    audio().Convert_AudioSync.setSelectedRowIndex(3);
    for (const char* key : { "AYUV", "JPEG-LS", "H264 " }) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(setCodecWindows::SetMOVSettingsAudio(QLatin1String(key)));
        EXPECT_EQ(audio().Convert_AudioCodec.rowCount(), 9);
        EXPECT_EQ(audio().Convert_AudioSync.SelectedRowIndex(), 3);
    }
}

TEST_F(AudioSetupTest, MovAudioSetupKeepsTheEditedStreamsCodecWhereTheListOffersIt)
{
    struct Case {
        const char* name;
        const char* key;
        std::initializer_list<const char*> streams;
        Integer edited;
        const char* chosen;
    };
    const Case cases[] = {
        { "ALAC is not among the DNxHD choices", "DNxHD", { "ALAC" }, 0, "PCM_S16LE" },
        { "ALAC is among the ProRes choices", "PRORES", { "ALAC" }, 0, "ALAC" },
        { "copying stays copying", "MPEG4", { "PassThru" }, 0, "PassThru" },
        { "a codec in other letter case", "H264", { "ac3" }, 0, "AC3" },
        { "HAP always starts with PCM", "HAP", { "AAC" }, 0, "PCM_S16LE" },
        { "the second stream's own codec", "H264", { "AC3", "MP3" }, 1, "MP3" },
        { "a stream past the last one", "H264", { "AC3" }, 1, "AAC" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", c.streams);
        Properties::selectedAudioStream = c.edited;
        setCodecWindows::SetMOVSettingsAudio(QLatin1String(c.key));
        EXPECT_EQ(audio().Convert_AudioCodec.text(), c.chosen);
        if (c.edited < Integer(item->EncodeAudioStreamsObjects.size()))
            EXPECT_EQ(item->EncodeAudioStreamsObjects[size_t(c.edited)]->codec, c.chosen);
    }
}

TEST_F(AudioSetupTest, MovAudioSetupWithoutAudioStreamsFillsTheListsQuietly)
{
    for (const bool callerQuiet : { false, true }) {
        SCOPED_TRACE(callerQuiet ? "caller had dontChange set" : "caller had it clear");
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem("H264", {});
        advanced().Convert_AdvancedLoop.setValue(true);
        item->EncodeAdvancedObject[0]->EncodeOption_Loop = true;
        Properties::dontChange = callerQuiet;
        EXPECT_TRUE(setCodecWindows::SetMOVSettingsAudio(QStringLiteral("H264")));
        EXPECT_EQ(Properties::dontChange, callerQuiet);
        EXPECT_EQ(audio().Convert_AudioCodec.text(), "AAC");
        EXPECT_FALSE(advanced().Convert_AdvancedLoop.value());
        EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_Loop) << "nothing reaches the item";
        EXPECT_EQ(item->EncodeAudioSyncType, 0);
    }
    Properties::dontChange = false;
}

TEST_F(AudioSetupTest, MovAudioSetupResetsTheAdvancedOptionsAndTheEnabledStates)
{
    ScriptedDialogService dialogs;
    const BatchItem item = selectItem("H264", { "PassThru" });
    AdvancedObject& options = *item->EncodeAdvancedObject[0];

    advanced().Convert_AdvancedLoop.setValue(true);
    ASSERT_TRUE(options.EncodeOption_Loop);
    setCodecWindows::SetMOVSettingsAudio(QStringLiteral("H265"));
    EXPECT_FALSE(advanced().Convert_AdvancedLoop.value());
    EXPECT_FALSE(options.EncodeOption_Loop);
    // Copying disables the encoding controls; H.265 enables the bitrate again.
    EXPECT_EQ(audio().Convert_AudioCodec.text(), "PassThru");
    EXPECT_FALSE(audio().Convert_AudioSampleRate.enabled());
    EXPECT_FALSE(audio().Convert_AudioChannels.enabled());
    EXPECT_FALSE(audio().Convert_AudioSync.enabled());
    EXPECT_TRUE(audio().Convert_AudioLanguage.enabled());
    EXPECT_TRUE(audio().Convert_AudioBitrate.enabled());
    setCodecWindows::SetMOVSettingsAudio(QStringLiteral("SVQ1"));
    EXPECT_FALSE(audio().Convert_AudioBitrate.enabled());

    advanced().VideoMotionEstimation.setSelectedRowIndex(7);
    ASSERT_EQ(options.EncodeOption_MotionEstimation, 7);
    advanced().Convert_AdvancedLoop.setValue(true);
    setCodecWindows::SetMOVSettingsAudio(QStringLiteral("MPEG4"));
    EXPECT_EQ(advanced().VideoMotionEstimation.text(), "EPZS motion estimation");
    EXPECT_EQ(options.EncodeOption_MotionEstimation, 0);
    EXPECT_TRUE(options.EncodeOption_Loop) << "MPEG-4 leaves the loop filter alone";

    // AAC without CoreAudio (always so on Linux): both hardware boxes stay
    // off and nobody is told on every codec choice.
    item->EncodeAudioStreamsObjects[0]->codec.clear();
    setCodecWindows::SetMOVSettingsAudio(QStringLiteral("H264"));
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "AAC");
    EXPECT_TRUE(audio().Convert_AudioSampleRate.enabled());
    EXPECT_FALSE(audio().Convert_AudioHardwareAccelerated.value());
    EXPECT_FALSE(audio().Convert_AudioHardwareAccelerated.enabled());
    EXPECT_FALSE(advanced().VideoHWCoreAudio.value());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // With CoreAudio, AAC ticks both boxes and the item takes it.
    Properties::hasAACAudioCoreSuppport = true;
    audio().Convert_AudioCodec.setSelectedRowIndex(0);
    audio().Convert_AudioCodec.setSelectedRowIndex(1);
    EXPECT_TRUE(audio().Convert_AudioHardwareAccelerated.value());
    EXPECT_TRUE(advanced().VideoHWCoreAudio.value());
    EXPECT_TRUE(options.EncodeOption_HWCoreAudio);
    audio().Convert_AudioCodec.setSelectedRowIndex(2); // AC3
    EXPECT_FALSE(audio().Convert_AudioHardwareAccelerated.value());
    EXPECT_FALSE(options.EncodeOption_HWCoreAudio);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
