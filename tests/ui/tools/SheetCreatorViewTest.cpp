// The contact-sheet window on screen, in the light and the dark look: its
// settings bound to the form, the preview painted from them, and a real
// sheet made from the window with its header text. Pictures go to the build
// folder.

#include "core/Preferences.h"
#include "forms/tools/WindowSheetCreator.h"
#include "support/InstalledFFmpeg.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"
#include "ui/tools/ToolViewFixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

class SheetCreatorViewTest : public ToolViewFixture {
protected:
    void SetUp() override
    {
        Preferences::shared() = Preferences();
        ToolViewFixture::SetUp();
    }
};

} // namespace

TEST_P(SheetCreatorViewTest, SettingsAndPreviewFollowTheForm)
{
    auto& form = FormWindow::instance<WindowSheetCreator>();
    form.CheckBoxShadows.setValue(true);
    form.show();
    QWidget* view = shownView(QStringLiteral("WindowSheetCreator"));
    ASSERT_TRUE(view);
    auto* rows = view->findChild<QSlider*>(QStringLiteral("SliderRows"));
    auto* mode = view->findChild<QComboBox*>(QStringLiteral("PopupMenuThumbnailMode"));
    auto* width = view->findChild<QLineEdit*>(QStringLiteral("TextFieldThumbnailWidth"));
    ASSERT_TRUE(rows && mode && width);
    rows->setValue(4);
    EXPECT_EQ(form.SliderRows.value(), 4);
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelRows"))->text(), QStringLiteral("4"));
    EXPECT_FALSE(width->isEnabled());
    mode->setCurrentIndex(1);
    EXPECT_TRUE(width->isEnabled());
    mode->setCurrentIndex(0);
    EXPECT_FALSE(view->findChild<QProgressBar*>(QStringLiteral("ProgressBarCreator"))->isVisible());
    EXPECT_TRUE(view->findChild<QPushButton*>(QStringLiteral("PushButtonCreate"))->isVisible());
    QWidget* canvas = view->findChild<QWidget*>(QStringLiteral("CanvasPreviewDisplay"));
    ASSERT_TRUE(canvas);
    // The canvas takes what the window gains.
    view->resize(1000, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas->geometry(), QRect(0, 328, 1000, 572));
    view->resize(880, 850);
    QCoreApplication::processEvents();
    const QImage shot = view->grab().toImage();
    shot.save(QStringLiteral(KIVOSET_BINARY_DIR "/sheet-creator-%1.png").arg(look()));
    // The preview's background is the sheet's black, its outlines white.
    EXPECT_EQ(shot.pixelColor(400, 845), QColor(Qt::black));
    form.hide();
}

TEST_P(SheetCreatorViewTest, RealSheetWithHeaderAndStamps)
{
    if (GetParam() != 0)
        GTEST_SKIP() << "one sheet is enough";
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg";
    const QString folder = TestSupport::testFolder(QStringLiteral("sheet-view"));
    const QString clip = folder + QStringLiteral("/ten.mp4");
    int exit = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=10", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=10", "-c:v", "libx264", "-g", "25", "-c:a", "aac", "-shortest", clip },
        &exit);
    ASSERT_EQ(exit, 0);
    ScriptedDialogService dialogs;
    SystemActionsRecorder actions;
    auto& form = FormWindow::instance<WindowSheetCreator>();
    form.show();
    form.CheckBoxShadows.setValue(true);
    form.SliderGaps.setValue(5);
    form.PopupMenuTimePostion.setSelectedRowIndex(3);
    form.PopupMenuImageFormat.setSelectedRowIndex(1);
    dialogs.answerFile(clip);
    form.PushButtonSet.setCaption(QStringLiteral("Set"));
    form.PushButtonSet_Action();
    EXPECT_EQ(form.TextFieldFile.text(), clip);
    form.PushButtonCreate_Action();
    QElapsedTimer clock;
    clock.start();
    while (form.isCreating && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(form.isCreating);
    ASSERT_EQ(form.lastSheetPath, folder + QStringLiteral("/ten_sheet.png")) << form.lastProblem.toStdString();
    const QImage sheet(form.lastSheetPath);
    // 800 wide with five gaps of 4; frames of 16:9 at 133 are 75 high.
    EXPECT_EQ(sheet.size(), QSize(820, 6 * 75 + 5 * 4 + 120));
    sheet.save(QStringLiteral(KIVOSET_BINARY_DIR "/sheet-of-ten-seconds.png"));
    // The header is drawn: some text-coloured pixels in its band.
    int lit = 0;
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 300; ++x)
            lit += sheet.pixelColor(x, y).lightness() > 200;
    EXPECT_GT(lit, 200);
    form.hide();
}

INSTANTIATE_TEST_SUITE_P(Looks, SheetCreatorViewTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
