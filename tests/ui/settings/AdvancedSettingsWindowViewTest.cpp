// The advanced settings window in Qt, in the light and the dark look: the
// category buttons down the left edge, the title, and every page in a scroll
// area as high as the form's container, with no caption cut. A picture of
// every page (the whole page, also where it scrolls) goes into the build
// folder.

#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/Properties.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/settings/SettingsViewFixture.h"
#include "ui/settings/SettingsWindowView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class AdvancedSettingsWindowViewTest : public SettingsViewFixture {
protected:
    static QImage grab(QWidget* widget)
    {
        QCoreApplication::processEvents();
        return widget->grab().toImage();
    }

    static void click(QWidget* widget)
    {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(
            QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }
};

} // namespace

TEST_P(AdvancedSettingsWindowViewTest, TheFrameHoldsTheCategoryButtonsTheTitleAndTheScrollArea)
{
    auto& form = FormWindow::instance<WindowAdvancedSettings>();
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSize(544, 600));
    const char* const tooltips[] { "Video Options", "Audio Options", "Color Settings",
        "Hardware Accelerated Encoding Options", "DASH Options", "Segment Options", "Bitstream Filters",
        "Decoding Options" };
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        auto* button = view->findChild<QWidget*>(QStringLiteral("LeftCanvasButton%1").arg(n));
        ASSERT_TRUE(button);
        EXPECT_EQ(QRect(button->mapTo(view, QPoint(0, 0)), button->size()), QRect(0, 30 + 56 * (n - 1), 50, 56));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tooltips[n - 1]));
    }
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("ContainerControladvanced1"));
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->geometry(), QRect(50, 18, 494, 580));
    // The page selector is never seen.
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("AdvancedPageSelector")));

    // A click on a category button shows its page, title and wash.
    auto* colour = view->findChild<QWidget*>(QStringLiteral("LeftCanvasButton3"));
    click(colour);
    EXPECT_EQ(form.AdvancedPageSelector.SelectedRowIndex(), 15);
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelTitle"))->text(), "Color Options");

    // The wash: a selected button and a hovered one look alike, and unlike a
    // button that is neither.
    form.active1 = false;
    auto* audio = view->findChild<QWidget*>(QStringLiteral("LeftCanvasButton2"));
    auto* video = view->findChild<QWidget*>(QStringLiteral("LeftCanvasButton1"));
    const QPoint corner(2, 2);
    const QColor plain = grab(video).pixelColor(corner);
    const QColor selected = grab(colour).pixelColor(corner);
    EXPECT_NE(plain, selected);
    form.LeftCanvasButton_MouseEnter(2);
    EXPECT_EQ(grab(audio).pixelColor(corner), selected);
    form.LeftCanvasButton_MouseExit(2);
    EXPECT_EQ(grab(audio).pixelColor(corner), plain);
    grab(view).save(QStringLiteral(KIVOSET_BINARY_DIR "/advanced-frame-%1.png").arg(look()));
}

// Every page, chosen by its selector row: the scroll area's content is the
// container at its height, shown from the top; every row's widget lies on
// the page and no caption is cut.
TEST_P(AdvancedSettingsWindowViewTest, EveryPageShowsWhollyInItsScrollArea)
{
    auto& form = FormWindow::instance<WindowAdvancedSettings>();
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("ContainerControladvanced1"));
    auto* pages = view->findChild<QStackedWidget*>(QStringLiteral("AdvancedPanel"));
    ASSERT_TRUE(scroll);
    ASSERT_TRUE(pages);
    for (int selectorRow = 0; selectorRow < WindowAdvancedSettings::kPageCount; ++selectorRow) {
        SCOPED_TRACE(selectorRow);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        form.AdvancedPageSelector.setSelectedRowIndex(selectorRow);
        QCoreApplication::processEvents();
        const PageTable* table = form.pageTable(form.currentPage());
        ASSERT_TRUE(table);
        EXPECT_EQ(pages->currentIndex(), table->page);
        EXPECT_EQ(pages->height(), table->height);
        EXPECT_EQ(pages->height(), form.ContainerControladvanced1.height);
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << "the page's top is in view";
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), table->height > 580);

        QWidget* page = pages->currentWidget();
        for (const PageRow& row : table->rows) {
            SCOPED_TRACE(row.name().toStdString());
            auto* widget = page->findChild<QWidget*>(row.name());
            ASSERT_TRUE(widget);
            // Switches for encoders this ffmpeg lacks (VideoToolbox,
            // CoreAudio) are hidden by their form; every other row shows.
            const Control* control = form.FormWindow::control(row.name());
            if (control && !control->visible()) {
                EXPECT_FALSE(widget->isVisible());
                continue;
            }
            EXPECT_TRUE(widget->isVisible());
            const QRect onPage(widget->mapTo(page, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(QRect(0, 0, scroll->viewport()->width(), page->height()).contains(onPage))
                << onPage.x() << "," << onPage.y() << " " << onPage.width() << "x" << onPage.height();
        }
        for (auto* label : page->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty())
                EXPECT_GE(label->width(), label->sizeHint().width()) << "cut: " << label->text().toStdString();
        }
        for (auto* check : page->findChildren<QCheckBox*>()) {
            if (check->isVisible())
                EXPECT_GE(check->width(), check->sizeHint().width()) << "cut: " << check->text().toStdString();
        }
        const QString name = QStringLiteral(KIVOSET_BINARY_DIR "/advanced-page%1-%2.png")
                                 .arg(table->page, 2, 10, QLatin1Char('0'))
                                 .arg(look());
        grab(page).save(name);
    }
    form.AdvancedPageSelector.setSelectedRowIndex(4);
    grab(view).save(QStringLiteral(KIVOSET_BINARY_DIR "/advanced-gop-window-%1.png").arg(look()));
}

INSTANTIATE_TEST_SUITE_P(Looks, AdvancedSettingsWindowViewTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
