// The settings pages as tables: every window's tables pass the checks, the
// checks catch the faults they are for, and the rows that bind a field
// store into it and load from it without code of their own.

#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/settings/SettingsWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/FilterObject.h"
#include "model/Properties.h"

#include <gtest/gtest.h>

namespace {

// A window with one page of rows bound to filter fields, the way a filter
// page of the filter window is written.
constexpr const char16_t* kTurnRows[] { u"Do not apply", u"Rotate by 90 degrees clockwise" };
constexpr PageRow kFixtureRows[] {
    { .control = u"Convert_FilterRotateFlipHorizontal",
        .kind = RowKind::CheckBox,
        .caption = u"Flip Horizontal",
        .field = { Section::Filter, "RotateFlipHorizontal" } },
    { .control = u"Convert_FilterRotateTurn",
        .kind = RowKind::Popup,
        .caption = u"Turn",
        .field = { Section::Filter, "RotateTurn" },
        .rows = kTurnRows,
        .range = { .initial = 1 } },
    { .control = u"Convert_FilterRotateAngle",
        .kind = RowKind::Combo,
        .caption = u"Rotate Angle",
        .field = { Section::Filter, "RotateAngle" } },
    { .control = u"Convert_FilterBoxBlurLumaRadius",
        .kind = RowKind::Slider,
        .caption = u"Luma Radius",
        .field = { Section::Filter, "BoxBlurLumaRadius" },
        .range = { .maximum = 20, .initial = 2 } },
    { .control = u"Convert_FilterSetDAR",
        .kind = RowKind::Text,
        .caption = u"Aspect",
        .field = { Section::Filter, "SetDAR" } },
};
constexpr PageTable kFixturePages[] { { .title = u"Rotate", .page = 0, .height = 190, .rows = kFixtureRows } };

class FixtureWindow : public SettingsWindow {
public:
    FixtureWindow()
        : SettingsWindow(QStringLiteral("FixtureWindow"))
    {
        buildPages();
    }
    std::span<const PageTable> pageTables() const override { return kFixturePages; }
};

// Each fault the checks are for, once.
constexpr PageRow kFaultyRows[] {
    { .control = u"Convert_FilterRotateTurn", .kind = RowKind::Popup, .field = { Section::Filter, "RotateTurn" } },
    { .control = u"Convert_FilterRotateTurn", .kind = RowKind::Popup, .field = { Section::Filter, "RotateTurn" } },
    { .control = u"Convert_FilterRotateAngle", .kind = RowKind::Combo },
    { .control = u"Convert_FilterBoxBlurLumaRadius",
        .kind = RowKind::Slider,
        .field = { Section::Filter, "BoxBlurLumaRadiuss" } },
    { .control = u"Convert_FilterSetDAR", .kind = RowKind::Text, .handler = "Convert_FilterSetDAR_TextChanged" },
};
// The unknown field is spelt as a name known only at run time would be
// (PageFields would not compile it).
constexpr PageTable kFaultyPages[] { { .title = u"Faulty", .page = 0, .rows = kFaultyRows } };

class FaultyWindow : public SettingsWindow {
public:
    FaultyWindow()
        : SettingsWindow(QStringLiteral("FaultyWindow"))
    {
        buildPages();
    }
    std::span<const PageTable> pageTables() const override { return kFaultyPages; }
};

class PageTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        item = std::make_shared<batchObject>();
        for (int i = 0; i < 2; ++i)
            item->EncodeFilterObjects.push_back(std::make_shared<FilterObject>());
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        Properties::selectedFilterStream = 1;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }
    const FilterObject& edited() const { return *item->EncodeFilterObjects[1]; }

    BatchItem item;
};

} // namespace

TEST_F(PageTablesTest, EverySettingsWindowsTablesPassTheChecks)
{
    const std::vector<SettingsWindow*> windows { &FormWindow::instance<WindowSettings>(),
        &FormWindow::instance<WindowVideoSettings>(), &FormWindow::instance<WindowAudioSettings>(),
        &FormWindow::instance<WindowFilterSettings>(), &FormWindow::instance<WindowAdvancedSettings>() };
    for (SettingsWindow* window : windows) {
        SCOPED_TRACE(window->className().toStdString());
        EXPECT_EQ(PageTables::problems(*window, window->pageTables()), QStringList());
        EXPECT_FALSE(window->pageTables().empty());
        for (const PageTable& table : window->pageTables()) {
            EXPECT_TRUE(table.title) << "page " << table.page << " has no title to show";
            EXPECT_GT(table.height, 0) << "page " << table.page;
        }
    }
    // Making the windows wrote nothing into the selected item.
    EXPECT_EQ(edited().RotateTurn, 0);
}

TEST_F(PageTablesTest, TheChecksNameEachFault)
{
    FaultyWindow window;
    const QStringList found = PageTables::problems(window, window.pageTables());
    const QStringList expected {
        "FaultyWindow page 0 (Faulty): Convert_FilterRotateTurn: a second row of this name",
        "FaultyWindow page 0 (Faulty): Convert_FilterRotateAngle: bound to no field and no handler",
        "FaultyWindow page 0 (Faulty): Convert_FilterBoxBlurLumaRadius: edits an unknown field "
        "FilterObject.BoxBlurLumaRadiuss",
        "FaultyWindow page 0 (Faulty): Convert_FilterSetDAR: names the handler Convert_FilterSetDAR_TextChanged, "
        "which is not wired",
    };
    EXPECT_EQ(found, expected);

    FixtureWindow good;
    EXPECT_EQ(PageTables::problems(good, good.pageTables()), QStringList());
}

TEST_F(PageTablesTest, RowsMakeTheirControlsWithTheirDesignTimeValues)
{
    FixtureWindow window;
    auto* turn = window.control<PopupMenu>(QStringLiteral("Convert_FilterRotateTurn"));
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->rows(), QStringList({ "Do not apply", "Rotate by 90 degrees clockwise" }));
    EXPECT_EQ(turn->SelectedRowIndex(), 1);
    auto* radius = window.control<SliderHUD>(QStringLiteral("Convert_FilterBoxBlurLumaRadius"));
    ASSERT_TRUE(radius);
    EXPECT_EQ(radius->Maximum(), 20);
    EXPECT_EQ(radius->value(), 2);
    EXPECT_EQ(radius->DisplayDeler, 1);
    // Building the page wrote nothing into the filter being edited.
    EXPECT_EQ(edited().RotateTurn, 0);
    EXPECT_EQ(edited().BoxBlurLumaRadius, 0);
}

TEST_F(PageTablesTest, BoundRowsStoreIntoTheEditedElementUnlessDontChangeIsSet)
{
    FixtureWindow window;
    window.control<CheckBox>(QStringLiteral("Convert_FilterRotateFlipHorizontal"))->setValue(true);
    window.control<PopupMenu>(QStringLiteral("Convert_FilterRotateTurn"))->setSelectedRowIndex(0);
    window.control<ComboBox>(QStringLiteral("Convert_FilterRotateAngle"))->setText(QStringLiteral("12.9 degrees"));
    window.control<SliderHUD>(QStringLiteral("Convert_FilterBoxBlurLumaRadius"))->setValue(35);
    window.control<TextField>(QStringLiteral("Convert_FilterSetDAR"))->setText(QStringLiteral("16:9"));
    EXPECT_TRUE(edited().RotateFlipHorizontal);
    EXPECT_EQ(edited().RotateTurn, 0);
    EXPECT_EQ(edited().RotateAngle, 12) << "the leading number, cut toward zero";
    EXPECT_EQ(edited().BoxBlurLumaRadius, 20) << "the slider keeps to its range";
    EXPECT_EQ(edited().SetDAR, "16:9");
    EXPECT_FALSE(item->EncodeFilterObjects[0]->RotateFlipHorizontal) << "only the edited filter";

    {
        DontChangeGuard quiet;
        window.control<TextField>(QStringLiteral("Convert_FilterSetDAR"))->setText(QStringLiteral("4:3"));
    }
    EXPECT_EQ(edited().SetDAR, "16:9");

    // A filter the item lacks, or no item at all: nothing is written, nothing fails.
    Properties::selectedFilterStream = 7;
    window.control<TextField>(QStringLiteral("Convert_FilterSetDAR"))->setText(QStringLiteral("1:1"));
    Properties::selectedBatch = 3;
    window.control<TextField>(QStringLiteral("Convert_FilterSetDAR"))->setText(QStringLiteral("2:1"));
    EXPECT_EQ(edited().SetDAR, "16:9");
}

TEST_F(PageTablesTest, LoadingAPageFillsItsBoundRowsAndWritesNothing)
{
    FixtureWindow window;
    auto& filter = *item->EncodeFilterObjects[1];
    filter.RotateTurn = 1;
    filter.RotateAngle = -30;
    filter.BoxBlurLumaRadius = 7;
    filter.SetDAR = QStringLiteral("21:9");
    window.loadPage(window.pageTables().front());
    EXPECT_EQ(window.control<PopupMenu>(QStringLiteral("Convert_FilterRotateTurn"))->SelectedRowIndex(), 1);
    EXPECT_EQ(window.control<ComboBox>(QStringLiteral("Convert_FilterRotateAngle"))->text(), "-30");
    EXPECT_EQ(window.control<SliderHUD>(QStringLiteral("Convert_FilterBoxBlurLumaRadius"))->value(), 7);
    EXPECT_EQ(window.control<TextField>(QStringLiteral("Convert_FilterSetDAR"))->text(), "21:9");
    EXPECT_FALSE(Properties::dontChange);

    // Loading another filter into the page leaves the first as it was.
    Properties::selectedFilterStream = 0;
    window.loadPage(window.pageTables().front());
    EXPECT_EQ(filter.RotateAngle, -30);
    EXPECT_EQ(filter.SetDAR, "21:9");
    EXPECT_EQ(window.control<TextField>(QStringLiteral("Convert_FilterSetDAR"))->text(), "");
}
