// Saving the selected item as a user preset through the save panel.

#include "forms/kit/FormWindow.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/UserPresetSaving.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class UserPresetSavingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        folder = TestSupport::testFolder(QStringLiteral("userpresets"));
        Paths::setApplicationDataFolderOverride(folder);
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
    }
    static batchObject& addItem()
    {
        auto item = std::make_shared<batchObject>();
        item->EncodeContainer = QStringLiteral("MKV");
        item->EncodePreset = QStringLiteral("MKV Container [.mkv]");
        item->EncodePresetName = QStringLiteral("MKV Container [.mkv]");
        item->EncodeFileExtension = QStringLiteral(".mkv");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        Properties::batchList.append(item);
        return *item;
    }
    QString folder;
};

} // namespace

TEST_F(UserPresetSavingTest, NoSelectionOpensNoPanelAndCancelChangesNothing)
{
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    Properties::selectedBatch = -1;
    UserPresetSaving::PushButton3_Pressed();
    EXPECT_TRUE(dialogs.records().empty());

    Properties::selectedBatch = 0;
    dialogs.answerFile(QString());
    UserPresetSaving::PushButton3_Pressed();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records().at(0).chooser.pinnedFolder, folder);
    EXPECT_EQ(item.EncodePresetName, "MKV Container [.mkv]");
}

TEST_F(UserPresetSavingTest, AColonStaysInTheItemsNameButNotInTheFileName)
{
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    Properties::selectedBatch = 0;
    // Whatever folder the panel was made to show, the preset goes into the
    // application-data folder.
    dialogs.answerFile(QStringLiteral("/somewhere/else/Web:HD.prf"));
    UserPresetSaving::PushButton3_Pressed();
    EXPECT_EQ(item.EncodePresetName, "Web:HD");
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/WebHD.prf")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/somewhere/else/Web:HD.prf")));
    EXPECT_FALSE(Properties::isSaving);

    // The reader takes the target back from the file.
    auto other = std::make_shared<batchObject>();
    other->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    other->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    Properties::batchList.append(other);
    Properties::selectedBatch = 1;
    EXPECT_TRUE(Functions::UserPresets_Load(QStringLiteral("WebHD"), 0));
    EXPECT_EQ(other->EncodeContainer, "MKV");
    EXPECT_EQ(other->EncodeFileExtension, ".mkv");
}

TEST_F(UserPresetSavingTest, ARefusedNameChangesNothing)
{
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    Properties::selectedBatch = 0;
    dialogs.answerFile(folder + QStringLiteral("/a..b.prf"));
    UserPresetSaving::PushButton3_Pressed();
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records().at(1).message,
        "A preset name cannot contain a slash (/), two dots (..) or control characters.");
    EXPECT_EQ(item.EncodePresetName, "MKV Container [.mkv]");
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}
