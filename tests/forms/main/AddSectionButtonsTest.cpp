// The add-section buttons: pointer looks, and what each release adds to the
// selected item or refuses, with the exact refusal texts.

#include "core/Preferences.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowOverlay.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

class AddSectionButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        Preferences::shared().PrefOpenOptionWindow = false;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Preferences::shared().PrefOpenOptionWindow = true;
        Properties::resetToProgramStart();
    }

    static MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }

    // A movie item with one H.264 video stream, selected.
    static BatchItem movie(const char* source = "/media/clip.mov", const char* videoCodec = "H264")
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QLatin1String(source));
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264");
        item->EncodeContainer = QStringLiteral("MOV");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        if (videoCodec) {
            item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
            item->EncodeVideoStreamsObjects[0]->codec = QLatin1String(videoCodec);
        }
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        main().populateSettingsListbox();
        return item;
    }
};

} // namespace

TEST_F(AddSectionButtonsTest, LooksFollowThePointerAndTheSharedFlags)
{
    AddSectionButtons& buttons = main().AddButtons;
    EXPECT_EQ(buttons.transparency(1), 0);
    EXPECT_EQ(buttons.transparency(4), 5); // the filters button rests slightly faded
    buttons.mouseEnter(1);
    EXPECT_EQ(buttons.transparency(1), 40);
    buttons.mouseDown(1);
    EXPECT_EQ(buttons.transparency(1), 80);
    EXPECT_EQ(buttons.transparency(8), 80) << "cropping shares the video button's flags";
    buttons.mouseExit(1);
    EXPECT_EQ(buttons.transparency(1), 0);
    buttons.mouseEnter(1);
    EXPECT_EQ(buttons.transparency(1), 80);
    main().AddButtonSettings1_MouseUp(); // nothing selected: only released
    EXPECT_EQ(buttons.transparency(1), 40);
    EXPECT_EQ(AddSectionButtons::place(10)->tooltip, QStringLiteral("Color Adjustments"));
    EXPECT_EQ(AddSectionButtons::place(6), nullptr);
}

TEST_F(AddSectionButtonsTest, EditorOpenersRefuseWhatCannotTakeAVideoFilter)
{
    struct Case {
        const char* name;
        const char* source;
        const char* videoCodec; // nullptr: no video stream
        bool converting;
        int button;
        const char* message; // empty: silent
    };
    const Case cases[] = {
        { "image", "/media/still.PNG", "H264", false, 8,
            "The selected batch file is not a movie file.\n\nCropping is only possible with movie files." },
        { "audio file, even while encoding", "/media/song.mp3", "H264", true, 13,
            "The selected batch file is not a movie file.\n\nOverlay is only possible with video files." },
        { "encoding movie", "/media/clip.mov", "H264", true, 10, "" },
        { "no video stream", "/media/clip.mov", nullptr, false, 10,
            "There is no Video stream.\n\nColor Adjustments can only be applied to Video streams." },
        { "video passthru", "/media/clip.mov", "Passthru", false, 8,
            "Video Passthru is enabled.\n\nCropping does not work when video passthru is enabled." },
        { "overlay on passthru", "/media/clip.mov", "PassThru", false, 13,
            "Video Passthru is enabled.\n\nOverlays do not work when video passthru is enabled." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogs;
        const BatchItem item = movie(c.source, c.videoCodec);
        item->setConverting(c.converting);
        ASSERT_TRUE(main().releaseAddButton(c.button));
        EXPECT_EQ(dialogs.messages(), c.message[0] ? QStringList { QString::fromUtf8(c.message) } : QStringList());
        EXPECT_TRUE(item->EncodeFilterObjects.empty());
        EXPECT_TRUE(item->ColorAdjustmentWindow.isAbsent());
    }
}

TEST_F(AddSectionButtonsTest, StreamsMetadataAndChaptersAreAddedOrRefused)
{
    ScriptedDialogService dialogs;
    const BatchItem item = movie();
    main().AddButtonSettings1_MouseUp();
    EXPECT_EQ(dialogs.messages(), QStringList { "Video already added." });
    EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);

    // An audio-only item gets its first video stream as H.264.
    dialogs.clear();
    const BatchItem song = movie("/media/clip.mov", nullptr);
    main().AddButtonSettings1_MouseUp();
    ASSERT_EQ(song->EncodeVideoStreamsObjects.size(), 1u);
    EXPECT_EQ(song->EncodeVideoStreamsObjects[0]->codec, "H264");
    EXPECT_EQ(song->EncodeVideoStreamsObjects[0]->bitrate, 0);
    EXPECT_FALSE(Properties::dontChange) << "no handler leaves the loaders' flag set";

    main().AddButtonSettings5_MouseUp();
    main().AddButtonSettings5_MouseUp();
    EXPECT_EQ(song->EncodeMetadataObjects.size(), 1u);
    EXPECT_EQ(dialogs.messages(), QStringList { "Metadata already added." });

    dialogs.clear();
    main().AddButtonSettings7_MouseUp();
    EXPECT_EQ(song->EncodeChaptersObjects.size(), 1u);
    song->EncodeContainer = QStringLiteral("AVI");
    main().AddButtonSettings7_MouseUp();
    EXPECT_EQ(dialogs.messages(),
        QStringList { "Adding/Editing Chapters is only supported for MP4, MOV and Matroska (MKV)" })
        << "the container message comes before the presence one";
    EXPECT_EQ(song->EncodeChaptersObjects.size(), 1u);

    // While encoding nothing changes, silently.
    dialogs.clear();
    song->setConverting(true);
    main().AddButtonSettings2_MouseUp();
    main().AddButtonSettings12_MouseUp();
    EXPECT_TRUE(song->EncodeAudioStreamsObjects.empty());
    EXPECT_FALSE(song->EncodeTrimming);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(AddSectionButtonsTest, AFurtherAudioStreamCopiesTheLastWithoutFileOrDefaultMark)
{
    Preferences::shared().PrefOpenOptionWindow = true;
    const BatchItem item = movie();
    for (const char* codec : { "AAC", "AC3" }) {
        auto stream = std::make_shared<AudioObject>();
        stream->codec = QLatin1String(codec);
        stream->bitrate = QStringLiteral("192kbit/s");
        stream->language = QStringLiteral("fre");
        item->EncodeAudioStreamsObjects.push_back(stream);
    }
    item->EncodeAudioStreamsObjects[1]->ExternalFile = FileRef(QStringLiteral("/media/commentary.wav"));
    item->EncodeAudioStreamsObjects[1]->AudioExternalFileDisplay = QStringLiteral("commentary.wav");
    item->EncodeAudioStreamsObjects[1]->EncodeAudioSetAsDefault = true;
    main().populateSettingsListbox();

    main().AddButtonSettings2_MouseUp();
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 3u);
    const AudioObject& copy = *item->EncodeAudioStreamsObjects[2];
    EXPECT_EQ(copy.codec, "AC3");
    EXPECT_EQ(copy.bitrate, "192kbit/s");
    EXPECT_EQ(copy.language, "fre");
    EXPECT_TRUE(copy.ExternalFile.isAbsent());
    EXPECT_TRUE(copy.AudioExternalFileDisplay.isEmpty());
    EXPECT_FALSE(copy.EncodeAudioSetAsDefault);
    EXPECT_TRUE(item->EncodeAudioStreamsObjects[1]->EncodeAudioSetAsDefault) << "the original keeps its mark";
    EXPECT_EQ(Properties::selectedAudioStream, 2);
    EXPECT_TRUE(FormWindow::instance<WindowAudioSettings>().shown());
    EXPECT_FALSE(Properties::dontChange);
}

TEST_F(AddSectionButtonsTest, TrimmingWithBurntInSubtitlesResetsTimestamps)
{
    ScriptedDialogService dialogs;
    const BatchItem item = movie();
    item->EncodeTrimmingStartFrame = QStringLiteral("12");
    item->EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>());
    item->EncodeSubtitleObjects[0]->Type = QStringLiteral("hard");
    auto audioPts = std::make_shared<FilterObject>();
    audioPts->filterKind = QStringLiteral("Audio");
    audioPts->filterType = QStringLiteral("Set Audio PTS");
    item->EncodeFilterObjects.push_back(audioPts);
    main().populateSettingsListbox();

    main().AddButtonSettings12_MouseUp();
    EXPECT_TRUE(item->EncodeTrimming);
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:00");
    EXPECT_TRUE(item->EncodeTrimmingStop.isEmpty());
    EXPECT_EQ(item->EncodeTrimmingStartFrame, "12");
    EXPECT_EQ(dialogs.messages(), QStringList { "Set Audio PTS already added." });
    ASSERT_EQ(item->EncodeFilterObjects.size(), 2u);
    EXPECT_EQ(item->EncodeFilterObjects[1]->filterType, "Set Video PTS");
    EXPECT_EQ(item->EncodeFilterObjects[1]->SetPTSValue, "PTS-STARTPTS");
    EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_CopyTimestamp);

    // A second release leaves everything as it is.
    item->EncodeTrimmingStart = QStringLiteral("00:00:05");
    main().AddButtonSettings12_MouseUp();
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:05");
    EXPECT_EQ(item->EncodeFilterObjects.size(), 2u);

    // Soft first subtitle: no filters, timestamps not copied.
    const BatchItem soft = movie();
    soft->EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>());
    soft->EncodeSubtitleObjects[0]->Type = QStringLiteral("Soft");
    soft->EncodeAdvancedObject[0]->EncodeOption_CopyTimestamp = true;
    main().AddButtonSettings12_MouseUp();
    EXPECT_TRUE(soft->EncodeFilterObjects.empty());
    EXPECT_FALSE(soft->EncodeAdvancedObject[0]->EncodeOption_CopyTimestamp);
}

TEST_F(AddSectionButtonsTest, ColourAdjustmentsAndCropAreAddedOnce)
{
    Preferences::shared().PrefOpenOptionWindow = true;
    const BatchItem item = movie();
    main().AddButtonSettings10_MouseUp();
    main().AddButtonSettings10_MouseUp();
    ASSERT_EQ(item->EncodeFilterObjects.size(), 1u);
    EXPECT_EQ(item->EncodeFilterObjects[0]->filterType, "ImageFX");
    EXPECT_EQ(item->EncodeFilterObjects[0]->filterKind, "Video");
    auto* colours = item->ColorAdjustmentWindow.as<WindowColorAdjustments>();
    ASSERT_NE(colours, nullptr);
    EXPECT_TRUE(colours->shown());

    main().AddButtonSettings8_MouseUp();
    main().AddButtonSettings8_MouseUp();
    ASSERT_EQ(item->EncodeFilterObjects.size(), 2u);
    const FilterObject& crop = *item->EncodeFilterObjects[1];
    EXPECT_EQ(crop.filterType, "Cropping");
    EXPECT_EQ(crop.CropModeThreshold, 36);
    EXPECT_EQ(Properties::selectedFilterStream, 1);
    EXPECT_TRUE(FormWindow::instance<WindowCropping>().shown());

    // Overlays may be added any number of times; with the preference off
    // they are only listed.
    Preferences::shared().PrefOpenOptionWindow = false;
    main().AddButtonSettings13_MouseUp();
    main().AddButtonSettings13_MouseUp();
    EXPECT_EQ(item->EncodeFilterObjects.size(), 4u);
    EXPECT_FALSE(FormWindow::instance<WindowOverlay>().shown());
    EXPECT_EQ(main().filterStackView.item(main().filterStackView.count() - 1)->title, "Filter 4 Overlay");
}

TEST_F(AddSectionButtonsTest, SubtitleAndFilterMenusAddWhatIsChosen)
{
    ScriptedDialogService dialogs;
    const BatchItem item = movie();
    dialogs.answerMenu({ "Soft Subtitles" });
    main().AddButtonSettings3_MouseUp();
    dialogs.answerMenu({}); // dismissed
    main().AddButtonSettings3_MouseUp();
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 1u);
    EXPECT_EQ(item->EncodeSubtitleObjects[0]->Type, "Soft");

    // Audio filters need an audio stream that is not copied.
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");
    dialogs.answerMenu({ "Add Audio Filter", "Audio Tempo" });
    main().AddButtonSettings4_MouseUp();
    ASSERT_EQ(item->EncodeFilterObjects.size(), 1u);
    EXPECT_EQ(item->EncodeFilterObjects[0]->filterType, "Audio Tempo");
    EXPECT_EQ(item->EncodeFilterObjects[0]->filterKind, "Audio");

    // Burning subtitles in needs a video stream.
    const BatchItem song = movie("/media/clip.mov", nullptr);
    dialogs.answerMenu({ "Hardburn Subtitles" });
    main().AddButtonSettings3_MouseUp();
    EXPECT_TRUE(song->EncodeSubtitleObjects.empty());
    EXPECT_EQ(dialogs.messages(), QStringList { "There is no video stream available." });
}
