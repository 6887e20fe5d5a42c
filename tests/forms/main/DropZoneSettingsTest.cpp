// A drop zone's file: its exact seven lines, reading it back, the start
// switch, the preset choice; and the names the new-zone dialog refuses.

#include "forms/main/DropZonePage.h"
#include "forms/main/dropContainer.h"
#include "forms/tools/WindowAskDropZoneName.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class DropZoneSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("zonefiles")));
        DropZonePage::shared().reset();
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        DropZonePage::shared().reset();
        dropContainer::chooseMenuEntry = nullptr;
        Paths::setApplicationDataFolderOverride(QString());
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    ScriptedDialogService m_dialogs;
};

} // namespace

TEST_F(DropZoneSettings, TheZoneFileHoldsSevenLinesAndReadsBack)
{
    const QString path = Paths::dropContainerFolder() + QStringLiteral("/Music.ffc");
    dropContainer tile;
    tile.dropcontainerName = QStringLiteral("Music");
    tile.Presets[0] = QStringLiteral("MP4 Container [.mp4]");
    tile.Presets[1] = QStringLiteral("MOV Container [.mov]");
    tile.AutoStart = true;
    ASSERT_TRUE(tile.saveSettings());
    const QByteArray expected = "Preset1 MP4 Container [.mp4]\rPreset2 MOV Container [.mov]\rPreset3 Disabled\r"
                                "Preset4 Disabled\rPreset5 Disabled\rPreset6 Disabled\rAutoStart 1\r";
    EXPECT_EQ(read(path), expected);
    ASSERT_TRUE(tile.saveSettings());
    EXPECT_EQ(read(path), expected); // the same bytes again

    // The popups of a tile not yet loaded show their design rows; a load
    // puts every slot's preset in its popup.
    dropContainer back;
    EXPECT_EQ(back.popupRows, (QStringList { "Disabled", "Disable", "Disable", "Disable", "Disable", "Disable" }));
    ASSERT_TRUE(back.loadSettings(path));
    EXPECT_EQ(back.popupRows, back.Presets);
    EXPECT_EQ(back.Presets, tile.Presets);
    EXPECT_TRUE(back.AutoStart);
    EXPECT_TRUE(back.slotInUse(1));
    EXPECT_FALSE(back.slotInUse(2));

    // "AutoStart 0" unchecks a checked box; the keys a file lacks keep
    // their values.
    const auto rewrite = [&](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    rewrite("Preset2 WAV [.wav]\rAutoStart 0\r");
    ASSERT_TRUE(back.loadSettings(path));
    EXPECT_FALSE(back.AutoStart);
    EXPECT_EQ(back.Presets[1], "WAV [.wav]");
    EXPECT_EQ(back.Presets[0], "MP4 Container [.mp4]");
    // Lines in any order, any letter case, CR LF ends; a user preset named
    // like a key stays in its own slot; a bare key empties its slot; letters
    // outside ASCII come back unchanged.
    rewrite("autostart 1\r\npreset4 H264 High Profile [.mp4]\r\nPreset3 Preset1\r\nPreset5\r\n"
            "Preset6 Vidéo \xe6\x97\xa5\xe6\x9c\xac  \r\n");
    ASSERT_TRUE(back.loadSettings(path));
    EXPECT_TRUE(back.AutoStart);
    EXPECT_EQ(back.Presets, (QStringList { "MP4 Container [.mp4]", "WAV [.wav]", "Preset1",
                                "H264 High Profile [.mp4]", "", QString::fromUtf8("Vidéo 日本  ") }));
    // A bare key empties its slot; the popup keeps what it showed.
    EXPECT_EQ(back.popupRows.at(4), "Disabled");
    // An empty preset is not "Disabled": its slot takes part in a drop.
    EXPECT_TRUE(back.slotInUse(4));
    back.AutoStart = false;
    ASSERT_TRUE(back.saveSettings());
    dropContainer again;
    ASSERT_TRUE(again.loadSettings(path));
    EXPECT_EQ(again.Presets, back.Presets);
    EXPECT_EQ(read(path), back.settingsText().toUtf8());
    // A file gone behind the program's back changes nothing; the next save
    // writes it again.
    ASSERT_TRUE(QFile::remove(path));
    again.AutoStart = true;
    EXPECT_FALSE(again.loadSettings(path));
    EXPECT_EQ(again.Presets, back.Presets);
    EXPECT_TRUE(again.AutoStart);
    ASSERT_TRUE(again.saveSettings());
    EXPECT_TRUE(read(path).endsWith("AutoStart 1\r"));

    // A choice in the menu fills its slot and writes the file at once; a
    // dismissed menu changes nothing.
    dropContainer::chooseMenuEntry = []() -> std::optional<QString> { return QStringLiteral("FLAC [.flac]"); };
    ASSERT_TRUE(back.DropZoneselectPreset(3));
    EXPECT_EQ(back.popupRows.at(2), "FLAC [.flac]");
    EXPECT_TRUE(read(path).contains("Preset3 FLAC [.flac]\r"));
    dropContainer::chooseMenuEntry = []() -> std::optional<QString> { return std::nullopt; };
    EXPECT_FALSE(back.DropZoneselectPreset(1));
    EXPECT_EQ(back.Presets[0], "MP4 Container [.mp4]");
    back.setAutoStart(true);
    EXPECT_TRUE(read(path).endsWith("AutoStart 1\r"));
}

TEST_F(DropZoneSettings, TheNewZoneDialogTakesOnlyPlainNames)
{
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = { { "  Music ", true }, { "", false }, { "   ", false }, { "../x", false }, { "/", false },
        { "a/b", false }, { "tab\tname", false }, { "..", false }, { ".", false }, { "Film & Sound", true } };
    DropZonePage::shared().InitiateDropZone();
    for (const auto& c : cases) {
        WindowAskDropZoneName& dialog = FormWindow::instance<WindowAskDropZoneName>();
        dialog.Open();
        dialog.TextFieldName.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.PushButton1_Pressed(), c.accepted) << c.typed;
    }
    EXPECT_EQ(read(Paths::dropContainerFolder() + QStringLiteral("/Music.ffc")), QByteArray());
    EXPECT_FALSE(QFile::exists(Paths::applicationDataFolder() + QStringLiteral("/x.ffc")));
    // The tiles: the two new zones before the new-zone tile.
    DropZonePage& page = DropZonePage::shared();
    ASSERT_EQ(page.numberOfItemsInSection(0), 3);
    EXPECT_EQ(page.itemForIndex(0)->dropcontainerName, "Music");
    EXPECT_EQ(page.itemForIndex(1)->dropcontainerName, "Film & Sound");
    EXPECT_TRUE(page.itemForIndex(2)->showsNewZonePage);
    // A zone of that name exists already.
    WindowAskDropZoneName& dialog = FormWindow::instance<WindowAskDropZoneName>();
    dialog.TextFieldName.setText(QStringLiteral("Music"));
    EXPECT_FALSE(dialog.PushButton1_Pressed());
    EXPECT_EQ(m_dialogs.messages().last(), "Drop Zone \"Music\" already exists.\n\nUse another name.");
    EXPECT_EQ(page.numberOfItemsInSection(0), 3);
}
