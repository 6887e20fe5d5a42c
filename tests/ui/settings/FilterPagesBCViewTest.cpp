// The filter window's pages from the colour curves to the audio merge, and
// the metadata page, in Qt: every row has its widget, shown exactly when its
// control is and lying inside the window at the page's size, in the light
// and the dark look. A picture of each page goes into the build folder.

#include "ui/settings/SettingsWindowView.h"

#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/Properties.h"
#include "ui/main/WindowViews.h"

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FilterPagesBCView : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::AppearanceMode = GetParam();
        SettingsWindowView::registerViews();
        WindowViews::install();
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        FormWindow::setViewMaker({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Properties::resetToProgramStart();
    }

    QString look() const { return GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark"); }
};

} // namespace

TEST_P(FilterPagesBCView, EveryRowOfThePagesLiesInsideTheWindow)
{
    auto& form = FormWindow::instance<WindowFilterSettings>();
    for (const PageTable& table : form.pageTables()) {
        if (table.page < 34 || table.page > WindowFilterSettings::kAudioMergePage
            || table.page == WindowFilterSettings::kDelogoPage || table.rows.empty())
            continue;
        SCOPED_TRACE(QString::fromUtf16(table.title).toStdString());
        // As the page choice opens it: page, title and size, then shown.
        form.hide();
        form.PagePanel1.setPanelIndex(table.page);
        form.setTitle(QString::fromUtf16(table.title));
        form.ResizeWindow(table.width, table.height);
        form.show();
        QWidget* view = WindowViews::viewOf(form);
        ASSERT_TRUE(view);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->size(), QSize(table.width, table.height));
        for (const PageRow& row : table.rows) {
            SCOPED_TRACE(row.name().toStdString());
            const Control* control = form.FormWindow::control(row.name());
            ASSERT_TRUE(control);
            auto* widget = view->findChild<QWidget*>(row.name());
            ASSERT_TRUE(widget) << "no widget for the row";
            EXPECT_EQ(widget->isVisible(), control->visible());
            if (!control->visible())
                continue;
            const QRect inWindow(widget->mapTo(view, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(view->rect().contains(inWindow))
                << "at " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x" << inWindow.height()
                << " in " << view->width() << "x" << view->height();
        }
        QString name = QString::fromUtf16(table.title).toLower();
        name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        view->grab().toImage().save(
            QStringLiteral(KIVOSET_BINARY_DIR "/filter-page-%1-%2-%3.png").arg(table.page).arg(name, look()));
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, FilterPagesBCView, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
