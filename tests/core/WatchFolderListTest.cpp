// The watch-folder list file: its exact text, reading it back, and the rule
// that keeps outputs out of watched folders.

#include "core/WatchFolderList.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(WatchFolderList, WritesTheListFileExactlyAndReadsItBack)
{
    const QString root = TestSupport::testFolder(QStringLiteral("watchlist"));
    const QString a = root + QStringLiteral("/In box");
    const QString b = root + QStringLiteral("/Audio");
    const QString gone = root + QStringLiteral("/Gone");
    QDir().mkpath(a);
    QDir().mkpath(b);
    const QList<WatchFolderList::Folder> folders { { a, QStringLiteral("MOV Container [.mov]"), true },
        { b, QStringLiteral("WMA2 [.wma]"), false } };
    const QString expected = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"><plist version=\"1.0\"><dict>\r"
        "<key>watchfolders 2</key><false/>\r"
        "<key>path0 ") + a + QStringLiteral("</key><false/>\r"
        "<key>preset0 MOV Container [.mov]</key><false/>\r"
        "<key>enabled0 1</key><false/>\r"
        "<key>path1 ") + b + QStringLiteral("</key><false/>\r"
        "<key>preset1 WMA2 [.wma]</key><false/>\r"
        "<key>enabled1 0</key><false/>\r"
        "</dict>\r</plist>\r\n");
    EXPECT_EQ(WatchFolderList::listText(folders), expected);

    const QList<WatchFolderList::Folder> back = WatchFolderList::parseListText(expected);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].path, a);
    EXPECT_EQ(back[0].preset, "MOV Container [.mov]");
    EXPECT_TRUE(back[0].enabled);
    EXPECT_EQ(back[1].preset, "WMA2 [.wma]");
    EXPECT_FALSE(back[1].enabled);

    // No folders: the count 0 and no folder lines.
    EXPECT_TRUE(WatchFolderList::listText({}).contains(QStringLiteral("<dict>\r<key>watchfolders 0</key><false/>\r</dict>")));
    EXPECT_TRUE(WatchFolderList::parseListText(WatchFolderList::listText({})).isEmpty());

    // The count decides; a folder that is gone is left out; keys are found
    // whatever their case; a missing or odd enabled value is "on".
    const QString odd = QStringLiteral("<key>WATCHFOLDERS 3</key><key>PATH0 ") + a
        + QStringLiteral("</key><key>preset0 X</key><key>path1 ") + gone + QStringLiteral("</key><key>path2 ") + b
        + QStringLiteral("</key><key>enabled2 00</key><key>path3 ") + a + QStringLiteral("</key>");
    const QList<WatchFolderList::Folder> read = WatchFolderList::parseListText(odd);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].path, a);
    EXPECT_EQ(read[0].preset, "X");
    EXPECT_TRUE(read[0].enabled);
    EXPECT_EQ(read[1].path, b);
    EXPECT_TRUE(read[1].enabled);

    // A folder whose name holds what ends a value comes back whole.
    const QString marked = root + QStringLiteral("/In </key> box <");
    QDir().mkpath(marked);
    const QList<WatchFolderList::Folder> kept = WatchFolderList::parseListText(
        WatchFolderList::listText({ { marked, QStringLiteral("A </key> B"), false } }));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].path, marked);
    EXPECT_EQ(kept[0].preset, "A </key> B");
    EXPECT_FALSE(kept[0].enabled);
}

TEST(WatchFolderList, NoPathInsideAWatchedFolderCountsAsOutside)
{
    WatchFolderList::setWatchedFolders({ QStringLiteral("/data/In"), QStringLiteral("/data/Other/") });
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        { "/data/In", true }, { "/data/In/", true }, { "/data/In/sub/deeper", true }, { "/data/In/../In/x", true },
        { "/data/Inbox", false }, { "/data", false }, { "/data/Other/x.mov", true }, { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WatchFolderList::insideWatchedFolder(QString::fromUtf8(c.path)), c.inside) << c.path;
    WatchFolderList::setWatchedFolders({});
    EXPECT_FALSE(WatchFolderList::insideWatchedFolder(QStringLiteral("/data/In")));
}
