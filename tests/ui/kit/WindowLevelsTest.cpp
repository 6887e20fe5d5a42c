// Windows that stay in front of the main window are made tool windows of the
// program; the others keep the kind their view gives them.

#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/tools/WindowAbout.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "model/Properties.h"
#include "ui/kit/WindowViews.h"
#include "ui/settings/SettingsWindowView.h"
#include "ui/tools/EditorWindowViews.h"
#include "ui/tools/WindowAboutView.h"
#include "ui/tools/WindowAddFFmpegView.h"
#include "ui/kit/ViewTestReset.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowLevelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        SettingsWindowView::registerViews();
        EditorWindowViews::registerViews();
        WindowAboutView::registerView();
        WindowAddFFmpegView::registerView();
        WindowViews::install();
    }
    void TearDown() override { ViewTestReset::dropWindowsAndViews(); }
};

} // namespace

TEST_F(WindowLevelsTest, FloatingWindowsAreToolWindowsAndTheOthersKeepTheirKind)
{
    struct Case {
        const char* name;
        std::function<FormWindow&()> window;
        Qt::WindowType kind;
    };
    const Case cases[] {
        { "advanced settings", [] () -> FormWindow& { return FormWindow::instance<WindowAdvancedSettings>(); }, Qt::Tool },
        { "trimming", [] () -> FormWindow& { return FormWindow::instance<WindowTrimmingNew>(); }, Qt::Tool },
        { "add ffmpeg", [] () -> FormWindow& { return FormWindow::instance<WindowAddFFmpeg>(); }, Qt::Tool },
        { "crop editor", [] () -> FormWindow& { return FormWindow::instance<WindowCropping>(); }, Qt::Window },
        { "about", [] () -> FormWindow& { return FormWindow::instance<WindowAbout>(); }, Qt::Dialog },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWindow& window = c.window();
        window.show();
        QWidget* view = WindowViews::viewOf(window);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->windowType(), c.kind);
        EXPECT_TRUE(view->isVisible());
        window.hide();
    }
}
