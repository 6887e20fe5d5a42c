// A settings window resolves what it edits in one place: loading it or
// choosing another item or element gives a new target with a new
// generation, and work asked for under an older one keeps its item.

#include "forms/kit/FormWindow.h"
#include "forms/settings/FilterPageSteps.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/FilterObject.h"
#include "model/MetadataObject.h"
#include "model/Properties.h"

#include <gtest/gtest.h>

namespace {

class SettingsWindowTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        for (BatchItem* item : { &first, &second }) {
            *item = std::make_shared<batchObject>();
            for (int i = 0; i < 2; ++i)
                (*item)->EncodeFilterObjects.push_back(std::make_shared<FilterObject>());
            (*item)->EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
        }
        Properties::batchList = { first, second };
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static WindowFilterSettings& window() { return FormWindow::instance<WindowFilterSettings>(); }
    static bool padsAudio(const BatchItem& item, int filter)
    {
        return item->EncodeFilterObjects[std::size_t(filter)]->tPadAutoPadAudio;
    }
    static void select(int item, int filter)
    {
        Properties::selectedBatch = item;
        Properties::selectedFilterStream = filter;
    }

    BatchItem first;
    BatchItem second;
};

TEST_F(SettingsWindowTargetTest, LoadingOrChoosingGivesANewTargetAndStoresGoThere)
{
    const PageField field { Section::Filter, "tPadAutoPadAudio" };
    select(0, 1);
    ASSERT_TRUE(Functions::Load_WindowFilterOptions(0, 1));
    const SettingsWindow::Target asked = window().target();
    EXPECT_EQ(asked.item, first);
    EXPECT_EQ(asked.element(Section::Filter), 1);
    // Stores and reads leave the target as it is.
    EXPECT_TRUE(window().storeField(field, true));
    EXPECT_TRUE(window().fieldValue(field).toBool());
    EXPECT_EQ(window().target().generation, asked.generation);
    EXPECT_TRUE(padsAudio(first, 1));
    EXPECT_EQ(FilterPageSteps::editedFilter(), first->EncodeFilterObjects[1].get());

    // Another item and filter are chosen: a new generation, and the stores
    // go to the new choice; work asked for before still knows its item.
    select(1, 0);
    EXPECT_GT(window().target().generation, asked.generation);
    EXPECT_TRUE(window().storeField(field, true));
    EXPECT_TRUE(padsAudio(second, 0));
    EXPECT_FALSE(padsAudio(first, 0));
    EXPECT_EQ(asked.item, first);
    EXPECT_EQ(FilterPageSteps::editedFilter(), second->EncodeFilterObjects[0].get());

    // Loading again is a new target even for the same choice.
    const quint64 before = window().target().generation;
    ASSERT_TRUE(Functions::Load_WindowFilterOptions(1, 0));
    EXPECT_GT(window().target().generation, before);

    // An item that leaves the list is never the target again.
    Properties::batchList = { first };
    select(0, 0);
    EXPECT_EQ(window().target().item, first);
}

} // namespace
