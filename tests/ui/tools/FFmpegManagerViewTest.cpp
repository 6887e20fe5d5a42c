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
#include <QSplitter>
#include <QTimer>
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

TEST_P(FFmpegManagerViewTest, TheAddButtonHoldsTheProgramUntilTheAddWindowClosesAndTheDividerShowsItsGrip)
{
    WindowFFmpegManager& manager = FormWindow::instance<WindowFFmpegManager>();
    manager.show();
    QWidget* view = WindowViews::viewOf(manager);
    ASSERT_TRUE(view);
    auto* divider = view->findChild<QSplitter*>(QStringLiteral("CanvasTrimmer"));
    ASSERT_TRUE(divider);
    EXPECT_EQ(divider->handleWidth(), WindowFFmpegManager::kDividerWidth);
    EXPECT_EQ(divider->sizes().first(), 405);

    // The grip: three grey bars from half the divider's height, the window
    // between and above them.
    QApplication::processEvents();
    const QImage shot = view->grab().toImage();
    shot.save(QStringLiteral(KIVOSET_BINARY_DIR "/ffmpeg-manager-divider-") + look() + QStringLiteral(".png"));
    QSplitterHandle* handle = divider->handle(1);
    const QPoint top = handle->mapTo(view, QPoint(handle->width() / 2, 0));
    const int half = handle->height() / 2;
    const QColor grip(WindowFFmpegManager::kDividerGripColor);
    const QColor window = view->palette().color(QPalette::Window);
    for (const int below : { 0, 5, 10 })
        EXPECT_EQ(shot.pixelColor(top + QPoint(0, half + below + 1)), grip) << below;
    for (const int gap : { -3, 3, 8 })
        EXPECT_EQ(shot.pixelColor(top + QPoint(0, half + gap)), window) << gap;

    // The add button: the add window comes up application-modal, the press
    // returns once it has closed, and the window is an ordinary one again
    // for its other openers.
    WindowAddFFmpeg& add = FormWindow::instance<WindowAddFFmpeg>();
    QWidget* modalWhileOpen = nullptr;
    bool managerBlocked = false;
    QTimer::singleShot(50, [&] {
        modalWhileOpen = QApplication::activeModalWidget();
        managerBlocked = modalWhileOpen && !view->isAncestorOf(modalWhileOpen) && modalWhileOpen != view;
        add.PushButton4.press();
    });
    manager.Canvas1.press();
    QWidget* addView = WindowViews::viewOf(add);
    ASSERT_TRUE(addView);
    EXPECT_EQ(modalWhileOpen, addView);
    EXPECT_TRUE(managerBlocked);
    EXPECT_FALSE(add.shown());
    EXPECT_FALSE(addView->isVisible());
    EXPECT_EQ(addView->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    add.show();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    add.close();
}

INSTANTIATE_TEST_SUITE_P(Looks, FFmpegManagerViewTest, ::testing::Values(0, 1));

} // namespace
