// The audio-only format set-ups: the rows each offers, the rows it selects,
// and what reaches the item through the window's handlers.

#include "codecsetup/AudioOnlySetups.h"
#include "codecsetup/AudioSetupFixture.h"
#include "model/ModelTables.h"
#include "support/ScriptedDialogService.h"

namespace {

struct FormatCase {
    const char* name;
    bool (*setup)();
    QStringList extensions;
    QStringList codecs;
    const char* codec; // selected and written
    const char* lastRate;
    const char* rate; // selected and written
    const char* lastBitrate;
    int channelCount;
    const char* channel; // selected and written
};

const FormatCase kFormats[] = {
    { "AAC", setCodecWindows::SetAACSettingsAudio, { ".m4a", ".aac", ".m4r", ".mka" }, { "PassThru", "AAC" }, "AAC",
        "96000Hz", "Original", "768kbit/s", 10, "Original" },
    { "AC3", setCodecWindows::SetAC3SettingsAudio, { ".ac3" }, { "PassThru", "AC3" }, "AC3", "96000Hz", "Original",
        "768kbit/s", 10, "Original" },
    { "ALAC", setCodecWindows::SetALACSettingsAudio, { ".m4a", ".caf" }, { "PassThru", "ALAC" }, "ALAC", "96000Hz",
        "Original", "768kbit/s", 10, "Original" },
    { "CAF", setCodecWindows::SetCAFAUDIOSettingsAudio, { ".caf" }, { "PassThru", "PCM_S16LE", "PCM_S24LE", "ALAC" },
        "PCM_S16LE", "96000Hz", "Original", "512kbit/s", 10, "Original" },
    { "EAC3", setCodecWindows::SetEAC3SettingsAudio, { ".eac3" }, { "PassThru", "EAC3" }, "EAC3", "96000Hz", "Original",
        "768kbit/s", 10, "Original" },
    { "FLAC", setCodecWindows::SetFLACSettingsAudio, { ".flac", ".mka" }, { "PassThru", "FLAC" }, "FLAC", "192000Hz",
        "Original", "768kbit/s", 10, "Original" },
    { "MP3", setCodecWindows::SetMP3SettingsAudio, { ".mp3", ".mka" }, { "PassThru", "MP3" }, "MP3", "96000Hz",
        "Original", "512kbit/s", 10, "Original" },
    { "OGG", setCodecWindows::SetOGGAUDIOSettingsAudio, { ".ogg", ".oga", ".opus", ".mka" },
        { "PassThru", "OGG", "OPUS" }, "OGG", "96000Hz", "Original", "512kbit/s", 10, "Original" },
    { "WAV", setCodecWindows::SetWAVSettingsAudio, { ".wav", ".aiff", ".mka" },
        { "PassThru", "PCM_U8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, "PCM_S16LE", "192000Hz",
        "Original", "768kbit/s", 10, "Original" },
    { "WMA", setCodecWindows::SetWMASettingsAudio, { ".wma", ".mka" }, { "PassThru", "WMA2" }, "WMA2", "96000Hz",
        "44100Hz", "768kbit/s", 3, "Stereo" },
};

} // namespace

TEST_F(AudioSetupTest, AudioOnlyFormatsOfferTheirRowsAndTheStreamTakesTheirDefaults)
{
    for (const FormatCase& f : kFormats) {
        SCOPED_TRACE(f.name);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem(nullptr, { "PassThru" });
        item->EncodeAdvancedObject[0]->EncodeOption_Loop = true;
        advanced().Convert_AdvancedLoop.setValue(true);
        audio().Convert_AudioCodec.setRows({ "PassThru" });
        audio().Convert_AudioCodec.setSelectedRowIndex(0); // copying disables the encoding controls

        // Twice: every list is emptied before it is filled.
        EXPECT_TRUE(f.setup());
        EXPECT_TRUE(f.setup());

        EXPECT_EQ(extensions().rows(), f.extensions);
        EXPECT_EQ(extensions().SelectedRowIndex(), -1);
        EXPECT_EQ(audio().Convert_AudioCodec.rows(), f.codecs);
        EXPECT_EQ(audio().Convert_AudioCodec.text(), f.codec);
        EXPECT_EQ(audio().Convert_AudioSampleRate.rowText(audio().Convert_AudioSampleRate.rowCount() - 1), f.lastRate);
        EXPECT_EQ(audio().Convert_AudioSampleRate.text(), f.rate);
        EXPECT_EQ(audio().Convert_AudioBitrate.rowText(audio().Convert_AudioBitrate.rowCount() - 1), f.lastBitrate);
        EXPECT_EQ(audio().Convert_AudioBitrate.text(), "Original");
        EXPECT_EQ(audio().Convert_AudioChannels.rowCount(), f.channelCount);
        EXPECT_EQ(audio().Convert_AudioChannels.rowText(2), "Stereo");
        EXPECT_EQ(audio().Convert_AudioChannels.text(), f.channel);
        EXPECT_EQ(audio().Convert_AudioSync.text(), "Only on start");
        for (const Control* control : std::initializer_list<const Control*> {
                 &audio().Convert_AudioSampleRate, &audio().Convert_AudioChannels, &audio().Convert_AudioSync })
            EXPECT_TRUE(control->enabled()) << control->name().toStdString();
        // The lossless codecs take no bitrate, and show so.
        const bool bitrate = ModelTables::audioTakesBitrate(QString::fromLatin1(f.codec));
        EXPECT_EQ(audio().Convert_AudioBitrate.enabled(), bitrate);
        EXPECT_EQ(audio().LabelBitrateNote.visible(), !bitrate);
        EXPECT_FALSE(audio().Convert_AudioHardwareAccelerated.value());

        EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]),
            QStringList({ f.codec, f.rate, "Original", f.channel }).join(u'|'));
        EXPECT_EQ(item->EncodeAudioSyncType, 1);
        EXPECT_EQ(item->EncodeFileExtension, ".mov") << "the extension is the caller's to choose";
        // Only WAV switches the loop filter off.
        EXPECT_EQ(item->EncodeAdvancedObject[0]->EncodeOption_Loop, QLatin1String(f.name) != "WAV");
    }
    EXPECT_EQ(audio().Convert_AudioChannels.rows(), QStringList({ "Original", "Mono", "Stereo" }));
}

TEST_F(AudioSetupTest, AudioOnlyFormatsNeedAnAudioStream)
{
    for (const FormatCase& f : kFormats) {
        SCOPED_TRACE(f.name);
        FormWindow::destroyAllInstances();
        selectItem("H264", {});
        audio().Convert_AudioCodec.setRows({ "PassThru", "AC3" });
        audio().Convert_AudioCodec.setSelectedRowIndex(1);
        extensions().setRows({ ".mov" });
        EXPECT_FALSE(f.setup());
        EXPECT_EQ(audio().Convert_AudioCodec.rows(), QStringList({ "PassThru", "AC3" }));
        EXPECT_EQ(audio().Convert_AudioSync.SelectedRowIndex(), 0);
        EXPECT_EQ(extensions().rows(), QStringList { ".mov" });
        EXPECT_EQ(audio().Convert_AudioSampleRate.rowCount(), 0);
    }
    Properties::selectedBatch = -1;
    EXPECT_FALSE(setCodecWindows::SetAACSettingsAudio());
}

TEST_F(AudioSetupTest, AudioOnlyFormatsLeaveTheItemAloneWhileDontChangeIsSet)
{
    const BatchItem item = selectItem(nullptr, { "AAC" });
    item->EncodeAudioStreamsObjects[0]->bitrate = QStringLiteral("192kbit/s");
    item->EncodeAudioSyncType = 3;
    DontChangeGuard quiet;
    EXPECT_TRUE(setCodecWindows::SetWMASettingsAudio());
    EXPECT_EQ(audio().Convert_AudioCodec.text(), "WMA2");
    EXPECT_EQ(audio().Convert_AudioChannels.text(), "Stereo");
    EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]), "AAC||192kbit/s|");
    EXPECT_EQ(item->EncodeAudioSyncType, 3);
}
