// What every settings window does as a window: a show brings it to the
// front also when it is open already, Escape closes it and gives the
// keyboard back to the batch list, and it opens beside the main window's
// right column or where the user last left it.

#include "forms/kit/FormWindow.h"
#include "forms/main/ContainerDetails.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsWindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
    }
    void TearDown() override { FormWindow::destroyAllInstances(); }

    struct Window {
        const char* name;
        std::function<SettingsWindow&()> get;
    };
    static std::vector<Window> windows()
    {
        return {
            { "item settings", []() -> SettingsWindow& { return FormWindow::instance<WindowSettings>(); } },
            { "video", []() -> SettingsWindow& { return FormWindow::instance<WindowVideoSettings>(); } },
            { "audio", []() -> SettingsWindow& { return FormWindow::instance<WindowAudioSettings>(); } },
            { "filter", []() -> SettingsWindow& { return FormWindow::instance<WindowFilterSettings>(); } },
            { "advanced", []() -> SettingsWindow& { return FormWindow::instance<WindowAdvancedSettings>(); } },
        };
    }
};

} // namespace

TEST_F(SettingsWindowFrameTest, EveryShowComesToTheFrontAndEscapeGivesTheKeyboardToTheList)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    for (const bool thin : { false, true }) {
        main.PagePanelThickAndThin.setPanelIndex(thin ? 1 : 0);
        for (const Window& w : windows()) {
            SCOPED_TRACE(std::string(w.name) + (thin ? ", thin rows" : ", thick rows"));
            SettingsWindow& window = w.get();
            std::vector<FormWindowChange> told;
            const int id = window.addObserver([&told](FormWindowChange c) { told.push_back(c); });
            window.show();
            window.show(); // Edit pressed again, a second filter added
            window.show();
            EXPECT_EQ(told,
                (std::vector<FormWindowChange> { FormWindowChange::Shown, FormWindowChange::Raised,
                    FormWindowChange::Raised }));
            window.removeObserver(id);

            int focusThick = 0;
            int focusThin = 0;
            const int a = main.NSTableViewThick.addObserver([&](ControlChange c) { focusThick += c == ControlChange::Focus; });
            const int b = main.NSTableViewThin.addObserver([&](ControlChange c) { focusThin += c == ControlChange::Focus; });
            window.Event_KeyUp(QChar(27));
            EXPECT_FALSE(window.shown());
            EXPECT_EQ(focusThick, thin ? 0 : 1);
            EXPECT_EQ(focusThin, thin ? 1 : 0);
            // Another key neither closes the window nor moves the keyboard.
            window.show();
            window.Event_KeyUp(QChar(u'a'));
            EXPECT_TRUE(window.shown());
            EXPECT_EQ(focusThick + focusThin, 1);
            window.hide();
            main.NSTableViewThick.removeObserver(a);
            main.NSTableViewThin.removeObserver(b);
        }
    }
}

TEST_F(SettingsWindowFrameTest, OpensBesideTheRightColumnOrWhereTheUserLeftIt)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    QPoint origin(100, 80);
    main.contentScreenOrigin = [&origin] { return origin; };
    main.Event_Resized(1350, 702);
    SettingsWindow& video = FormWindow::instance<WindowVideoSettings>();

    struct Case {
        const char* name;
        QPoint origin; // of the main window's content
        QSize size; // of the settings window
        QRect available; // of the screen
        QPoint expected;
    };
    // The column starts at 100 + 1350 - 280 = 1170; the window ends 12
    // before it and starts 12 below the toolbar.
    const Case cases[] = {
        { "beside the column", { 100, 80 }, { 540, 780 }, { 0, 0, 1920, 1080 }, { 618, 92 } },
        { "kept on a low screen", { 100, 80 }, { 540, 780 }, { 0, 0, 1920, 800 }, { 618, 20 } },
        { "never left of the screen", { -900, 30 }, { 540, 400 }, { 0, 0, 1920, 1080 }, { 0, 42 } },
        { "a window taller than the screen keeps its title in sight", { 0, 40 }, { 544, 1920 },
            { 0, 24, 1280, 696 }, { 514, 24 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        origin = c.origin;
        EXPECT_EQ(video.openingPlace(c.size, c.available), c.expected);
    }

    // Moved by the user, it opens there again, still on the screen.
    origin = { 100, 80 };
    video.rememberPlace(QPoint(40, 50));
    EXPECT_EQ(video.openingPlace(QSize(540, 780), QRect(0, 0, 1920, 1080)), QPoint(40, 50));
    video.rememberPlace(QPoint(1700, 50));
    EXPECT_EQ(video.openingPlace(QSize(540, 780), QRect(0, 0, 1920, 1080)), QPoint(1380, 50));
    // Each window remembers its own place.
    EXPECT_EQ(FormWindow::instance<WindowAudioSettings>().openingPlace(QSize(540, 615), QRect(0, 0, 1920, 1080)),
        QPoint(618, 92));
    main.contentScreenOrigin = nullptr;
}

// A change in a settings window shows on the item's row and in the details
// pane at once; a section removed from the sidebar leaves the row too.
TEST_F(SettingsWindowFrameTest, ChangesShowOnTheRowAndInTheDetailsAtOnce)
{
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/media/a.mp4"));
    item->VideoResolution = QStringLiteral("320x240");
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("H264");
    video->resolution = QStringLiteral("Original");
    item->EncodeVideoStreamsObjects.push_back(video);
    for (const char* type : { "Soft", "Hard" }) {
        auto subtitle = std::make_shared<SubtitleObject>();
        subtitle->Type = QLatin1String(type);
        item->EncodeSubtitleObjects.push_back(subtitle);
    }
    Properties::batchList << item;
    Properties::selectedBatch = 0;
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    ContainerDetails& details = FormWindow::instance<ContainerDetails>();
    main.populateBatchListbox();
    main.populateSettingsListbox();
    EXPECT_EQ(details.LabelExportVideoSize.text(), "320x240");
    int redrawn = 0;
    const int cells = main.addCellObserver([&redrawn](int) { ++redrawn; });

    // The video window: a custom size, typed in.
    auto& window = FormWindow::instance<WindowVideoSettings>();
    ASSERT_TRUE(Functions::Load_WindowVideoOptions(0, 0));
    window.VideoResolution.setRows({ "Original", "Custom", "640x360 (nHD)" });
    window.VideoResolution.setSelectedRowIndex(2);
    EXPECT_EQ(video->resolutionX, "640");
    EXPECT_EQ(details.LabelExportVideoSize.text(), "640x360");
    EXPECT_GE(redrawn, 1);
    redrawn = 0;
    window.VideoResolutionY.setText(QStringLiteral("352"));
    EXPECT_EQ(details.LabelExportVideoSize.text(), "640x352");
    EXPECT_GE(redrawn, 1);

    // The second subtitle removed from the sidebar: the row is drawn again.
    redrawn = 0;
    qsizetype row = -1;
    for (qsizetype i = 0; i < main.filterStackView.count(); ++i) {
        if (main.filterStackView.item(i)->tag == QLatin1String("S1"))
            row = i;
    }
    ASSERT_GE(row, 0);
    Functions::removeandupdateViewStacks(row, QStringLiteral("S1"));
    EXPECT_EQ(item->EncodeSubtitleObjects.size(), 1u);
    EXPECT_GE(redrawn, 1);
    main.removeCellObserver(cells);
}
