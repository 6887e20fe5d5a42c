// The main menu bar's table: names, captions, the Linux keys, what each
// choice reaches and when items are enabled; the Open Recent list and its
// file.

#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowAbout.h"
#include "forms/tools/WindowLog.h"
#include "model/Properties.h"
#include "platform/RecentItems.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"
#include "tools/MainMenuBar.h"
#include "tools/OpenDocuments.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class MenuBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        RecentItems::keepIn({});
        RecentItems::clear();
    }
    void TearDown() override
    {
        MainMenuBar::setDispatcher(nullptr);
        RecentItems::keepIn({});
        RecentItems::clear();
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
    }
};

struct Row {
    const char* menu;
    const char* name;
    const char* caption;
    const char* keys; // on Linux
    bool visible;
};

// Every item in display order, separators as "-".
const Row kRows[] = {
    { "FileMenu", "AddItem", "Add File", "Ctrl+O", true },
    { "FileMenu", "FileQuit", "&Quit", "Ctrl+Q", true },
    { "FileMenu", "About", "About Kivoset", "", true },
    { "FileMenu", "UntitledSeparator1", "-", "", true },
    { "FileMenu", "CheckUpdate", "Check for Updates...", "", true },
    { "FileMenu", "UntitledSeparator", "-", "", true },
    { "FileMenu", "Preferences", "Preferences", "Ctrl+,", true },
    { "EditMenu", "EditClear", "&Delete", "", true },
    { "EditMenu", "EditSeparator2", "-", "", true },
    { "EditMenu", "EditRemoveAll", "Remove All", "Ctrl+Shift+A", true },
    { "SettingsMenu", "StartEncodingItem", "Start", "Ctrl+E", true },
    { "SettingsMenu", "StartEncodingSelectedItem", "Start Selected", "Ctrl+Shift+E", true },
    { "SettingsMenu", "StartEncodingSelectedEditItem", "Start and Edit Selected", "Ctrl+Alt+E", true },
    { "SettingsMenu", "UntitledItem1", "-", "", true },
    { "SettingsMenu", "SettingCopyItem", "Copy Settings", "Ctrl+C", true },
    { "SettingsMenu", "SettingPasteItem", "Paste Settings", "Ctrl+V", true },
    { "SettingsMenu", "SettingPasteAllItem", "Paste All", "Alt+A", true },
    { "ToolsMenu", "ToolsWatchFolder", "Watch Folder", "Ctrl+Shift+W", true },
    { "ToolsMenu", "ToolsDropletCreator", "Droplet Creator", "Ctrl+D", true },
    { "ToolsMenu", "ToolsShowLog", "Show Log Window", "", true },
    { "HelpMenu", "HelpTutorials", "Tutorials", "", true },
    { "HelpMenu", "HelpVisitOrvantiWebsite", "Visit Kivoset Website", "", true },
    { "HelpMenu", "HelpGuide", "User Guide", "", false },
};

// The items whose choice reaches one of the application's handlers.
const char* const kBound[] = { "AddItem", "About", "CheckUpdate", "Preferences", "EditRemoveAll", "StartEncodingItem",
    "StartEncodingSelectedItem", "StartEncodingSelectedEditItem", "SettingCopyItem", "SettingPasteItem",
    "SettingPasteAllItem", "ToolsWatchFolder", "ToolsDropletCreator", "ToolsShowLog", "HelpTutorials",
    "HelpVisitOrvantiWebsite" };

} // namespace

TEST_F(MenuBar, MenusItemsCaptionsAndLinuxKeysInOrder)
{
    const QList<MainMenuBar::Menu>& menus = MainMenuBar::menus();
    ASSERT_EQ(menus.size(), 5);
    QStringList titles;
    for (const MainMenuBar::Menu& m : menus)
        titles << m.title.Name + QLatin1Char('=') + m.title.Text;
    EXPECT_EQ(titles,
        QStringList({ "FileMenu=&File", "EditMenu=&Edit", "SettingsMenu=Settings", "ToolsMenu=Tools", "HelpMenu=Help" }));

    qsizetype index = 0;
    for (const MainMenuBar::Menu& m : menus) {
        for (const MainMenuBar::Item& item : m.items) {
            ASSERT_LT(index, qsizetype(std::size(kRows)));
            const Row& row = kRows[index++];
            SCOPED_TRACE(row.name);
            EXPECT_EQ(m.title.Name, QLatin1String(row.menu));
            EXPECT_EQ(item.Name, QLatin1String(row.name));
            EXPECT_EQ(item.Text, QLatin1String(row.caption));
            EXPECT_EQ(MainMenuBar::linuxShortcut(item), QLatin1String(row.keys));
            EXPECT_EQ(item.Visible, row.visible);
            EXPECT_EQ(item.Index, item.Name == QLatin1String("SettingCopyItem") ? 1 : 0);
        }
    }
    EXPECT_EQ(index, qsizetype(std::size(kRows)));

    // No two items share a key.
    QStringList keys;
    for (const Row& row : kRows) {
        if (*row.keys)
            keys << QLatin1String(row.keys);
    }
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 12);
}

TEST_F(MenuBar, EveryBoundItemReachesItsHandlerWithItsIndexAndNoOtherItemDoes)
{
    QList<std::pair<QString, int>> calls;
    MainMenuBar::setDispatcher([&](const QString& name, int index) {
        calls << std::pair { name, index };
        return true;
    });
    QStringList reached;
    for (const Row& row : kRows) {
        const QString name = QLatin1String(row.name);
        calls.clear();
        const bool handled = MainMenuBar::choose(name);
        if (!calls.isEmpty()) {
            EXPECT_EQ(calls.size(), 1);
            EXPECT_EQ(calls.first().first, name);
            EXPECT_EQ(calls.first().second, name == QLatin1String("SettingCopyItem") ? 1 : 0);
            EXPECT_TRUE(handled);
            reached << name;
        } else {
            EXPECT_FALSE(handled) << row.name;
        }
    }
    QStringList bound;
    for (const char* name : kBound)
        bound << QLatin1String(name);
    std::sort(bound.begin(), bound.end());
    std::sort(reached.begin(), reached.end());
    EXPECT_EQ(reached, bound);
    for (const char* name : { "FileMenu", "HelpMenu", "UntitledItem1", "Nothing" })
        EXPECT_FALSE(MainMenuBar::choose(QLatin1String(name))) << name;
}

TEST_F(MenuBar, TheApplicationsHandlersAnswerTheChoices)
{
    ScriptedDialogService dialogs;
    SystemActionsRecorder system;
    Properties::KivosetLog = QStringLiteral("Date : 1/2/26 10:00 --- Launched Kivoset\n");

    EXPECT_TRUE(MainMenuBar::choose(QStringLiteral("About")));
    EXPECT_TRUE(FormWindow::instance<WindowAbout>().shown());

    EXPECT_TRUE(MainMenuBar::choose(QStringLiteral("ToolsShowLog")));
    EXPECT_TRUE(FormWindow::instance<WindowLog>().shown());
    EXPECT_EQ(FormWindow::instance<WindowLog>().TextAreaLog.text(), Properties::KivosetLog);

    EXPECT_TRUE(MainMenuBar::choose(QStringLiteral("HelpVisitOrvantiWebsite")));
    EXPECT_TRUE(MainMenuBar::choose(QStringLiteral("HelpTutorials")));
    ASSERT_EQ(system.calls.size(), 2);
    EXPECT_TRUE(system.calls[0].startsWith(QStringLiteral("open https://")));
    EXPECT_TRUE(system.calls[1].endsWith(QStringLiteral("tutorials.html")));

    // The main window is hidden: the commands that need it do nothing.
    for (const char* name : { "AddItem", "Preferences", "StartEncodingItem", "ToolsWatchFolder" })
        EXPECT_FALSE(MainMenuBar::choose(QLatin1String(name))) << name;
    // An empty list: nothing to remove, nothing asked.
    EXPECT_FALSE(MainMenuBar::choose(QStringLiteral("EditRemoveAll")));
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(MenuBar, EnablingFollowsTheHandlersAndNotTheBatchState)
{
    auto check = [](const char* state) {
        SCOPED_TRACE(state);
        for (const Row& row : kRows) {
            const QString name = QLatin1String(row.name);
            // The user guide has no handler (and never shows).
            const bool isDelete = name == QLatin1String("EditClear");
            const bool isGuide = name == QLatin1String("HelpGuide");
            EXPECT_EQ(MainMenuBar::isEnabled(name, { false }), !isDelete && !isGuide) << row.name;
            EXPECT_EQ(MainMenuBar::isEnabled(name, { true }), !isGuide) << row.name;
        }
    };
    check("no items");
    Properties::batchList << std::make_shared<batchObject>() << std::make_shared<batchObject>();
    check("items");
    Properties::batchList.first()->setStatus(batchObject::kStatusEncoding);
    Properties::batchList.first()->setConverting(true);
    check("converting");
    EXPECT_FALSE(MainMenuBar::isEnabled(QStringLiteral("Nothing")));
}

TEST_F(MenuBar, OpenRecentKeepsItsListInItsFileAndRefusesAFileThatIsGone)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("recent"));
    const QString store = folder + QStringLiteral("/RecentItems.txt");
    RecentItems::keepIn(store);
    const QString a = folder + QStringLiteral("/a clip.mp4");
    const QString b = folder + QStringLiteral("/b.mov");
    RecentItems::addToRecentMenu(a);
    RecentItems::addToRecentMenu(b);
    RecentItems::addToRecentMenu(a);
    EXPECT_EQ(MainMenuBar::openRecentEntries(), QStringList({ a, b }));

    // A later start reads the list back.
    RecentItems::keepIn({});
    RecentItems::clear();
    RecentItems::keepIn(store);
    EXPECT_EQ(MainMenuBar::openRecentEntries(), QStringList({ a, b }));

    ScriptedDialogService dialogs;
    MainMenuBar::openRecent(b);
    EXPECT_EQ(dialogs.messages(), QStringList({ QStringLiteral("The file \"%1\" could not be found.").arg(b) }));
    EXPECT_TRUE(Properties::globalFolderItem.isEmpty());

    QFile file(a);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    MainMenuBar::openRecent(a);
    ASSERT_EQ(Properties::globalFolderItem.size(), 1);
    OpenDocuments::OpenDocumentTimer().setRunMode(TimerMode::Off);

    MainMenuBar::clearRecent();
    RecentItems::keepIn(store);
    EXPECT_TRUE(MainMenuBar::openRecentEntries().isEmpty());
}
