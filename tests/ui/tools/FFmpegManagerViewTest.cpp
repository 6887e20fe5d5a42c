// The ffmpeg manager and the add-ffmpeg window in Qt: the real ffmpeg listed
// with its report, the bottom controls inside the window, and the add
// window's buttons. Pictures in both looks go to the build folder.

#include "ui/tools/WindowAddFFmpegView.h"
#include "ui/tools/WindowFFmpegManagerView.h"

#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Kleuren.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowFFmpegManager.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class FFmpegManagerViewTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Preferences::shared() = Preferences();
        Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("managerview")));
        Properties::AppearanceMode = GetParam();
        AppearancePalette::apply(GetParam() == 0);
        WindowFFmpegManagerView::registerView();
        WindowAddFFmpegView::registerView();
        WindowViews::install();
    }
    void TearDown() override
    {
        ViewTestReset::dropWindowsAndViews();
        Preferences::shared() = Preferences();
        Kleuren::resetToStartValues();
        AppearancePalette::apply(true);
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
    }
    QString look() const { return GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark"); }
    static void expectInside(QWidget* view)
    {
        const QRect inside(QPoint(0, 0), view->size());
        for (QWidget* child : view->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(view) || child->parentWidget() != view)
                continue;
            EXPECT_TRUE(inside.contains(QRect(child->mapTo(view, QPoint(0, 0)), child->size())))
                << child->metaObject()->className();
        }
    }
};

TEST_P(FFmpegManagerViewTest, ListsTheRealProgramWithItsReport)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    Preferences::shared().FFmpegVersionList.rows = { { "ffmpeg", ffmpeg } };
    Preferences::shared().FFmpegVersionList.SelectedRowIndex = 0;
    Properties::FFmpegPath = FileRef(ffmpeg);
    ASSERT_TRUE(WindowFFmpegManager::showForProgramInUse());
    WindowFFmpegManager& manager = FormWindow::instance<WindowFFmpegManager>();
    QWidget* view = WindowViews::viewOf(manager);
    ASSERT_TRUE(view);
    auto* list = view->findChild<QTreeWidget*>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), ffmpeg);
    auto* info = view->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(TestSupport::waitFor([info] { return info->toPlainText().contains(QStringLiteral("ffmpeg version")); }, 60000));
    expectInside(view);
    QApplication::processEvents();
    view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/ffmpeg-manager-") + look() + QStringLiteral(".png"));

    // The diagnostics report in the same place.
    manager.PushButton2.press();
    ASSERT_TRUE(TestSupport::waitFor([&manager] { return !manager.diagnosing(); }, 240000));
    EXPECT_TRUE(info->toPlainText().startsWith(QStringLiteral("Diagnostic results")));
    QApplication::processEvents();
    view->grab().toImage().save(
        QStringLiteral(KIVOSET_BINARY_DIR "/ffmpeg-diagnostics-") + look() + QStringLiteral(".png"));
}

TEST_P(FFmpegManagerViewTest, AddWindowOffersItsWays)
{
    WindowAddFFmpeg& add = FormWindow::instance<WindowAddFFmpeg>();
    add.show();
    QWidget* view = WindowViews::viewOf(add);
    ASSERT_TRUE(view);
    QStringList captions;
    for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
        captions << button->text();
    for (const char* caption : { "Add FFmpeg (Recommended)", "Use the system ffmpeg", "?", "Cancel", "Download" })
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    expectInside(view);
    QApplication::processEvents();
    view->adjustSize();
    view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/add-ffmpeg-") + look() + QStringLiteral(".png"));
}

INSTANTIATE_TEST_SUITE_P(Looks, FFmpegManagerViewTest, ::testing::Values(0, 1));

} // namespace
