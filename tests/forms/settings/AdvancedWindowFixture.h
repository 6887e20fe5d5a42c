#pragma once

// The advanced window over one selected item that holds a general, an
// advanced and an output video settings object, from a program just started;
// the window and the item are gone again after the test.

#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

#include <gtest/gtest.h>

class AdvancedWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        item = std::make_shared<batchObject>();
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static WindowAdvancedSettings& window() { return FormWindow::instance<WindowAdvancedSettings>(); }
    // The window's control `name`, which must exist.
    template <class T> static T& control(const char* name)
    {
        T* found = window().control<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    AdvancedObject& advanced() const { return *item->EncodeAdvancedObject.front(); }
    GeneralObject& general() const { return *item->EncodeGeneralObject.front(); }
    VideoObject& stream() const { return *item->EncodeVideoStreamsObjects.front(); }

    BatchItem item;
};
