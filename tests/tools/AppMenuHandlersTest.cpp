// The table of the application's menu handlers: sixteen items, each bound to
// exactly its command; items without an entry do nothing.

#include "forms/kit/FormWindow.h"
#include "forms/tools/WindowAbout.h"
#include "model/Properties.h"
#include "tools/AppCommands.h"
#include "tools/AppMenuHandlers.h"

#include <gtest/gtest.h>

TEST(AppMenuHandlersTest, EachItemCallsExactlyItsHandlerInRegistrationOrder)
{
    using namespace AppCommands;
    struct Expected {
        const char* itemName;
        const char* caption;
        bool (*handler)();
    };
    // SettingCopyItem is the one handler that takes the item's index.
    const Expected expected[] = {
        { "About", "About Kivoset", &About_Action },
        { "AddItem", "Add File", &AddItem_Action },
        { "CheckUpdate", "Check for Updates...", &CheckUpdate_Action },
        { "EditRemoveAll", "Remove All", &EditRemoveAll_Action },
        { "HelpTutorials", "Tutorials", &HelpTutorials_Action },
        { "HelpVisitOrvantiWebsite", "Visit Kivoset Website", &HelpVisitOrvantiWebsite_Action },
        { "Preferences", "Preferences", &Preferences_Action },
        { "SettingCopyItem", "Copy Settings", nullptr },
        { "SettingPasteAllItem", "Paste All", &SettingPasteAllItem_Action },
        { "SettingPasteItem", "Paste Settings", &SettingPasteItem_Action },
        { "StartEncodingItem", "Start", &StartEncodingItem_Action },
        { "StartEncodingSelectedEditItem", "Start and Edit Selected", &StartEncodingSelectedEditItem_Action },
        { "StartEncodingSelectedItem", "Start Selected", &StartEncodingSelectedItem_Action },
        { "ToolsDropletCreator", "Droplet Creator", &ToolsDropletCreator_Action },
        { "ToolsShowLog", "Show Log Window", &ToolsShowLog_Action },
        { "ToolsWatchFolder", "Watch Folder", &ToolsWatchFolder_Action },
    };
    const auto& table = AppMenuHandlers::table();
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].itemName);
        EXPECT_STREQ(table[i].itemName, expected[i].itemName);
        EXPECT_STREQ(table[i].caption, expected[i].caption);
        if (expected[i].handler) {
            EXPECT_TRUE(table[i].handler == expected[i].handler);
            EXPECT_TRUE(table[i].indexedHandler == nullptr);
        } else {
            EXPECT_TRUE(table[i].handler == nullptr);
            EXPECT_TRUE(table[i].indexedHandler == &SettingCopyItem_Action);
        }
        EXPECT_EQ(AppMenuHandlers::find(QLatin1String(expected[i].itemName)), &table[i]);
    }
}

TEST(AppMenuHandlersTest, ItemsWithoutAnEntryAreNotHandled)
{
    Properties::resetToProgramStart();
    FormWindow::destroyAllInstances();
    for (const char* name : { "FileQuit", "EditClear", "HelpGuide", "FileMenu", "about", "" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AppMenuHandlers::find(QLatin1String(name)), nullptr);
        EXPECT_FALSE(AppMenuHandlers::dispatch(QLatin1String(name)));
    }
    EXPECT_FALSE(FormWindow::hasInstance<WindowAbout>());

    EXPECT_TRUE(AppMenuHandlers::dispatch(QStringLiteral("About")));
    EXPECT_TRUE(FormWindow::instance<WindowAbout>().shown());
    // Copy Settings with nothing selected declines, whatever the index.
    EXPECT_FALSE(AppMenuHandlers::dispatch(QStringLiteral("SettingCopyItem"), 3));
    FormWindow::destroyAllInstances();
}
