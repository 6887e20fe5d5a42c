// The toolbar in Qt: the 13 default items with their labels in order, their
// enabled states following the headless items, a click on a view switch
// reaching the headless switch, and a picture of the toolbar in light and
// dark palettes written to the build folder.

#include "ui/main/MainToolbarView.h"
#include "ui/main/MainWindow.h"

#include "core/MainWindowState.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MainToolbarViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        MainWindowState::shared() = MainWindowState();
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        FormWindow::destroyAllInstances();
        MainWindowState::shared() = MainWindowState();
        Properties::resetToProgramStart();
    }

    QList<QAction*> itemActions() const
    {
        QList<QAction*> actions;
        for (QAction* action : window->toolbar()->actions()) {
            if (!action->objectName().isEmpty() && !action->text().isEmpty())
                actions << action;
        }
        return actions;
    }
    QAction* action(const char* identifier) const
    {
        for (QAction* a : window->toolbar()->actions()) {
            if (a->objectName() == QLatin1String(identifier))
                return a;
        }
        return nullptr;
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainToolbarViewTest, TheToolbarHasTheThirteenDefaultItemsWithTheirLabels)
{
    QStringList labels;
    for (QAction* a : itemActions())
        labels << a->text();
    EXPECT_EQ(labels,
        QStringList({ "Add", "Remove", "Convert", "Tools", "Batch View", "Details View", "Display View",
            "Sheet Creator", "Analyser", "Metrics", "Droplets", "Watch Folder", "FFmpeg Manager" }));
    EXPECT_EQ(window->toolbar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(action("Add")->toolTip(), "Add File");
    EXPECT_FALSE(action("Add")->icon().isNull());
    EXPECT_FALSE(action("Remove")->isEnabled());
    EXPECT_TRUE(action("View")->isEnabled());

    // The headless toolbar decides; the actions follow.
    MainWindowForm& form = window->form();
    form.ToolbarFadeIn(0, true);
    EXPECT_TRUE(action("Remove")->isEnabled());
    EXPECT_TRUE(window->toolbar()->widgetForAction(action("Convert"))->isEnabled());
    form.ToolbarFadeIn(1, true);
    EXPECT_FALSE(action("Add")->isEnabled());
    EXPECT_FALSE(action("Convert")->isEnabled());
    EXPECT_TRUE(action("FFmpegManager")->isEnabled());
}

TEST_F(MainToolbarViewTest, ASegmentClickReachesTheSwitchAndThePicturesFollow)
{
    MainWindowForm& form = window->form();
    form.ToolbarFadeIn(0, true);
    // Without an ffmpeg program the click only opens the install page; the
    // clicked segment stays selected.
    auto* thin = window->toolbar()->findChild<QToolButton*>(QStringLiteral("BatchViewSegment1"));
    ASSERT_NE(thin, nullptr);
    thin->click();
    EXPECT_TRUE(FormWindow::instance<WindowIntroduction>().shown());
    EXPECT_EQ(Properties::ThickOrThin, 0);
    EXPECT_TRUE(thin->isChecked());

    // The preferences' selection shows on the switch without running it.
    form.SelectSegmentToolbarItem(QStringLiteral("Batch View"), 0);
    EXPECT_FALSE(thin->isChecked());

    auto* pause = window->toolbar()->findChild<QToolButton*>(QStringLiteral("ConvertSegment1"));
    ASSERT_NE(pause, nullptr);
    const QImage before = pause->icon().pixmap(18, 18).toImage();
    form.SetImageToolbarItem(QStringLiteral("Convert"), 1, QStringLiteral("TBplay16"));
    EXPECT_NE(pause->icon().pixmap(18, 18).toImage(), before);
}

TEST_F(MainToolbarViewTest, PicturesOfTheToolbarInLightAndDarkPalettes)
{
    const struct {
        const char* file;
        QColor window;
        QColor text;
    } looks[] = {
        { "toolbar-light.png", QColor(236, 236, 236), QColor(20, 20, 20) },
        { "toolbar-dark.png", QColor(45, 45, 48), QColor(235, 235, 235) },
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.file);
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, look.window);
        palette.setColor(QPalette::WindowText, look.text);
        palette.setColor(QPalette::ButtonText, look.text);
        palette.setColor(QPalette::Button, look.window);
        QToolBar copy;
        copy.setPalette(palette);
        MyNSToolbarMBS scratch; // a headless toolbar of its own for this palette
        MainToolbarView::build(&copy, scratch);
        for (Control* object : scratch.myItems())
            object->setEnabled(true);
        copy.resize(copy.sizeHint().width(), copy.sizeHint().height());
        copy.show();
        QApplication::processEvents();
        const QImage image = copy.grab().toImage();
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + QLatin1String(look.file));
        ASSERT_FALSE(image.isNull());
        // The pictures are drawn: some pixels carry the text colour.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                inked += qAbs(c.lightness() - look.window.lightness()) > 100;
            }
        }
        EXPECT_GT(inked, 200);
    }
}
