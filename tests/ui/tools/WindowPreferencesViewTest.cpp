// The preferences window in Qt: every row of its three pages is a widget
// inside the window, the sidebar switches pages, and choosing "Dark" repaints
// the main window, a settings window and the preferences window themselves at
// once. Pictures of each page, in both looks, go into the build folder.

#include "ui/tools/WindowPreferencesView.h"

#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowSettings.h"
#include "forms/tools/WindowPreferences.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/main/MainWindow.h"
#include "ui/settings/SettingsWindowView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

void save(QWidget* view, const QString& name)
{
    QApplication::processEvents();
    view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
}

class WindowPreferencesViewTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Preferences::shared() = Preferences();
        m_folder = TestSupport::testFolder(QStringLiteral("prefsview"));
        Paths::setApplicationDataFolderOverride(m_folder);
        Properties::AppearanceMode = GetParam();
        AppearancePalette::apply(GetParam() == 0);
        WindowPreferencesView::registerView();
        SettingsWindowView::registerViews();
        WindowViews::install();
        FormWindow::instance<MainWindowForm>().quitProgram = [](int) {};
    }
    void TearDown() override
    {
        ViewTestReset::dropWindowsAndViews();
        Paths::setApplicationDataFolderOverride(QString());
        Preferences::shared() = Preferences();
        Kleuren::resetToStartValues();
        AppearancePalette::apply(true);
    }
    QString look() const { return GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark"); }

    QString m_folder;
};

} // namespace

TEST_P(WindowPreferencesViewTest, EveryRowShowsInsideTheWindowOnItsPage)
{
    for (const char* name : { "Alpha.prf", "Beta preset.prf" }) {
        QFile file(m_folder + u'/' + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
    }
    WindowPreferences& form = FormWindow::instance<WindowPreferences>();
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSize(WindowPreferences::kWidth, WindowPreferences::kHeight));
    EXPECT_EQ(AppearancePalette::isDark(view->palette()), GetParam() != 0);

    const char* pictures[] { "general", "converting", "presets" };
    for (const PageTable& table : form.pageTables()) {
        SCOPED_TRACE(QString::fromUtf16(table.title).toStdString());
        // The sidebar's entry, pressed and let go, shows the page.
        QWidget* entry = view->findChild<QWidget*>(form.entry(table.page).name());
        ASSERT_TRUE(entry);
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(20, 20));
        ASSERT_EQ(form.PagePanel1.panelIndex(), table.page);
        QApplication::processEvents();
        for (const PageRow& row : table.rows) {
            SCOPED_TRACE(row.name().toStdString());
            QWidget* widget = view->findChild<QWidget*>(row.name());
            ASSERT_TRUE(widget) << "no widget for the row";
            EXPECT_TRUE(widget->isVisible());
            const QRect inWindow(widget->mapTo(view, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(view->rect().contains(inWindow))
                << "at " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x"
                << inWindow.height();
        }
        save(view, QStringLiteral("preferences-%1-%2.png").arg(QLatin1String(pictures[table.page]), look()));
    }
    // The preset list shows the names only, the one the user picked selected.
    auto* list = view->findChild<QTreeWidget*>(QStringLiteral("UserPresetList"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_TRUE(list->isColumnHidden(1));
    EXPECT_EQ(list->headerItem()->text(0), "User Preset");
}

TEST_P(WindowPreferencesViewTest, ChoosingALookRepaintsEveryWindowAtOnce)
{
    const bool startsLight = GetParam() == 0;
    auto main = std::make_unique<MainWindow>();
    main->resize(1000, 640);
    main->show();
    FormWindow::instance<WindowSettings>().show();
    WindowPreferences& form = FormWindow::instance<WindowPreferences>();
    form.show();
    QWidget* settings = WindowViews::viewOf(FormWindow::instance<WindowSettings>());
    QWidget* preferences = WindowViews::viewOf(form);
    ASSERT_TRUE(settings && preferences);
    EXPECT_EQ(AppearancePalette::isDark(settings->palette()), !startsLight);

    // The user clicks the other look's radio button.
    auto* radio = preferences->findChild<QRadioButton*>(
        startsLight ? QStringLiteral("RadioButtonAppearanceDark") : QStringLiteral("RadioButtonAppearanceLight"));
    ASSERT_TRUE(radio);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(Properties::AppearanceMode, startsLight ? 1 : 0);
    for (QWidget* window : { static_cast<QWidget*>(main.get()), settings, preferences }) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(AppearancePalette::isDark(window->palette()), startsLight);
    }
    const QString now = startsLight ? QStringLiteral("dark") : QStringLiteral("light");
    save(main.get(), QStringLiteral("preferences-switched-main-%1.png").arg(now));
    save(settings, QStringLiteral("preferences-switched-settings-%1.png").arg(now));
    save(preferences, QStringLiteral("preferences-switched-preferences-%1.png").arg(now));
    main.reset();
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowPreferencesViewTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
