// The window catalogue's close lists: each closes its windows in its own
// order and leaves the windows of other lists alone.

#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/tools/WindowCatalogue.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "model/Properties.h"

#include <gtest/gtest.h>

namespace {

using WindowCatalogue::CloseList;

class WindowCatalogueTest : public ::testing::Test {
protected:
    void TearDown() override { FormWindow::destroyAllInstances(); }

    // Notes the class name of `window` each time it stops being shown.
    void watch(FormWindow& window)
    {
        window.addObserver([this, &window](FormWindowChange change) {
            if (change == FormWindowChange::Shown && !window.shown())
                closed << window.className();
        });
    }

    QStringList closed;
};

TEST_F(WindowCatalogueTest, ListsCloseInTheirOwnOrder)
{
    // The orders the program's closing relies on: the selected item's
    // windows whose closing still reads it go first, the audio and trimming
    // windows last.
    EXPECT_EQ(WindowCatalogue::closeOrder(CloseList::SettingsWindows),
        (QStringList { "WindowSettings", "WindowVideoSettings", "WindowAudioSettings", "WindowFilterSettings",
            "WindowAdvancedSettings" }));
    EXPECT_EQ(WindowCatalogue::closeOrder(CloseList::EditorWindows),
        (QStringList { "WindowCropping", "WindowColorAdjustments", "WindowOverlay", "WindowDelogo", "WindowPreview" }));
    EXPECT_EQ(WindowCatalogue::closeOrder(CloseList::ItemWindows),
        (QStringList { "WindowSettings", "WindowFilterSettings", "WindowPreview", "WindowVideoSettings",
            "WindowAdvancedSettings", "WindowCropping", "WindowColorAdjustments", "WindowOverlay", "WindowDelogo",
            "WindowAudioSettings", "WindowTrimmingNew" }));
    EXPECT_EQ(WindowCatalogue::closeOrder(CloseList::ItemEditors),
        (QStringList { "WindowCropping", "WindowOverlay", "WindowDelogo", "WindowColorAdjustments",
            "WindowFilterSettings" }));
}

TEST_F(WindowCatalogueTest, ShownListsCloseOnlyShownWindowsOfTheList)
{
    auto& filter = FormWindow::instance<WindowFilterSettings>();
    auto& settings = FormWindow::instance<WindowSettings>();
    auto& trimming = FormWindow::instance<WindowTrimmingNew>();
    auto& cropping = FormWindow::instance<WindowCropping>();
    for (FormWindow* window : std::initializer_list<FormWindow*> { &filter, &settings, &trimming, &cropping }) {
        window->show();
        watch(*window);
    }
    FormWindow::instance<WindowAudioSettings>(); // made, never shown

    WindowCatalogue::close(CloseList::SettingsWindows);
    EXPECT_EQ(closed, (QStringList { "WindowSettings", "WindowFilterSettings" }));
    EXPECT_TRUE(trimming.shown()); // not a settings window
    EXPECT_TRUE(cropping.shown());

    closed.clear();
    WindowCatalogue::close(CloseList::EditorWindows);
    EXPECT_EQ(closed, QStringList { "WindowCropping" });
    EXPECT_TRUE(trimming.shown());
}

TEST_F(WindowCatalogueTest, ItemWindowsCloseAudioAndTrimmingLastAndMakeNoWindow)
{
    auto& trimming = FormWindow::instance<WindowTrimmingNew>();
    auto& audio = FormWindow::instance<WindowAudioSettings>();
    auto& settings = FormWindow::instance<WindowSettings>();
    for (FormWindow* window : std::initializer_list<FormWindow*> { &trimming, &audio, &settings }) {
        window->show();
        watch(*window);
    }

    WindowCatalogue::close(CloseList::ItemWindows);
    EXPECT_EQ(closed, (QStringList { "WindowSettings", "WindowAudioSettings", "WindowTrimmingNew" }));
    // Windows never made are not made to be closed.
    EXPECT_FALSE(FormWindow::hasInstance<WindowFilterSettings>());
    EXPECT_FALSE(FormWindow::hasInstance<WindowCropping>());
}

} // namespace
