#pragma once

// The settings windows' views in Qt, in the light look (parameter 0) or the
// dark one (1), from a program just started; the windows and their views
// are gone again after the test.

#include "forms/kit/FormWindow.h"
#include "model/Properties.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/settings/SettingsWindowView.h"

#include <gtest/gtest.h>

class SettingsViewFixture : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::AppearanceMode = GetParam();
        SettingsWindowView::registerViews();
        WindowViews::install();
    }
    void TearDown() override { ViewTestReset::dropWindowsAndViews(); }

    // The look's name, for the pictures' file names.
    QString look() const { return GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark"); }
};
