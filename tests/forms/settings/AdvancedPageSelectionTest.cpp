// The advanced window's page selection: the selector's row decides the
// container page, the title strip, the marked category button and the
// container's height; rows and pages are numbered differently.

#include "forms/kit/FormWindow.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

namespace {

class AdvancedPageSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
    }
    void TearDown() override { FormWindow::destroyAllInstances(); }

    static WindowAdvancedSettings& window() { return FormWindow::instance<WindowAdvancedSettings>(); }
};

struct Selection {
    int row;
    int page;
    const char* title;
    Integer button;
    qint64 height;
};

} // namespace

TEST_F(AdvancedPageSelectionTest, MakingTheWindowSelectsNoPage)
{
    WindowAdvancedSettings& advanced = window();
    // Its opening marks the video category, hovered and selected, and
    // gives the container its first height.
    EXPECT_EQ(advanced.activeButton, 1);
    EXPECT_TRUE(advanced.active1);
    EXPECT_EQ(advanced.ContainerControladvanced1.height, 580);
    EXPECT_FALSE(advanced.shown());
    EXPECT_EQ(advanced.AdvancedPageSelector.SelectedRowIndex(), 0);
    EXPECT_EQ(advanced.AdvancedPageSelector.rowCount(), 23);
    EXPECT_EQ(advanced.LabelTitle.text(), "Advanced Options");
    EXPECT_EQ(advanced.currentPage(), 0);
    EXPECT_EQ(advanced.width(), 544);
    EXPECT_EQ(advanced.height(), 600);
}

TEST_F(AdvancedPageSelectionTest, EachRowShowsItsPageTitleButtonAndHeight)
{
    const Selection cases[] {
        { 1, 5, "Generic Options", 1, 580 },
        { 3, 21, "MOV/MP4 Options", 1, 580 },
        { 4, 3, "GOP, Timestamp and TimeScale Options", 1, 620 },
        { 6, 1, "Quantizer Options", 1, 580 },
        { 8, 7, "X265 Options", 1, 1920 },
        // The row reads "Animated GIF Options"; the page's title is longer.
        { 12, 13, "Animated GIF/APNG Options", 1, 580 },
        { 13, 17, "Decoding Options", 8, 630 },
        { 14, 11, "Audio Options", 2, 855 },
        { 18, 15, "Hardware Accelerated De/Encoding", 4, 580 },
        { 20, 19, "AV1 Options", 1, 1130 },
        { 22, 22, "VVEnc Options", 1, 880 },
        // Back to a short page: the height of the page before does not stay.
        { 0, 0, "General Options", 1, 580 },
    };
    WindowAdvancedSettings& advanced = window();
    for (const Selection& c : cases) {
        SCOPED_TRACE(c.row);
        advanced.AdvancedPageSelector.setSelectedRowIndex(c.row);
        EXPECT_EQ(advanced.currentPage(), c.page);
        EXPECT_EQ(advanced.LabelTitle.text(), QString::fromUtf8(c.title));
        EXPECT_EQ(advanced.activeButton, c.button);
        EXPECT_EQ(advanced.ContainerControladvanced1.height, c.height);
        const PageTable* table = advanced.pageTable(advanced.currentPage());
        ASSERT_TRUE(table);
        EXPECT_EQ(QString::fromUtf16(table->title), QString::fromUtf8(c.title));
        EXPECT_EQ(table->height, c.height);
    }
    EXPECT_EQ(advanced.AdvancedPageSelector.text(), "General Options");
    advanced.AdvancedPageSelector.setSelectedRowIndex(12);
    EXPECT_EQ(advanced.AdvancedPageSelector.text(), "Animated GIF Options");
}

TEST_F(AdvancedPageSelectionTest, NoRowSelectedLeavesThePageAsItWas)
{
    WindowAdvancedSettings& advanced = window();
    advanced.AdvancedPageSelector.setSelectedRowIndex(8);
    advanced.AdvancedPageSelector.setSelectedRowIndex(-1);
    EXPECT_EQ(advanced.currentPage(), 7);
    EXPECT_EQ(advanced.LabelTitle.text(), "X265 Options");
    EXPECT_EQ(advanced.activeButton, 1);
    EXPECT_EQ(advanced.ContainerControladvanced1.height, 1920);
}

TEST_F(AdvancedPageSelectionTest, TheOptionsStandOnTheirOwnPages)
{
    struct Placement {
        const char16_t* control;
        int page;
    };
    const Placement cases[] {
        { u"Convert_AdvancedTrellis", 0 },
        { u"Convert_AdvancedILDCT", 0 },
        { u"Convert_AdvancedQcompress", 1 },
        { u"Convert_AdvancedLoop", 2 },
        { u"VideoGOPSize", 3 },
        { u"VideoMotionEstimation", 4 },
        { u"VideoBFrames", 5 },
        { u"VideoDirectPrediction", 6 },
        { u"VideoX265ME", 7 },
        { u"VideoHWVideoToolbox", 15 },
        { u"Convert_AdvancedQDiff", 1 },
        { u"VideoMBD", 5 },
        { u"Videox264ForceConstantFPS", 6 },
        { u"Convert_GIFLoops", 13 },
        { u"Convert_H264Bitstream", 18 },
        { u"Convert_AV1Preset", 19 },
        { u"Convert_WriteMoovAtom", 21 },
    };
    const WindowAdvancedSettings& advanced = window();
    for (const Placement& c : cases) {
        const QString name = QString::fromUtf16(c.control);
        SCOPED_TRACE(name.toStdString());
        int found = -1;
        for (const PageTable& table : advanced.pageTables()) {
            for (const PageRow& row : table.rows) {
                if (row.name() == name)
                    found = table.page;
            }
        }
        EXPECT_EQ(found, c.page);
    }
}

// The video category's menu lists the video pages in its own order; the
// other categories select their page on release.
TEST_F(AdvancedPageSelectionTest, CategoryButtonsAndTheVideoPageMenuSelectPages)
{
    ScriptedDialogService dialogs;
    WindowAdvancedSettings& advanced = window();
    const QStringList menu { "General Options", "Generic Options", "MPEG Options", "MOV/MP4 Options",
        "GOP, Timestamp and TimeScale Options", "Motion Estimation Options", "Quantizer Options", "X264 Options",
        "X265 Options", "WebM Options", "MPEGTS Options", "Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000",
        "AV1 Options", "Animated GIF Options", "WEBP Options" };
    const auto texts = [](const PopupMenuRequest& request) {
        QStringList entries;
        for (const PopupMenuEntry& entry : request.entries)
            entries << entry.text;
        return entries;
    };

    struct Choice {
        const char* text;
        int row;
    };
    const Choice choices[] { { "AV1 Options", 20 }, { "Animated GIF Options", 12 }, { "WEBP Options", 21 },
        { "Generic Options", 1 }, { "Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000", 11 } };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.text);
        dialogs.answerMenu({ QString::fromUtf8(choice.text) });
        EXPECT_FALSE(advanced.LeftCanvasButton_MouseDown(1, QPoint(100, 210)));
        EXPECT_EQ(advanced.AdvancedPageSelector.SelectedRowIndex(), choice.row);
        EXPECT_EQ(advanced.activeButton, 1);
    }
    ASSERT_FALSE(dialogs.records().empty());
    EXPECT_EQ(texts(dialogs.records().back().menu), menu);
    EXPECT_EQ(dialogs.records().back().menu.screenPosition, QPoint(100, 210));

    // Dismissed: nothing changes.
    dialogs.answerMenu({});
    EXPECT_FALSE(advanced.LeftCanvasButton_MouseDown(1));
    EXPECT_EQ(advanced.AdvancedPageSelector.SelectedRowIndex(), 11);

    // In test mode the menu ends with the VVenC page.
    Properties::TestMode = true;
    dialogs.answerMenu({ QStringLiteral("VVEnc Options") });
    advanced.LeftCanvasButton_MouseDown(1);
    EXPECT_EQ(texts(dialogs.records().back().menu), menu + QStringList { "VVEnc Options" });
    EXPECT_EQ(advanced.AdvancedPageSelector.SelectedRowIndex(), 22);

    // Buttons 2 to 8 take the press and act on the release.
    struct Release {
        int button;
        int row;
        const char* title;
    };
    const Release releases[] { { 2, 14, "Audio Options" }, { 3, 15, "Color Options" },
        { 4, 18, "Hardware Accelerated De/Encoding" }, { 5, 17, "DASH Options" }, { 6, 16, "Segment Options" },
        { 7, 19, "Bitstream Filters" }, { 8, 13, "Decoding Options" } };
    for (const Release& release : releases) {
        SCOPED_TRACE(release.button);
        const int before = advanced.AdvancedPageSelector.SelectedRowIndex();
        EXPECT_TRUE(advanced.LeftCanvasButton_MouseDown(release.button));
        EXPECT_EQ(advanced.AdvancedPageSelector.SelectedRowIndex(), before);
        advanced.LeftCanvasButton_MouseUp(release.button);
        EXPECT_EQ(advanced.AdvancedPageSelector.SelectedRowIndex(), release.row);
        EXPECT_EQ(advanced.activeButton, release.button);
        EXPECT_EQ(advanced.LabelTitle.text(), QString::fromUtf8(release.title));
    }
    EXPECT_EQ(WindowAdvancedSettings::categoryButtons()[3].tooltip,
        std::u16string_view(u"Hardware Accelerated Encoding Options"));
}

TEST_F(AdvancedPageSelectionTest, HoverAndSelectionWashTheCategoryButtons)
{
    WindowAdvancedSettings& advanced = window();
    int told = 0;
    advanced.buttonsChanged = [&told] { ++told; };
    const auto highlighted = [&advanced] {
        QList<int> buttons;
        for (int button = 1; button <= WindowAdvancedSettings::kButtonCount; ++button) {
            if (advanced.buttonHighlighted(button))
                buttons << button;
        }
        return buttons;
    };
    // Opened: the video button is both hovered and selected.
    EXPECT_EQ(highlighted(), QList<int> { 1 });
    // A page of another category before the pointer came: both show.
    advanced.LeftCanvasButton_MouseUp(3);
    EXPECT_EQ(highlighted(), (QList<int> { 1, 3 }));
    // Entering a neighbour clears every other hover flag, whatever the
    // order the exit and the enter come in.
    advanced.LeftCanvasButton_MouseEnter(5);
    advanced.LeftCanvasButton_MouseExit(4);
    EXPECT_EQ(highlighted(), (QList<int> { 3, 5 }));
    advanced.LeftCanvasButton_MouseExit(5);
    EXPECT_EQ(highlighted(), QList<int> { 3 });
    EXPECT_GE(told, 4);
    // No row selected: the buttons stay as they were.
    advanced.AdvancedPageSelector.setSelectedRowIndex(-1);
    EXPECT_EQ(highlighted(), QList<int> { 3 });
    advanced.activeButton = 9;
    EXPECT_TRUE(highlighted().isEmpty());
    advanced.buttonsChanged = nullptr;
}

TEST_F(AdvancedPageSelectionTest, ClosingHidesAndKeepsThePage)
{
    WindowAdvancedSettings& advanced = window();
    advanced.AdvancedPageSelector.setSelectedRowIndex(8);
    advanced.show();
    advanced.close();
    EXPECT_FALSE(advanced.shown());
    advanced.show();
    EXPECT_EQ(advanced.currentPage(), 7);
    EXPECT_EQ(advanced.ContainerControladvanced1.height, 1920);
    // Quitting is not held up.
    advanced.close(true);
    EXPECT_FALSE(advanced.shown());
}

// The VideoToolbox and CoreAudio switches show only with an ffmpeg that has
// those encoders (never on Linux); hidden, they still hold the item's values
// and loading the window leaves the item's keys as they were.
TEST_F(AdvancedPageSelectionTest, HardwareSwitchesShowOnlyWithTheirEncoders)
{
    auto item = std::make_shared<batchObject>();
    item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.front()->EncodeOption_HWVideoToolbox = true;
    item->EncodeAdvancedObject.front()->EncodeOption_HWCoreAudio = true;
    Properties::batchList.push_back(item);
    Properties::selectedBatch = 0;

    struct Case {
        const char* name;
        bool videoToolbox;
        bool coreAudio;
    };
    const Case cases[] = {
        { "neither (Linux)", false, false },
        { "VideoToolbox only", true, false },
        { "both", true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::hash264videotoolboxSupport = c.videoToolbox;
        Properties::hasAACAudioCoreSuppport = c.coreAudio;
        ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        ContainerControladvanced& switches = window().ContainerControladvanced1;
        EXPECT_EQ(switches.VideoHWVideoToolbox.visible(), c.videoToolbox);
        EXPECT_EQ(switches.VideoHWCoreAudio.visible(), c.coreAudio);
        EXPECT_TRUE(switches.VideoHWVideoToolbox.value());
        EXPECT_TRUE(item->EncodeAdvancedObject.front()->EncodeOption_HWVideoToolbox);
        EXPECT_TRUE(item->EncodeAdvancedObject.front()->EncodeOption_HWCoreAudio);
    }
    // A window made on a machine without them starts with them hidden.
    Properties::hash264videotoolboxSupport = false;
    Properties::hasAACAudioCoreSuppport = false;
    FormWindow::destroyAllInstances();
    EXPECT_FALSE(window().ContainerControladvanced1.VideoHWVideoToolbox.visible());
    EXPECT_FALSE(window().ContainerControladvanced1.VideoHWCoreAudio.visible());
}
