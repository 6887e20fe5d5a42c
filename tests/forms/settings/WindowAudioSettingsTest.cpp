// The audio settings window's handlers: what each writes into the edited
// stream, and what the codec choice does to the other controls.

#include "forms/settings/WindowAudioSettings.h"
#include "core/Preferences.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/StreamRows.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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
        Preferences::shared() = Preferences();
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

namespace {

const QString kStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s\n"
                                        "Stream #0:2(eng): Audio: ac3, 48000 Hz, 5.1(side), fltp, 384 kb/s\n"
                                        "Stream #0:3: Audio: pcm_s16le, 48000 Hz, 12 channels, s16\n");

} // namespace

TEST_F(WindowAudioSettingsTest, TheLoaderShowsTheStreamAndWritesNothing)
{
    Preferences::shared().PrefShowExtendendInfo = true;
    item->AudioStreams = kStreams;
    item->AudioChannels = QStringLiteral("as probed");
    item->EncodeAudioSyncType = 2;
    item->EncodeAudioNormalisationTreshold = 3;
    item->EncodeAudioSplitChannels = true;
    AudioObject& s = *item->EncodeAudioStreamsObjects[1];
    s.codec = QStringLiteral("MP2");
    s.bitrate = QStringLiteral("96kbit/s");
    s.channels = QStringLiteral("Stereo");
    s.streamID = 1;
    s.ChannelMapping = 3;
    s.language = QStringLiteral("English [eng]");
    s.AudioItOffset = QStringLiteral("250");
    s.MetadataName = QStringLiteral("Commentary");
    s.EncodeAudioSetAsDefault = true;

    ASSERT_TRUE(Functions::Load_WindowAudioOptions(0, 1));
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_EQ(Properties::selectedAudioStream, 1);
    auto& w = window();
    EXPECT_EQ(w.Convert_AudioCodec.text(), "MP2");
    EXPECT_EQ(w.Convert_AudioBitrate.text(), "96kbit/s");
    EXPECT_EQ(w.Convert_AudioChannels.text(), "Stereo");
    EXPECT_EQ(w.Convert_AudioStream.rowCount(), 3);
    EXPECT_EQ(w.Convert_AudioStream.SelectedRowIndex(), 1) << "the stored stream survives the load";
    EXPECT_EQ(w.Convert_AudioMapChannelMapping.rowCount(), 7);
    EXPECT_EQ(w.Convert_AudioMapChannelMapping.rowText(0), "Default (FL+FR+FC+LFE+SL+SR)");
    EXPECT_EQ(w.Convert_AudioMapChannelMapping.SelectedRowIndex(), 3);
    EXPECT_EQ(w.Convert_AudioLanguage.text(), "English [eng]");
    EXPECT_EQ(w.Convert_AudioExternalFileDisplay.text(), "Drag Audio File Here");
    EXPECT_EQ(w.Convert_Audioitoffset.text(), "250");
    EXPECT_EQ(w.Convert_AudioSync.SelectedRowIndex(), 2);
    EXPECT_EQ(w.Convert_AudioNormalisationTreshold.text(), "-3 dB");
    EXPECT_TRUE(w.Convert_AudioSplitChannels.value());
    EXPECT_EQ(w.Convert_AudioMetaDataName.text(), "Commentary");
    EXPECT_TRUE(w.Convert_AudioSetAsDefault.value());
    // Loading wrote nothing: not the bitrate MP2 picks, not the layout name.
    EXPECT_EQ(s.bitrate, "96kbit/s");
    EXPECT_EQ(item->AudioChannels, "as probed");
    EXPECT_EQ(s.streamID, 1);
    EXPECT_EQ(s.ChannelMapping, 3);

    // The handlers write the stream the loader showed.
    w.Convert_AudioMetaDataName.type(QStringLiteral("Director"));
    EXPECT_EQ(s.MetadataName, "Director");
    EXPECT_TRUE(item->EncodeAudioStreamsObjects[0]->MetadataName.isEmpty());
}

TEST_F(WindowAudioSettingsTest, ChoosingASourceStreamRefillsTheChannelSpecifier)
{
    item->AudioStreams = kStreams;
    ASSERT_TRUE(Functions::Load_WindowAudioOptions(0, 1));
    struct Case {
        int row;
        int channelRows;
        const char* layoutName;
    };
    const Case cases[] { { 1, 7, "5.1(side)" }, { 2, 13, "5.1(side)" }, { 0, 3, "Stereo" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        window().Convert_AudioMapChannelMapping.setSelectedRowIndex(1);
        window().Convert_AudioStream.setSelectedRowIndex(c.row);
        EXPECT_EQ(edited().streamID, c.row);
        EXPECT_EQ(edited().ChannelMapping, 0);
        EXPECT_EQ(window().Convert_AudioMapChannelMapping.rowCount(), c.channelRows);
        EXPECT_EQ(window().Convert_AudioMapChannelMapping.SelectedRowIndex(), 0);
        EXPECT_EQ(item->AudioChannels, c.layoutName);
    }
    window().Convert_AudioMapChannelMapping.setSelectedRowIndex(2);
    EXPECT_EQ(edited().ChannelMapping, 2);
}

TEST_F(WindowAudioSettingsTest, SeparateFileAndChannelSplittingExcludeEachOther)
{
    window().Convert_AudioSaveSeperate.setValue(true);
    window().Convert_AudioSplitChannels.setValue(true);
    EXPECT_FALSE(window().Convert_AudioSaveSeperate.value());
    EXPECT_FALSE(edited().EncodeAudioSaveSeperate);
    EXPECT_TRUE(item->EncodeAudioSplitChannels);
    window().Convert_AudioSaveSeperate.setValue(true);
    EXPECT_FALSE(window().Convert_AudioSplitChannels.value());
    EXPECT_FALSE(item->EncodeAudioSplitChannels);
    EXPECT_TRUE(edited().EncodeAudioSaveSeperate);
    window().Convert_AudioSaveSeperate.setValue(false);
    EXPECT_FALSE(window().Convert_AudioSplitChannels.value()) << "unticking ticks nothing";
}

TEST_F(WindowAudioSettingsTest, OnlyFfmpegsStreamLinesCountAsStreams)
{
    const QString report = QStringLiteral(
        "Input #0, matroska,webm, from 'x.mkv':\n"
        "  Metadata:\n"
        "    comment         : the audio: track list\n"
        "  Duration: 00:00:01.00, start: 0.000000, bitrate: 200 kb/s\n"
        "  Stream #0:0: Video: h264 (High), yuv420p, 320x240, 25 fps\n"
        "  Stream #0:1(eng): Audio: aac (LC), 44100 Hz, stereo, fltp (default)\n"
        "    Metadata:\n"
        "      title           : Audio: commentary\n"
        "  Stream #0:2: Audio: pcm_s16le, 48000 Hz, mono, s16, 768 kb/s\n");
    EXPECT_EQ(StreamRows::audioStreamsOfReport(report),
        QStringList({ "Stream #0:1(eng): Audio: aac (LC), 44100 Hz, stereo, fltp (default)",
            "Stream #0:2: Audio: pcm_s16le, 48000 Hz, mono, s16, 768 kb/s" }));
    EXPECT_TRUE(StreamRows::audioStreamsOfReport(QStringLiteral("Invalid data found when processing input\n")).isEmpty());
}

TEST_F(WindowAudioSettingsTest, AnExternalFileIsProbedOffTheMainThreadAndGivesItsStreams)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is needed";
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
    ScriptedDialogService dialogs;
    item->AudioStreams = kStreams;
    ASSERT_TRUE(Functions::Load_WindowAudioOptions(0, 1));
    const auto waitForProbe = [] {
        QDeadlineTimer limit(120000);
        while (window().probingExternalFile() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(window().probingExternalFile());
    };

    const QString twoStreams = TestSupport::makeMedia(QStringLiteral("two voices.mka"),
        { "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=880:duration=1:sample_rate=44100", "-map", "0", "-map", "1", "-ac", "1" });
    ASSERT_FALSE(twoStreams.isEmpty());
    window().ProcessExternalAudioFile(FileRef(twoStreams), 0);
    EXPECT_EQ(window().Convert_AudioExternalFileDisplay.text(), "two voices.mka");
    waitForProbe();
    EXPECT_EQ(window().Convert_AudioStream.rowCount(), 2);
    EXPECT_EQ(edited().ExternalaudioStreams.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(edited().streamID, 0);
    EXPECT_EQ(edited().AudioExternalFileDisplay, "two voices.mka");
    EXPECT_TRUE(edited().AudioExternalFileFFmpegOutput.contains(QStringLiteral("Stream #0:1")));
    EXPECT_EQ(window().Convert_AudioMapChannelMapping.rowText(0), "Default (Mono)");

    // A file without audio is let go, with a message.
    const QString silent = TestSupport::makeMedia(QStringLiteral("picture only.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=5:duration=1", "-c:v", "mpeg4" });
    window().ProcessExternalAudioFile(FileRef(silent), 0);
    waitForProbe();
    EXPECT_EQ(dialogs.messages(), QStringList({ "The selected file has no audio streams!" }));
    EXPECT_TRUE(edited().ExternalFile.isAbsent());
    EXPECT_EQ(window().Convert_AudioExternalFileDisplay.text(), "Drag Audio File Here");
    EXPECT_EQ(window().Convert_AudioStream.rowCount(), 0);

    // "C" brings back the source's own streams.
    window().Convert_AudioStream.setRows({});
    window().ProcessExternalAudioFile(FileRef(twoStreams), 0);
    waitForProbe();
    window().Convert_AudioStream.setSelectedRowIndex(1);
    PushButton& remove = window().PushButton7;
    remove.press();
    EXPECT_TRUE(edited().ExternalFile.isAbsent());
    EXPECT_EQ(window().Convert_AudioStream.rowCount(), 3);
    EXPECT_EQ(edited().streamID, 0);
    EXPECT_EQ(item->AudioChannels, "Stereo");
}

// A codec that takes no bitrate shows its bitrate as not applying.
TEST_F(WindowAudioSettingsTest, TheBitrateOfALosslessCodecShowsAsNotApplying)
{
    window().Convert_AudioCodec.setRows({ "PassThru", "AAC", "FLAC", "PCM s16le" });
    const struct {
        int row;
        bool bitrate;
        const char* note;
    } cases[] = {
        { 1, true, "" },
        { 2, false, "The bitrate does not apply to FLAC, which is lossless." },
        { 3, false, "The bitrate does not apply to PCM s16le, which is lossless." },
        { 0, false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        window().Convert_AudioCodec.setSelectedRowIndex(c.row);
        EXPECT_EQ(window().Convert_AudioBitrate.enabled(), c.bitrate);
        EXPECT_EQ(window().LabelBitrateNote.visible(), *c.note != 0);
        EXPECT_EQ(window().LabelBitrateNote.text(), QString::fromLatin1(c.note));
    }
}
