// The user-preset save panel keeps to the application-data folder.

#include "forms/kit/SavePanel.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(SavePanelTest, EveryOtherFolderLeadsBackToTheApplicationDataFolder)
{
    const QString data = QStringLiteral("/home/user/.local/share/Kivoset");
    struct Case {
        const char* name;
        QString path;
        QString back;
    };
    const Case cases[] = {
        { "the folder itself", data, QString() },
        { "letter case ignored", QStringLiteral("/home/user/.local/share/KIVOSET"), QString() },
        { "a trailing slash", data + u'/', QString() },
        { "the desktop", QStringLiteral("/home/user/Desktop"), data },
        { "a folder inside it", data + QStringLiteral("/DropContainer"), data },
        { "its parent", QStringLiteral("/home/user/.local/share"), data },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SavePanel::directoryDidChange(c.path, data), c.back);
    }
}

TEST(SavePanelTest, TheUserPresetPanel)
{
    Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("panel")));
    const FileChooserRequest r = SavePanel::userPresetRequest();
    EXPECT_EQ(r.kind, FileChooserKind::SaveFile);
    EXPECT_EQ(r.extensions, QStringList { "prf" });
    EXPECT_EQ(r.nameFieldLabel, "User Preset Name");
    EXPECT_EQ(r.prompt, "Save");
    EXPECT_EQ(r.title, "Saving User Preset");
    EXPECT_EQ(r.message, "Choose a User preset name");
    EXPECT_EQ(r.proposedName, "userpresetname");
    EXPECT_EQ(r.initialFolder, Paths::applicationDataFolder());
    EXPECT_EQ(r.pinnedFolder, Paths::applicationDataFolder());
    Paths::setApplicationDataFolderOverride(QString());
}
