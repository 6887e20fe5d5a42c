#pragma once

// The tool windows' views in Qt, in the light look (parameter 0) or the dark
// one (1), from a program just started; the windows and their views are
// gone again after the test.

#include "forms/kit/Kleuren.h"
#include "model/Properties.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/ToolWindowViews.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

class ToolViewFixture : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Properties::AppearanceMode = GetParam();
        Kleuren::SetColors(GetParam() == 0, 0);
        ToolWindowViews::install();
        WindowViews::install();
    }
    void TearDown() override { ViewTestReset::dropWindowsAndViews(); }

    // The look's name, for the pictures' file names.
    QString look() const { return GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark"); }

    // The shown top-level view named `name` once pending events have run;
    // null when none is shown.
    static QWidget* shownView(const QString& name)
    {
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == name)
                return top;
        }
        return nullptr;
    }
};
