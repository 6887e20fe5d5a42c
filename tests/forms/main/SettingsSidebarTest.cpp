// The settings sidebar: the rows rebuilt from the selected item, the header
// actions (Edit, Advanced, codec popup, switch, remove) and section removal.

#include "forms/kit/CodecChoices.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/SideBarHeader.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QStringList kVideoRows { "PassThru", "H264", "H265", "PRORES" };
const QStringList kAudioRows { "PassThru", "AAC", "AC3", "MP3" };

class SettingsSidebarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        CodecChoices::videoCodecRows = [](const batchObject&) { return kVideoRows; };
        CodecChoices::audioCodecRows = [](const batchObject&) { return kAudioRows; };
    }
    void TearDown() override
    {
        CodecChoices::videoCodecRows = nullptr;
        CodecChoices::audioCodecRows = nullptr;
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }
    static StackView& stack() { return main().filterStackView; }
    static SideBarHeader& header(int row) { return SideBarHeader::of(*stack().item(row)); }

    template <class T> static std::shared_ptr<T> add(std::vector<std::shared_ptr<T>>& array)
    {
        array.push_back(std::make_shared<T>());
        return array.back();
    }

    // Two videos, three audios, a soft and a hard subtitle, metadata,
    // chapters, trimming and two filters (video, then audio).
    static BatchItem richItem()
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264");
        item->EncodeContainer = QStringLiteral("MOV");
        add(item->EncodeGeneralObject);
        add(item->EncodeAdvancedObject);
        item->EncodeTrimming = true;
        add(item->EncodeMetadataObjects);
        add(item->EncodeChaptersObjects);
        add(item->EncodeVideoStreamsObjects)->codec = QStringLiteral("H264");
        add(item->EncodeVideoStreamsObjects)->codec = QStringLiteral("PRORES");
        add(item->EncodeAudioStreamsObjects)->codec = QStringLiteral("AAC");
        add(item->EncodeAudioStreamsObjects)->codec = QStringLiteral("ac3");
        add(item->EncodeAudioStreamsObjects)->codec = QStringLiteral("OPUS"); // not offered
        add(item->EncodeSubtitleObjects)->Type = QStringLiteral("Soft");
        add(item->EncodeSubtitleObjects)->Type = QStringLiteral("Hard");
        auto scale = add(item->EncodeFilterObjects);
        scale->filterType = QStringLiteral("Scale");
        scale->filterKind = QStringLiteral("Video");
        auto tempo = add(item->EncodeFilterObjects);
        tempo->filterType = QStringLiteral("Audio Tempo");
        tempo->filterKind = QStringLiteral("Audio");
        tempo->filterEnabled = false;
        return item;
    }

    static void select(const BatchItem& item)
    {
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        main().populateSettingsListbox();
    }

    static QStringList rowSummary()
    {
        QStringList rows;
        for (Integer i = 0; i < stack().count(); ++i) {
            const StackViewItem& row = *stack().item(i);
            const SideBarHeader& h = SideBarHeader::of(row);
            rows << QStringLiteral("%1|%2|%3|%4|%5%6%7%8")
                        .arg(row.tag, row.title, h.HeaderTitle.text())
                        .arg(h.height)
                        .arg(h.removeButton.visible() ? "x" : "-")
                        .arg(h.PopupMenuCodec.visible() ? "c" : "-")
                        .arg(h.PushButtonAdvanced.visible() ? "a" : "-")
                        .arg(h.CanvasSwitch.visible() ? (h.CanvasSwitch.state() ? "1" : "0") : "-");
        }
        return rows;
    }
};

} // namespace

TEST_F(SettingsSidebarTest, RowsFollowTheSelectedItemInSectionOrder)
{
    const BatchItem item = richItem();
    select(item);
    const QStringList expected {
        "G|General Options|General Options|44|----",
        "D|Advanced Options|Advanced Options|44|----",
        "T|Trim|Trim|44|x---",
        "M|Metadata|Metadata|44|x---",
        "C|Chapters|Chapters|44|x---",
        "V0|Video (H264)|Video (H264)|68|xca-",
        "V1|Video (PRORES)|Video (PRORES)|68|xca-",
        "A0|Audio 1 (AAC)|Audio 1 (AAC)|68|xca-",
        "A1|Audio 2 (ac3)|Audio 2 (ac3)|68|xca-",
        "A2|Audio 3 (OPUS)|Audio 3 (OPUS)|68|xca-",
        "S0|Subtitle 1 (Soft)|Subtitle 1 (Soft)|44|x---",
        "S1|Subtitle 2 (Hard)|Subtitle 2 (Hard)|44|x---",
        "F0|Filter 1 Scale|Scale|52|x--1",
        "F1|Filter 2 Audio Tempo|Audio Tempo|52|x--0",
    };
    EXPECT_EQ(rowSummary(), expected);
    for (Integer i = 0; i < stack().count(); ++i) {
        EXPECT_EQ(header(int(i)).pos, i);
        EXPECT_EQ(header(int(i)).posTag, stack().item(i)->tag);
        EXPECT_FALSE(stack().item(i)->expanded());
    }
    // Popups hold the offered rows; the stored codec is selected, letter case
    // ignored; a codec the container does not offer selects nothing.
    EXPECT_EQ(header(5).PopupMenuCodec.rows(), kVideoRows);
    EXPECT_EQ(header(6).PopupMenuCodec.text(), "PRORES");
    EXPECT_EQ(header(8).PopupMenuCodec.text(), "AC3");
    EXPECT_EQ(header(9).PopupMenuCodec.SelectedRowIndex(), -1);
    EXPECT_EQ(header(0).Icon, "edit_52bl");
}

TEST_F(SettingsSidebarTest, ARebuildOnlyDisplays)
{
    const BatchItem item = richItem();
    select(item);
    const QString before = item->EncodeAudioStreamsObjects[2]->codec;
    const bool trimming = item->EncodeTrimming;
    main().populateSettingsListbox();
    EXPECT_EQ(item->EncodeAudioStreamsObjects[2]->codec, before);
    EXPECT_EQ(item->EncodeTrimming, trimming);
    EXPECT_EQ(stack().count(), 14); // never duplicated

    Properties::AppearanceMode = 1;
    main().populateSettingsListbox();
    EXPECT_EQ(header(0).Icon, "edit_52");
    EXPECT_EQ(header(12).Icon, "plugin_26");
}

TEST_F(SettingsSidebarTest, NoProgramOrNoItemsLeavesTheSidebarEmpty)
{
    select(richItem());
    Properties::FFmpegPath = FileRef();
    EXPECT_FALSE(main().populateSettingsListbox());
    EXPECT_EQ(stack().count(), 0);
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    Properties::batchList.clear();
    EXPECT_FALSE(main().populateSettingsListbox());
    EXPECT_EQ(stack().count(), 0);
}

TEST_F(SettingsSidebarTest, EditOpensTheSectionsWindowAndSelectsTheElement)
{
    ScriptedDialogService dialogs;
    select(richItem());
    struct Case {
        int row;
        const char* window;
        const char* title;
    };
    header(0).PushButtonEdit.press();
    auto& settings = FormWindow::instance<WindowSettings>();
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(settings.PagePanel1.panelIndex(), 1);
    EXPECT_EQ(settings.title(), "General");
    EXPECT_EQ(settings.width(), 540);
    EXPECT_EQ(settings.height(), 640);

    header(1).PushButtonEdit.press();
    EXPECT_TRUE(FormWindow::instance<WindowAdvancedSettings>().shown());
    EXPECT_EQ(FormWindow::instance<WindowAdvancedSettings>().title(), "Advanced");

    header(3).PushButtonEdit.press();
    EXPECT_EQ(FormWindow::instance<WindowFilterSettings>().PagePanel1.panelIndex(), 38);
    EXPECT_EQ(FormWindow::instance<WindowFilterSettings>().title(), "Metadata");

    header(8).PushButtonEdit.press(); // "Audio 2 (ac3)"
    EXPECT_EQ(Properties::selectedAudioStream, 1);
    EXPECT_TRUE(FormWindow::instance<WindowAudioSettings>().shown());
    EXPECT_EQ(FormWindow::instance<WindowAudioSettings>().Convert_AudioCodec.text(), "AC3");

    header(6).PushButtonEdit.press(); // the second video row edits stream 1
    EXPECT_EQ(FormWindow::instance<WindowVideoSettings>().videoStream, 1);
    EXPECT_EQ(FormWindow::instance<WindowVideoSettings>().Convert_VideoCodec.text(), "PRORES");

    header(11).PushButtonEdit.press(); // "Subtitle 2 (Hard)"
    EXPECT_EQ(Properties::selectedSubtitleStream, 1);
    EXPECT_EQ(settings.PagePanel1.panelIndex(), 7);
    EXPECT_EQ(settings.title(), "Subtitle 2 (Hard)");
    EXPECT_EQ(settings.height(), 605);

    // A filter row whose type holds "Audio" opens the filter window, and its
    // index is taken without subtracting one.
    FormWindow::instance<WindowAudioSettings>().hide();
    header(13).PushButtonEdit.press();
    EXPECT_EQ(Properties::selectedFilterStream, 1);
    EXPECT_TRUE(FormWindow::instance<WindowFilterSettings>().shown());
    EXPECT_FALSE(FormWindow::instance<WindowAudioSettings>().shown());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(SettingsSidebarTest, TrimmingNeedsAVideoStream)
{
    ScriptedDialogService dialogs;
    const BatchItem item = richItem();
    item->sourcePath = FileRef(QStringLiteral("/media/still.PNG"));
    select(item);
    header(2).PushButtonEdit.press();
    EXPECT_EQ(dialogs.messages(), QStringList { "Error initialising trimming.\n\nTrimming requires a video stream." });
    EXPECT_FALSE(FormWindow::instance<WindowTrimmingNew>().shown());

    item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
    item->EncodeTrimming = false;
    main().populateSettingsListbox();
    // Without trimming there is no T row; switch it on and edit it.
    item->EncodeTrimming = true;
    main().populateSettingsListbox();
    header(2).PushButtonEdit.press();
    EXPECT_TRUE(item->EncodeTrimming);
    EXPECT_TRUE(FormWindow::instance<WindowTrimmingNew>().shown());
}

TEST_F(SettingsSidebarTest, AdvancedOpensTheCodecsPageOrSaysThereIsNone)
{
    ScriptedDialogService dialogs;
    const BatchItem item = richItem();
    select(item);
    auto& advanced = FormWindow::instance<WindowAdvancedSettings>();
    header(5).PushButtonAdvanced.press();
    EXPECT_TRUE(advanced.shown());
    EXPECT_EQ(advanced.AdvancedPageSelector.text(), "X264 Options");
    EXPECT_EQ(advanced.title(), "Video Stream");

    advanced.hide();
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("MJPEG");
    item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("EAC3");
    main().populateSettingsListbox();
    header(5).PushButtonAdvanced.press();
    header(8).PushButtonAdvanced.press(); // the first audio stream decides
    EXPECT_EQ(dialogs.messages(),
        (QStringList { "There are no specific advanced options for video codec MJPEG",
            "There are no specific advanced options for audio codec EAC3" }));
    EXPECT_FALSE(advanced.shown());

    dialogs.clear();
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("PassThru");
    item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("Passthru");
    main().populateSettingsListbox();
    header(5).PushButtonAdvanced.press();
    header(7).PushButtonAdvanced.press();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(advanced.shown());
}

TEST_F(SettingsSidebarTest, CodecPopupAppliesOrRefusesPassthru)
{
    ScriptedDialogService dialogs;
    const BatchItem item = richItem();
    select(item);

    // Passthru on the video row: a video filter and a burnt-in subtitle are
    // both reported and the codec stays.
    header(5).PopupMenuCodec.setSelectedRowIndex(0);
    EXPECT_EQ(dialogs.messages(),
        (QStringList { "You cannot set the video codec to 'Passthru' when video filters are present.\n\n"
                       "First remove all video filters in the right pane.",
            "You cannot set the video codec to 'Passthru' when hardburning subtitles are present.\n\n"
            "First remove the hardburning subtitles in the right pane." }));
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "H264");

    // Another codec on the second video row changes stream 1 only.
    dialogs.clear();
    SideBarHeader::of(*stack().item(6)).PopupMenuCodec.setSelectedRowIndex(2);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[1]->codec, "H265");
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "H264");
    EXPECT_EQ(stack().item(6)->title, "Video (H265)");
    EXPECT_EQ(Properties::selectedAudioStream, 0);

    // Passthru on an audio row while the chain holds an audio filter.
    header(9).PopupMenuCodec.setSelectedRowIndex(0);
    EXPECT_EQ(dialogs.messages(),
        QStringList { "You cannot set the audio codec to 'Passthru' when audio filters are used." });
    EXPECT_EQ(item->EncodeAudioStreamsObjects[2]->codec, "OPUS");

    // A codec on the third audio row applies to stream 2.
    header(9).PopupMenuCodec.setSelectedRowIndex(3);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[2]->codec, "MP3");
    EXPECT_EQ(Properties::selectedAudioStream, 2);
    EXPECT_EQ(stack().item(9)->title, "Audio 3 (MP3)");

    // Without audio filters passthru is accepted.
    item->EncodeFilterObjects.pop_back();
    main().populateSettingsListbox();
    header(7).PopupMenuCodec.setSelectedRowIndex(0);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "PassThru");
}

TEST_F(SettingsSidebarTest, SwitchFlipsItsOwnFilter)
{
    const BatchItem item = richItem();
    select(item);
    SideBarHeader& tempo = header(13);
    tempo.CanvasSwitch.setState(true);
    EXPECT_TRUE(item->EncodeFilterObjects[1]->filterEnabled);
    EXPECT_TRUE(item->EncodeFilterObjects[0]->filterEnabled);
    EXPECT_EQ(Properties::selectedFilterStream, 1);
    tempo.CanvasSwitch.setState(false);
    EXPECT_FALSE(item->EncodeFilterObjects[1]->filterEnabled);
}

TEST_F(SettingsSidebarTest, RemovingASectionTakesItOutAndRebuilds)
{
    struct Case {
        const char* tag;
        int row;
        const char* expectedRows; // tags after the removal
    };
    const Case cases[] = {
        { "V0", 5, "G,D,T,M,C,V0,A0,A1,A2,S0,S1,F0,F1" },
        { "a1", 8, "G,D,T,M,C,V0,V1,A0,A1,S0,S1,F0,F1" }, // lower case works too
        { "T", 2, "G,D,M,C,V0,V1,A0,A1,A2,S0,S1,F0,F1" },
        { "M", 3, "G,D,T,C,V0,V1,A0,A1,A2,S0,S1,F0,F1" },
        { "C", 4, "G,D,T,M,V0,V1,A0,A1,A2,S0,S1,F0,F1" },
        { "S0", 10, "G,D,T,M,C,V0,V1,A0,A1,A2,S0,F0,F1" },
        { "F0", 12, "G,D,T,M,C,V0,V1,A0,A1,A2,S0,S1,F0" },
        { "G", 0, "G,D,T,M,C,V0,V1,A0,A1,A2,S0,S1,F0,F1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const BatchItem item = richItem();
        item->EncodeTrimmingStart = QStringLiteral("00:00:10");
        item->EncodeTrimmingStop = QStringLiteral("00:00:20");
        select(item);
        FormWindow::instance<WindowVideoSettings>().show();
        EXPECT_TRUE(Functions::removeandupdateViewStacks(c.row, QString::fromLatin1(c.tag)));
        QStringList tags;
        for (Integer i = 0; i < stack().count(); ++i)
            tags << stack().item(i)->tag;
        EXPECT_EQ(tags.join(','), QLatin1String(c.expectedRows));
        EXPECT_FALSE(FormWindow::instance<WindowVideoSettings>().shown());
        if (QLatin1String(c.tag) == QLatin1String("T")) {
            EXPECT_FALSE(item->EncodeTrimming);
            EXPECT_EQ(item->EncodeTrimmingStart, "00:00:00");
            EXPECT_TRUE(item->EncodeTrimmingStop.isEmpty());
        }
        if (QLatin1String(c.tag) == QLatin1String("V0"))
            EXPECT_EQ(item->EncodeVideoStreamsObjects.at(0)->codec, "PRORES");
    }

    // A position outside the rows changes nothing and closes nothing.
    const BatchItem item = richItem();
    select(item);
    FormWindow::instance<WindowVideoSettings>().show();
    EXPECT_TRUE(Functions::removeandupdateViewStacks(stack().count(), QStringLiteral("V0")));
    EXPECT_TRUE(Functions::removeandupdateViewStacks(-1, QStringLiteral("V0")));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 2u);
    EXPECT_TRUE(FormWindow::instance<WindowVideoSettings>().shown());
}

TEST_F(SettingsSidebarTest, TheRemoveCrossOfARowRemovesItsSection)
{
    const BatchItem item = richItem();
    select(item);
    // The header rebuilds the sidebar under its own handler and must survive it.
    header(10).removeButton.press();
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 1u);
    EXPECT_EQ(item->EncodeSubtitleObjects[0]->Type, "Hard");
    EXPECT_EQ(stack().item(10)->title, "Subtitle 1 (Hard)");
}
