// An item's first audio stream set up for its container, and the codec row
// a refilled codec list keeps.

#include "codecsetup/AudioSetup.h"
#include "codecsetup/AudioSetupFixture.h"
#include "forms/main/MainWindowForm.h"

TEST_F(AudioSetupTest, CodecRowChoiceKeepsTheStreamsCodecOrFallsBackToTheDefault)
{
    const QStringList pcmList { "PassThru", "AC3", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
    const QStringList mkvLike { "PassThru", "ALAC", "AAC", "MP3", "AC3", "EAC3", "DTS", "FLAC", "ALAC" };
    struct Case {
        const char* name;
        QStringList rows;
        std::initializer_list<const char*> streams;
        Integer stream;
        Integer expected; // the default row is 3
    };
    const Case cases[] = {
        { "a new stream takes the default", pcmList, { "" }, 0, 3 },
        { "copying is row 0 everywhere", pcmList, { "PassThru" }, 0, 0 },
        { "a codec the list lacks", pcmList, { "AAC" }, 0, 3 },
        { "the edited stream's codec, not the first's", pcmList, { "AC3", "ALAC" }, 1, 2 },
        { "a stream past the last", pcmList, { "AC3", "ALAC" }, 2, 3 },
        { "a negative stream", pcmList, { "AC3" }, -1, 3 },
        { "no streams at all", pcmList, {}, 0, 3 },
        { "the earlier of two equal rows", mkvLike, { "ALAC" }, 0, 1 },
        { "no partial match", mkvLike, { "AA" }, 0, 3 },
        { "letter case ignored", mkvLike, { "flac" }, 0, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectItem("H264", c.streams);
        EXPECT_EQ(setCodecWindows::checkAnfSetAudioCodec(c.rows, 0, c.stream, 3), c.expected);
    }
    EXPECT_EQ(setCodecWindows::checkAnfSetAudioCodec(pcmList, 5, 0, 1), 1) << "no such item";
}

TEST_F(AudioSetupTest, FirstAudioStreamTakesTheContainersChoices)
{
    struct Case {
        const char* name;
        const char* container;
        const char* videoCodec; // null: no video stream
        Integer mode;
        const char* codec; // written into the new stream
        int codecRows;
    };
    const Case cases[] = {
        { "MOV proposes AAC beside its H.264", "MOV", "H264", 0, "AAC", 13 },
        { "mode 0 takes H.264 whatever the video codec", "mov", "PRORES", 0, "AAC", 13 },
        { "another mode follows the video codec", "MOV", "PRORES", 1, "PCM_S16LE", 9 },
        { "without video no set-up runs", "MOV", nullptr, 0, "", -1 },
        { "MKV proposes AAC beside its H.264", "MKV", "H264", 0, "AAC", 17 },
        { "WEBM proposes Vorbis beside its VP8", "WEBM", "VP8", 0, "OGG", 3 },
        { "a key without a set-up", "AVIF", "AV1", 0, "", -1 },
        { "an animated-image container has none", "GIF", "GIF", 0, "", -1 },
        { "an audio-only key has none here", "MP3", "H264", 0, "", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWindow::destroyAllInstances();
        const BatchItem item = selectItem(c.videoCodec, { "" });
        item->EncodeContainer = QLatin1String(c.container);
        Properties::selectedAudioStream = 0; // as both callers do
        EXPECT_FALSE(setCodecWindows::setAudio(item->EncodeContainer, c.mode));
        EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, c.codec);
        if (c.codecRows >= 0) {
            EXPECT_EQ(audio().Convert_AudioCodec.rowCount(), c.codecRows);
            EXPECT_EQ(item->EncodeAudioSyncType, 1);
        }
        // The window shows stream 0 as stored, and the sidebar lists it.
        EXPECT_EQ(Properties::selectedAudioStream, 0);
        EXPECT_EQ(audio().Convert_AudioCodec.text(), c.codec);
        EXPECT_FALSE(Properties::dontChange);
        EXPECT_TRUE(FormWindow::instance<MainWindowForm>().filterStackView.count() > 0);
    }
}

TEST_F(AudioSetupTest, TheAddAudioButtonGivesAMovItemsNewStreamTheDefaultCodec)
{
    const BatchItem item = selectItem("H264", {});
    auto& main = FormWindow::instance<MainWindowForm>();
    main.populateSettingsListbox();
    main.AddButtonSettings2_MouseUp();
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_EQ(streamValues(*item->EncodeAudioStreamsObjects[0]), "AAC|Original|Original|Original");
    EXPECT_EQ(item->EncodeAudioSyncType, 1);
    bool listed = false;
    for (Integer i = 0; i < main.filterStackView.count(); ++i)
        listed = listed || main.filterStackView.item(i)->title == "Audio 1 (AAC)";
    EXPECT_TRUE(listed);
}
