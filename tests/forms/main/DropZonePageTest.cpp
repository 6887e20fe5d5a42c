// The drop-zone page's tiles: one per zone file, the new-zone tile last,
// indexes that follow the list, and removal.

#include "forms/main/DropZonePage.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class DropZonePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("zones")));
        DropZonePage::shared().reset();
    }
    void TearDown() override
    {
        DropZonePage::shared().reset();
        Paths::setApplicationDataFolderOverride(QString());
    }
    static QString writeZone(const QString& fileName, const QByteArray& content = {})
    {
        const QString path = Paths::dropContainerFolder() + u'/' + fileName;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    static QStringList tileNames()
    {
        DropZonePage& page = DropZonePage::shared();
        QStringList names;
        for (int i = 0; i < page.numberOfItemsInSection(0); ++i)
            names << page.itemForIndex(i)->dropcontainerName;
        return names;
    }
};

} // namespace

TEST_F(DropZonePageTest, AnEmptyFolderGivesTheNewZoneTileAlone)
{
    DropZonePage& page = DropZonePage::shared();
    EXPECT_EQ(page.numberOfSections(), 1);
    EXPECT_EQ(page.numberOfItemsInSection(0), 0);
    EXPECT_FALSE(page.InitiateDropZone());
    ASSERT_EQ(page.numberOfItemsInSection(0), 1);
    EXPECT_TRUE(page.itemForIndex(0)->showsNewZonePage);
    EXPECT_EQ(page.itemForIndex(1), nullptr);
}

TEST_F(DropZonePageTest, ThreeZoneFilesGiveFourTilesAndRemovalRenumbers)
{
    writeZone(QStringLiteral("Web.ffc"),
        "Preset1 MP4 Container [.mp4]\rPreset2 WebM VP9\rPreset3 \rPreset4 \rPreset5 \rPreset6 \rAutoStart 1");
    writeZone(QStringLiteral("Audio.FFC"), "Preset1 MP3 [.mp3]\rAutoStart 0");
    writeZone(QStringLiteral("Phone.ffc"));
    writeZone(QStringLiteral("notes.txt"), "not a zone");

    DropZonePage& page = DropZonePage::shared();
    int reloads = 0;
    QList<int> removed;
    const int observer = page.addObserver([&](DropZonePage::Change change) {
        if (change.kind == DropZonePage::ChangeKind::Reload)
            ++reloads;
        else if (change.kind == DropZonePage::ChangeKind::Removed)
            removed << change.index;
    });
    page.InitiateDropZone();
    EXPECT_EQ(reloads, 1);

    // Section numbers play no part in the count.
    ASSERT_EQ(page.numberOfItemsInSection(0), 4);
    EXPECT_EQ(page.numberOfItemsInSection(7), 4);
    QStringList zones = tileNames().mid(0, 3);
    zones.sort();
    EXPECT_EQ(zones, (QStringList { "Audio", "Phone", "Web" }));
    EXPECT_EQ(tileNames().last(), "AddContainer");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(page.itemForIndex(i)->id, i);

    const int web = int(tileNames().indexOf(QStringLiteral("Web")));
    const dropContainer& webTile = *page.itemForIndex(web);
    EXPECT_EQ(webTile.Presets.at(0), "MP4 Container [.mp4]");
    EXPECT_EQ(webTile.Presets.at(1), "WebM VP9");
    EXPECT_TRUE(webTile.AutoStart);

    // Cancel keeps the zone; Remove deletes its file and tile, and the tiles
    // after it take their new indexes.
    ScriptedDialogService dialogs;
    dialogs.answer(DialogButton::Cancel);
    EXPECT_FALSE(page.RemoveDropZone(0));
    EXPECT_EQ(page.numberOfItemsInSection(0), 4);
    const QString first = tileNames().at(0);
    EXPECT_EQ(dialogs.messages().first(), QStringLiteral("Do you want to remove the Drop Zone %1 ?").arg(first));

    dialogs.answer(DialogButton::Action);
    EXPECT_TRUE(page.RemoveDropZone(0));
    EXPECT_EQ(removed, QList<int> { 0 });
    EXPECT_FALSE(QFile::exists(Paths::dropContainerFolder() + u'/' + first + QStringLiteral(".ffc"))
        || QFile::exists(Paths::dropContainerFolder() + u'/' + first + QStringLiteral(".FFC")));
    ASSERT_EQ(page.numberOfItemsInSection(0), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page.Collectionitems.at(i)->tile->id, i) << "tile " << i;
    EXPECT_TRUE(page.Collectionitems.last()->tile->showsNewZonePage);

    // The new-zone tile stays, and a new zone goes just before it.
    EXPECT_FALSE(page.RemoveDropZone(2));
    page.InsertDropZone(FileRef(writeZone(QStringLiteral("New.ffc"))));
    EXPECT_EQ(tileNames().at(2), "New");
    EXPECT_EQ(tileNames().last(), "AddContainer");
    EXPECT_EQ(reloads, 2);
    page.removeObserver(observer);
}

TEST_F(DropZonePageTest, TheRightColumnAfterASwitchToTheZones)
{
    Properties::resetToProgramStart();
    FormWindow::destroyAllInstances();
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.PagePanelRight.setPanelIndex(1);
    DropZonePage::SwitchViewToZone(main);
    EXPECT_EQ(main.PagePanelRight.panelIndex(), 0);
    FormWindow::destroyAllInstances();
}
