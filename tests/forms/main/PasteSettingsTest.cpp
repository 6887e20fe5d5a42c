#include "forms/main/PasteSettings.h"
#include "model/Properties.h"

#include "support/ScriptedDialogService.h"
#include "support/TaggedItems.h"

#include <gtest/gtest.h>

namespace {

class PasteCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        for (const char* name : { "A", "B", "C" }) {
            const BatchItem item = TaggedItems::makeTaggedItem(QString::fromLatin1(name), { 1, 1, 0, 0, 0, 0 });
            item->EncodeContainer = QString::fromLatin1(name);
            item->sourcePath = FileRef(QStringLiteral("/media/") + QString::fromLatin1(name) + QStringLiteral(".mov"));
            Properties::batchList << item;
        }
        Properties::CopyPasteBuffer = -1;
        Properties::KivosetLog.clear();
    }
    void TearDown() override { Properties::resetToProgramStart(); }

    QString containers() const
    {
        QStringList list;
        for (const BatchItem& item : Properties::batchList)
            list << item->EncodeContainer;
        return list.join(QLatin1Char(','));
    }
};

TEST_F(PasteCommand, PastesOntoEveryTargetThatIsNotConverting)
{
    ScriptedDialogService dialogs;
    Properties::CopyPasteBuffer = 0;
    Properties::batchList[1]->setConverting(true);

    EXPECT_TRUE(PasteSettings::pasteOnto({ 0, 1, 2 }));

    EXPECT_EQ(containers(), QStringLiteral("A,B,A"));
    EXPECT_EQ(TaggedItems::mainTags(*Properties::batchList[2]), QStringLiteral("A0,A0"));
    EXPECT_EQ(TaggedItems::mainTags(*Properties::batchList[1]), QStringLiteral("B0,B0"));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("the file is converting : /media/B.mov")));
    EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("/media/C.mov")));
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(PasteCommand, DoesNothingWithoutUsableCopiedSettings)
{
    struct Case {
        const char* name;
        Integer copied;
        const char* message; // nullptr: silent
    };
    const Case cases[] = {
        { "nothing copied", -1, nullptr },
        { "copied item removed since", 3,
            "The copied settings are no longer available\n\nThe file they were copied from has been removed from the "
            "Batchlist. Please copy the settings again." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogs;
        Properties::CopyPasteBuffer = c.copied;
        EXPECT_FALSE(PasteSettings::pasteOnto({ 0, 1, 2 }));
        EXPECT_EQ(containers(), QStringLiteral("A,B,C"));
        EXPECT_EQ(dialogs.messages(), c.message ? QStringList { QString::fromLatin1(c.message) } : QStringList());
        // The buffer stays, so copying again is the only way on.
        EXPECT_EQ(Properties::CopyPasteBuffer, c.copied);
    }
}

} // namespace
