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
    // An empty zone file: six unused slots, every popup showing "Disabled".
    page.InsertDropZone(FileRef(writeZone(QStringLiteral("Empty.ffc"))));
    const dropContainer& empty = *page.itemForIndex(0);
    EXPECT_EQ(empty.Presets, QStringList(6, QStringLiteral("Disabled")));
    EXPECT_EQ(empty.popupRows, QStringList(6, QStringLiteral("Disabled")));
    EXPECT_FALSE(empty.AutoStart);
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
    EXPECT_EQ(dialogs.messages().first(), QStringLiteral("Do you want to remove the Drop Zone \"%1\" ?").arg(first));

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

TEST_F(DropZonePageTest, ThePointerPressesAndDragsDecideHowTilesLook)
{
    writeZone(QStringLiteral("Web.ffc"), "Preset1 MP4 Container [.mp4]\rAutoStart 0\r");
    DropZonePage& page = DropZonePage::shared();
    page.InitiateDropZone();
    ASSERT_EQ(page.numberOfItemsInSection(0), 2);
    dropContainer& zone = *page.itemForIndex(0);
    dropContainer& add = *page.itemForIndex(1);
    int told = 0;
    const int observer = page.addObserver([&](DropZonePage::Change change) {
        told += change.kind == DropZonePage::ChangeKind::TileChanged;
    });

    // Where a point of a tile lands: the remove button is 20 points square
    // at (12, 12); the sixth popup stands a point higher than the step.
    const struct {
        QPoint at;
        dropContainer::Control control;
        int slot;
    } places[] = {
        { { 12, 12 }, dropContainer::Control::RemoveButton, 0 },
        { { 31, 31 }, dropContainer::Control::RemoveButton, 0 },
        { { 32, 32 }, dropContainer::Control::None, 0 },
        { { 92, 43 }, dropContainer::Control::Popup, 1 },
        { { 287, 82 }, dropContainer::Control::Popup, 2 },
        { { 100, 182 }, dropContainer::Control::Popup, 5 },
        { { 100, 191 }, dropContainer::Control::None, 0 },
        { { 100, 211 }, dropContainer::Control::Popup, 6 },
        { { 20, 230 }, dropContainer::Control::CheckBox, 0 },
        { { 150, 275 }, dropContainer::Control::None, 0 },
        { { 300, 20 }, dropContainer::Control::None, 0 },
    };
    for (const auto& place : places) {
        int slot = 0;
        EXPECT_EQ(zone.controlAt(place.at, &slot), place.control) << place.at.x() << "," << place.at.y();
        EXPECT_EQ(slot, place.slot) << place.at.x() << "," << place.at.y();
    }
    EXPECT_EQ(add.controlAt({ 15, 15 }), dropContainer::Control::AddPage);

    // Hover: the cross at 40 % transparency while the pointer is over it,
    // opaque again when it moves off the button, off the tile or off the page.
    EXPECT_DOUBLE_EQ(zone.crossOpacity(), 1.0);
    page.pointerMoved(0, { 20, 20 });
    EXPECT_TRUE(zone.Canvas9Over);
    EXPECT_DOUBLE_EQ(zone.crossOpacity(), 0.6);
    EXPECT_EQ(told, 1);
    page.pointerMoved(0, { 22, 25 }); // still over it: nothing to redraw
    EXPECT_EQ(told, 1);
    page.pointerMoved(0, { 150, 150 });
    EXPECT_FALSE(zone.Canvas9Over);
    EXPECT_DOUBLE_EQ(zone.crossOpacity(), 1.0);
    EXPECT_EQ(told, 2);
    page.pointerMoved(0, { 13, 13 });
    page.pointerMoved(1, { 13, 13 }); // the add tile has no remove button
    EXPECT_FALSE(zone.Canvas9Over);
    EXPECT_FALSE(add.Canvas9Over);
    page.pointerMoved(0, { 13, 13 });
    page.pointerMoved(-1, {});
    EXPECT_FALSE(zone.Canvas9Over);

    // A zone's tile takes a drop that holds a file of a kind the program
    // imports, or a folder; the new-zone tile takes none.
    const QString folder = Paths::dropContainerFolder();
    const struct {
        int tile;
        QStringList files;
        bool taken;
    } drops[] = {
        { 0, { "/tmp/clip.mp4" }, true },
        { 0, { "/tmp/notes.txt" }, false },
        { 0, { "/tmp/notes", "/tmp/CLIP.MOV" }, true },
        { 0, { folder }, true },
        { 0, {}, false },
        { 1, { "/tmp/clip.mp4" }, false },
        { 2, { "/tmp/clip.mp4" }, false },
    };
    for (const auto& drop : drops) {
        QList<FileRef> files;
        for (const QString& path : drop.files)
            files << FileRef(path);
        EXPECT_EQ(page.acceptsDrop(drop.tile, files), drop.taken) << drop.tile << drop.files.join(u',').toStdString();
    }

    // A drag highlights only a tile that takes the drop; dropping or leaving
    // clears it.
    page.dragOver(0);
    EXPECT_TRUE(zone.dragHighlighted);
    page.dragOver(1);
    EXPECT_FALSE(zone.dragHighlighted);
    EXPECT_FALSE(add.dragHighlighted);
    page.dragOver(0);
    page.dragOver(-1);
    EXPECT_FALSE(zone.dragHighlighted);

    // Fades: 0.2 while another tile takes files, 1 again afterwards.
    zone.FadeOutPart();
    EXPECT_DOUBLE_EQ(zone.alphaValue, 0.2);
    zone.FadeInPart();
    EXPECT_DOUBLE_EQ(zone.alphaValue, 1.0);

    // Presses: a popup chooses at once; the checkbox flips when released on
    // it; the remove button and the add page act on a release anywhere.
    ScriptedDialogService dialogs;
    dropContainer::chooseMenuEntry = []() -> std::optional<QString> { return QStringLiteral("WAV [.wav]"); };
    EXPECT_TRUE(page.mouseDown(0, dropContainer::popupRect(2).center()));
    EXPECT_EQ(zone.Presets.at(1), "WAV [.wav]");
    page.mouseUp(0, dropContainer::popupRect(2).center());
    dropContainer::chooseMenuEntry = nullptr;
    EXPECT_FALSE(page.mouseDown(0, { 50, 150 })); // a label
    EXPECT_TRUE(page.mouseDown(0, { 20, 230 }));
    page.mouseUp(-1, {});
    EXPECT_FALSE(zone.AutoStart);
    EXPECT_TRUE(page.mouseDown(0, { 20, 230 }));
    page.mouseUp(0, { 30, 232 });
    EXPECT_TRUE(zone.AutoStart);
    QFile file(Paths::dropContainerFolder() + QStringLiteral("/Web.ffc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Preset1 MP4 Container [.mp4]\rPreset2 WAV [.wav]\rPreset3 Disabled\rPreset4 Disabled\r"
                              "Preset5 Disabled\rPreset6 Disabled\rAutoStart 1\r");
    file.close();

    int dialogsOpened = 0;
    DropZonePage::openNewZoneDialog = [&] { ++dialogsOpened; };
    EXPECT_TRUE(page.mouseDown(1, { 150, 140 }));
    EXPECT_EQ(dialogsOpened, 0);
    page.mouseUp(-1, { 900, 900 });
    EXPECT_EQ(dialogsOpened, 1);
    DropZonePage::openNewZoneDialog = nullptr;

    dialogs.answer(DialogButton::Cancel);
    EXPECT_TRUE(page.mouseDown(0, { 20, 20 }));
    page.mouseUp(1, { 40, 40 });
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.records().back().dialog.icon, DialogIcon::Question);
    EXPECT_EQ(dialogs.records().back().dialog.actionCaption, "Remove");
    EXPECT_EQ(page.numberOfItemsInSection(0), 2);
    // A zone whose file went behind the program's back stays, and says why.
    ASSERT_TRUE(QFile::remove(file.fileName()));
    dialogs.answer(DialogButton::Action);
    EXPECT_TRUE(page.mouseDown(0, { 20, 20 }));
    page.mouseUp(-1, {});
    EXPECT_EQ(page.numberOfItemsInSection(0), 2);
    EXPECT_TRUE(dialogs.messages().last().startsWith("The Drop Zone \"Web\" could not be removed."))
        << dialogs.messages().last().toStdString();
    // A release without a press does nothing.
    page.mouseUp(0, { 20, 20 });
    EXPECT_EQ(dialogs.messages().size(), 3);
    page.removeObserver(observer);
}

TEST_F(DropZonePageTest, TabWalksTheControlsOfEveryZoneInTheirOrder)
{
    writeZone(QStringLiteral("A.ffc"));
    writeZone(QStringLiteral("B.ffc"));
    DropZonePage& page = DropZonePage::shared();
    page.InitiateDropZone();
    for (int i = 0; i < page.numberOfItemsInSection(0); ++i)
        page.itemForIndex(i);
    const auto focus = [&] {
        QStringList where;
        for (int i = 0; i < page.numberOfItemsInSection(0); ++i) {
            int slot = 0;
            const dropContainer::Control control = dropContainer::tabStop(page.tileAt(i)->focusPosition, &slot);
            if (control == dropContainer::Control::CheckBox)
                where << QStringLiteral("%1:check").arg(i);
            else if (control == dropContainer::Control::Popup)
                where << QStringLiteral("%1:popup%2").arg(i).arg(slot);
        }
        return where.join(u' ');
    };
    // Forward: the four popups, the checkbox, the last two popups, then the
    // next zone; past the last zone the focus leaves the page (the new-zone
    // tile has nothing to focus).
    QStringList forward;
    while (page.moveFocus(true))
        forward << focus();
    EXPECT_EQ(forward,
        (QStringList { "0:popup1", "0:popup2", "0:popup3", "0:popup4", "0:check", "0:popup5", "0:popup6", "1:popup1",
            "1:popup2", "1:popup3", "1:popup4", "1:check", "1:popup5", "1:popup6" }));
    EXPECT_EQ(focus(), "");
    EXPECT_FALSE(page.activateFocus());
    // Back from outside starts at the last control.
    ASSERT_TRUE(page.moveFocus(false));
    EXPECT_EQ(focus(), "1:popup6");
    ASSERT_TRUE(page.moveFocus(false));
    ASSERT_TRUE(page.moveFocus(false));
    EXPECT_EQ(focus(), "1:check");
    // Space on the checkbox flips it and writes the zone; on a popup it opens
    // the preset choice for that slot.
    ASSERT_TRUE(page.activateFocus());
    EXPECT_TRUE(page.tileAt(1)->AutoStart);
    QFile file(Paths::dropContainerFolder() + QStringLiteral("/B.ffc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("AutoStart 1\r"));
    ASSERT_TRUE(page.moveFocus(false));
    dropContainer::chooseMenuEntry = []() -> std::optional<QString> { return QStringLiteral("FLAC [.flac]"); };
    ASSERT_TRUE(page.activateFocus());
    dropContainer::chooseMenuEntry = nullptr;
    EXPECT_EQ(page.tileAt(1)->Presets.at(3), "FLAC [.flac]");
    // A tile handing files on has no controls to focus; the page losing the
    // focus clears it.
    page.tileAt(0)->sending = true;
    page.clearFocus();
    ASSERT_TRUE(page.moveFocus(true));
    EXPECT_EQ(focus(), "1:popup1");
    page.clearFocus();
    EXPECT_EQ(focus(), "");
}

TEST_F(DropZonePageTest, TheTilesBehindARemovedOneMoveUpOnePlace)
{
    for (const char* name : { "A.ffc", "B.ffc", "C.ffc", "D.ffc" })
        writeZone(QString::fromLatin1(name));
    DropZonePage& page = DropZonePage::shared();
    page.InitiateDropZone();
    ASSERT_EQ(page.numberOfItemsInSection(0), 5);

    // Places: 15 points from the edges, 305 apart, as many to a row as fit.
    struct PlaceCase {
        int width;
        int index;
        QPoint place;
    };
    const PlaceCase places[] = {
        { 960, 0, { 15, 15 } },
        { 960, 2, { 625, 15 } },
        { 1244, 3, { 15, 320 } }, // a point short of four to a row
        { 1245, 3, { 930, 15 } }, // four just fit
        { 100, 2, { 15, 625 } }, // narrower than a tile: one to a row
    };
    for (const PlaceCase& c : places)
        EXPECT_EQ(DropZonePage::tilePlace(c.index, c.width), c.place) << c.width << " " << c.index;

    // Removing the second of five tiles three to a row: the three behind it
    // each take the place before theirs, the fourth from the next row up.
    ScriptedDialogService dialogs;
    dialogs.answer(DialogButton::Action);
    const dropContainer* third = page.tileAt(2);
    ASSERT_TRUE(page.RemoveDropZone(1));
    EXPECT_EQ(page.tileAt(1), third);
    const QList<DropZonePage::TileMove> expected {
        { 1, { 625, 15 }, { 320, 15 } },
        { 2, { 15, 320 }, { 625, 15 } },
        { 3, { 320, 320 }, { 15, 320 } },
    };
    EXPECT_EQ(page.closingUp(1, 960), expected);
    // Removing the last zone: only the new-zone tile moves.
    EXPECT_EQ(page.closingUp(3, 960).size(), 1);
    EXPECT_EQ(page.closingUp(4, 960), QList<DropZonePage::TileMove> {});
}
