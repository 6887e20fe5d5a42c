// The main window's counter line, toolbar state and close request.

#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

#include <gtest/gtest.h>

namespace {

class MainWindowFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        main().quitProgram = [this](int code) { m_quitCodes << code; };
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }

    // `count` items; the first `queued` are queued, the first `converting`
    // are converting.
    static void makeItems(int count, int queued, int converting)
    {
        Properties::batchList.clear();
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<batchObject>();
            item->setStatus(i < queued ? batchObject::kStatusQueued : batchObject::kStatusIdle);
            item->setConverting(i < converting);
            Properties::batchList.append(item);
        }
    }

    QList<int> m_quitCodes;
};

} // namespace

TEST_F(MainWindowFormTest, CounterLineCountsItemsQueuedAndEncoding)
{
    struct Case {
        int count, queued, converting;
        const char* line;
    };
    const Case cases[] = {
        { 0, 0, 0, "No Files" }, { 1, 0, 0, "1 File     0 Queued" }, { 3, 0, 0, "3 Files     0 Queued" },
        { 12, 2, 1, "12 Files     2 Queued     1 Encoding" }, // the first item counts in both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        makeItems(c.count, c.queued, c.converting);
        main().updateStatusDisplay();
        EXPECT_EQ(main().filecountLabel.text(), QLatin1String(c.line));
    }
}

TEST_F(MainWindowFormTest, ToolbarFollowsTheBatchList)
{
    MainWindowForm& w = main();
    w.ToolbarFadeIn(1, false);
    EXPECT_FALSE(w.ToolbarItemEnabled.value(QStringLiteral("Convert")));
    EXPECT_FALSE(w.ToolbarItemEnabled.value(QStringLiteral("Remove")));
    EXPECT_TRUE(w.ToolbarItemEnabled.value(QStringLiteral("FFmpeg Manager")));
    EXPECT_TRUE(w.ToolbarItemEnabled.value(QStringLiteral("Add")));
    EXPECT_FALSE(w.SearchFieldEnabled);

    w.ToolbarFadeIn(1, true); // busy: nothing may be added either
    EXPECT_FALSE(w.ToolbarItemEnabled.value(QStringLiteral("Add")));
    w.ToolbarFadeIn(0, false);
    EXPECT_TRUE(w.ToolbarItemEnabled.value(QStringLiteral("Convert")));
    EXPECT_TRUE(w.SearchFieldEnabled);
    EXPECT_FALSE(w.ToolbarItemEnabled.value(QStringLiteral("Add")));
    w.ToolbarFadeIn(0, true);
    EXPECT_TRUE(w.ToolbarItemEnabled.value(QStringLiteral("Add")));
}

TEST_F(MainWindowFormTest, CloseIsRefusedWhileEncodingOrSaving)
{
    main().show();
    makeItems(2, 0, 1);
    EXPECT_TRUE(main().Event_CancelClose());
    makeItems(2, 2, 0);
    Properties::isSaving = true;
    EXPECT_TRUE(main().Event_CancelClose());
    EXPECT_TRUE(main().shown());
    EXPECT_TRUE(m_quitCodes.isEmpty());

    Properties::isSaving = false;
    main().Close();
    EXPECT_FALSE(main().shown());
    EXPECT_EQ(m_quitCodes, QList<int> { 0 });
}
