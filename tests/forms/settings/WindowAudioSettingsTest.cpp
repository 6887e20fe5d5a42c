// The audio settings window's handlers: what each writes into the edited
// stream, and what the codec choice does to the other controls.

#include "forms/settings/WindowAudioSettings.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

class WindowAudioSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        item = std::make_shared<batchObject>();
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        for (int i = 0; i < 2; ++i)
            item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        Properties::selectedAudioStream = 1;
        window().Convert_AudioCodec.setRows({ "PassThru", "AAC", "MP2", "DTS" });
        window().Convert_AudioSampleRate.setRows({ "Original", "44100Hz", "48000Hz" });
        window().Convert_AudioBitrate.setRows({ "Original", "64kbit/s", "96kbit/s", "128kbit/s" });
        window().Convert_AudioChannels.setRows({ "Original", "Mono", "Stereo", "Dolby Surround", "5.1" });
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static WindowAudioSettings& window() { return FormWindow::instance<WindowAudioSettings>(); }
    const AudioObject& edited() const { return *item->EncodeAudioStreamsObjects[1]; }

    BatchItem item;
};

} // namespace

TEST_F(WindowAudioSettingsTest, ChoicesReachTheEditedStreamUnlessDontChangeIsSet)
{
    window().Convert_AudioSampleRate.setSelectedRowIndex(2);
    window().Convert_AudioBitrate.setSelectedRowIndex(1);
    window().Convert_AudioChannels.setSelectedRowIndex(4);
    window().Convert_AudioSync.setSelectedRowIndex(2);
    EXPECT_EQ(edited().sampelrate, "48000Hz");
    EXPECT_EQ(edited().bitrate, "64kbit/s");
    EXPECT_EQ(edited().channels, "5.1");
    EXPECT_EQ(item->EncodeAudioSyncType, 2);
    EXPECT_TRUE(item->EncodeAudioStreamsObjects[0]->channels.isEmpty()) << "only the edited stream";

    window().Convert_AudioBitrate.setText(QStringLiteral("200k"));
    EXPECT_EQ(edited().bitrate, "200k");

    {
        DontChangeGuard quiet;
        window().Convert_AudioSampleRate.setSelectedRowIndex(1);
        window().Convert_AudioSync.setSelectedRowIndex(3);
    }
    EXPECT_EQ(edited().sampelrate, "48000Hz");
    EXPECT_EQ(item->EncodeAudioSyncType, 2);

    // A stream the item lacks is left alone, without a failure.
    Properties::selectedAudioStream = 5;
    window().Convert_AudioChannels.setSelectedRowIndex(1);
    window().Convert_AudioCodec.setSelectedRowIndex(1);
    EXPECT_EQ(edited().channels, "5.1");
}

TEST_F(WindowAudioSettingsTest, CodecChoiceSetsTheOtherControlsEvenWhileDontChangeIsSet)
{
    DontChangeGuard quiet;
    window().Convert_AudioCodec.setSelectedRowIndex(0);
    for (const Control* c : std::initializer_list<const Control*> { &window().Convert_AudioSampleRate,
             &window().Convert_AudioBitrate, &window().Convert_AudioChannels, &window().Convert_AudioSync,
             &window().Convert_AudioNormalisation, &window().Convert_AudioNormalisationTreshold })
        EXPECT_FALSE(c->enabled()) << c->name().toStdString();
    for (const Control* c : std::initializer_list<const Control*> { &window().Convert_AudioLanguage,
             &window().Convert_AudioSplitChannels, &window().Convert_AudioMetaDataName })
        EXPECT_TRUE(c->enabled()) << c->name().toStdString();

    window().Convert_AudioCodec.setSelectedRowIndex(2); // MP2 starts at 96 kbit/s
    EXPECT_TRUE(window().Convert_AudioSampleRate.enabled());
    EXPECT_TRUE(window().Convert_AudioSync.enabled());
    EXPECT_EQ(window().Convert_AudioBitrate.text(), "128kbit/s");

    // DTS carries the source's layout only when it is one DTS knows; else
    // stereo.
    struct Case {
        const char* source;
        int channelsBefore;
        const char* after;
    };
    const Case cases[] = {
        { "Stereo", 0, "Original" },
        { "5.1(side)", 0, "Original" },
        { "7.1", 0, "Stereo" },
        { "", 0, "Stereo" },
        { "7.1", 1, "Mono" },
        { "7.1", 3, "Dolby Surround" },
        { "Mono", 4, "Stereo" },
        { "Mono", -1, "Stereo" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.channelsBefore));
        item->AudioChannels = QLatin1String(c.source);
        window().Convert_AudioCodec.setSelectedRowIndex(1);
        window().Convert_AudioChannels.setSelectedRowIndex(c.channelsBefore);
        window().Convert_AudioCodec.setSelectedRowIndex(3);
        EXPECT_EQ(window().Convert_AudioChannels.text(), c.after);
    }
    EXPECT_TRUE(edited().codec.isEmpty());
}

TEST_F(WindowAudioSettingsTest, CoreAudioSwitchOfTheAdvancedSettings)
{
    ScriptedDialogService dialogs;
    CheckBox& coreAudio = FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.VideoHWCoreAudio;
    coreAudio.setValue(true);
    EXPECT_TRUE(window().Convert_AudioHardwareAccelerated.value());
    EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_HWCoreAudio);
    EXPECT_EQ(dialogs.messages(),
        QStringList { "The installed FFmpeg version does not support Apple CoreAudio.\n\n"
                      "The FFmpeg native AAC encoder is used instead." });

    // Choosing AAC where the encoder is missing switches it off again.
    window().Convert_AudioCodec.setSelectedRowIndex(1);
    EXPECT_FALSE(coreAudio.value());
    EXPECT_FALSE(window().Convert_AudioHardwareAccelerated.value());
    EXPECT_FALSE(window().Convert_AudioHardwareAccelerated.enabled());
    EXPECT_FALSE(item->EncodeAdvancedObject[0]->EncodeOption_HWCoreAudio);
    EXPECT_EQ(dialogs.messages().size(), 1);
}
