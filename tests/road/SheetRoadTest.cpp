// The contact-sheet road through the real program, under a real X server:
// the user clicks the toolbar's Sheet Creator, chooses a clip with Set in
// the file chooser, and clicks Create. The sheet lands beside the clip with
// the size its settings give, and the window is ready for the next one.

#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/FormWindow.h"
#include "forms/tools/WindowSheetCreator.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Road;

TEST(SheetRoad, ToolbarSheetOfAClip)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    ASSERT_FALSE(ffmpeg.isEmpty());
    ASSERT_TRUE(QDir().mkpath(clipsFolder()));
    const QString clip = makeClip(QStringLiteral("sheet clip.mp4"), 10);
    ASSERT_TRUE(rememberFFmpeg(ffmpeg));

    KivosetApplication program(QStringList { QStringLiteral("kivoset") });
    program.start();
    MainWindow* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // 1. The toolbar's Sheet Creator.
    QToolBar* toolbar = window->toolbar();
    QAction* sheet = toolbarAction(toolbar, QStringLiteral("Sheet Creator"));
    ASSERT_NE(sheet, nullptr);
    QWidget* button = toolbar->widgetForAction(sheet);
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* sheets = waitForWindow(QStringLiteral("WindowSheetCreator"));
    ASSERT_NE(sheets, nullptr);
    screenshot(sheets, QStringLiteral("road-sheet-window.png"));

    // 2. Set: the clip chosen in the file chooser.
    onNextModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select a media file"));
        chooseFile(dialog, clip);
    });
    auto* set = sheets->findChild<QPushButton*>(QStringLiteral("PushButtonSet"));
    ASSERT_NE(set, nullptr);
    QTest::mouseClick(set, Qt::LeftButton);
    auto* field = sheets->findChild<QLineEdit*>(QStringLiteral("TextFieldFile"));
    ASSERT_TRUE(waitFor([&] { return field->text() == clip; }, 20000)) << field->text().toStdString();

    // 3. Create: the sheet beside the clip, the window ready again.
    auto* create = sheets->findChild<QPushButton*>(QStringLiteral("PushButtonCreate"));
    QTest::mouseClick(create, Qt::LeftButton);
    const QString made = QFileInfo(clip).absolutePath() + QStringLiteral("/sheet clip_sheet.jpg");
    auto& form = FormWindow::instance<WindowSheetCreator>();
    ASSERT_TRUE(waitFor([&] { return !form.isCreating && QFileInfo::exists(made); }, 120000)) << form.lastProblem.toStdString();
    ASSERT_TRUE(waitFor([&] { return create->isVisible(); }, 5000));
    screenshot(sheets, QStringLiteral("road-sheet-window-after.png"));
    const QImage image(made);
    // 133 wide frames of 4:3 are 100 high: six rows overlapping by a pixel
    // under the header band.
    EXPECT_EQ(image.size(), QSize(795, 6 * 100 - 5 + 120));
    image.save(QStringLiteral(KIVOSET_BINARY_DIR "/road-sheet.png"));
}

int main(int argc, char** argv) { return runTests(argc, argv); }
