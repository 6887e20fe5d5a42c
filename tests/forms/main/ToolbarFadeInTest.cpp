// The toolbar's released and restricted states, step by step.

#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

#include <gtest/gtest.h>

namespace {

class ToolbarFadeInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
    }
    void TearDown() override { FormWindow::destroyAllInstances(); }

    static MainWindowForm& w() { return FormWindow::instance<MainWindowForm>(); }

    // Every item and the two controls set to `enabled`.
    static void setAll(bool enabled)
    {
        for (auto it = w().ToolbarItemEnabled.begin(); it != w().ToolbarItemEnabled.end(); ++it)
            *it = enabled;
        w().PushButtonTBThickThin.setEnabled(enabled);
        w().SearchFieldEnabled = enabled;
    }
};

} // namespace

TEST_F(ToolbarFadeInTest, EachItemEndsAsTheTableSays)
{
    // Label, enabled when released, enabled when restricted.
    struct Row {
        const char* label;
        bool released, restricted;
    };
    const Row rows[] = {
        { "Remove", true, false },
        { "Convert", true, false },
        { "Tools", true, false },
        { "Batch View", true, false },
        { "Details View", true, false },
        { "Display View", true, true },
        { "Merge", true, false },
        { "Extract Subtitles", true, false },
        { "Images To Movie", true, false },
        { "Movie To Images", true, false },
        { "Analyser", true, true },
        { "Metrics", true, true },
        { "Droplets", true, true },
        { "Watch Folder", true, true },
        { "FFmpeg Manager", true, true },
    };
    for (Integer mode : { 0, 1, 2 }) {
        for (bool before : { false, true }) {
            SCOPED_TRACE(QStringLiteral("mode %1 from %2").arg(mode).arg(before).toStdString());
            setAll(before);
            w().DisableToolBarItem(QStringLiteral("Sheet Creator"), !before);
            w().ToolbarFadeIn(mode, false);
            for (const Row& row : rows) {
                SCOPED_TRACE(row.label);
                EXPECT_EQ(w().ToolbarItemEnabled.value(QLatin1String(row.label)), mode == 0 ? row.released : row.restricted);
            }
            EXPECT_TRUE(w().PushButtonTBThickThin.enabled());
            EXPECT_EQ(w().SearchFieldEnabled, mode == 0);
            // Never touched.
            EXPECT_EQ(w().ToolbarItemEnabled.value(QStringLiteral("Sheet Creator")), !before);
        }
    }
}

TEST_F(ToolbarFadeInTest, AddFollowsIncludeAdd)
{
    struct Case {
        const char* name;
        bool before;
        Integer mode;
        bool includeAdd;
        bool after;
    };
    const Case cases[] = {
        { "restricted with Add", true, 1, true, false },
        { "restricted without Add enables it", false, 1, false, true },
        { "released with Add", false, 0, true, true },
        { "released without Add leaves it disabled", false, 0, false, false },
        { "released without Add leaves it enabled", true, 0, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().DisableToolBarItem(QStringLiteral("Add"), c.before);
        w().ToolbarFadeIn(c.mode, c.includeAdd);
        EXPECT_EQ(w().ToolbarItemEnabled.value(QStringLiteral("Add")), c.after);
    }
    // A merge blocks Add; lifting it without Add keeps it blocked.
    w().ToolbarFadeIn(1, true);
    w().ToolbarFadeIn(0, false);
    EXPECT_FALSE(w().ToolbarItemEnabled.value(QStringLiteral("Add")));
}
