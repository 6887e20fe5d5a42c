// The overlay, logo and colour windows with real frames from ffmpeg, in the
// light and the dark look: the overlay placed and dragged on the canvas with
// the mouse, the logo area added, the colour preview rendered. Pictures go
// into the build folder.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Kleuren.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowOverlay.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "support/InstalledFFmpeg.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/EditorWindowViews.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class EditorFramesViewTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::AppearanceMode = GetParam();
        Kleuren::SetColors(GetParam() == 0, 0);
        if (!InstalledFFmpeg::use())
            GTEST_SKIP() << "no ffmpeg";
        clip = TestSupport::makeMedia(QStringLiteral("editor_views.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=1", "-pix_fmt", "yuv420p" });
        ASSERT_FALSE(clip.isEmpty());
        EditorWindowViews::registerViews();
        WindowViews::install();
    }
    void TearDown() override
    {
        ViewTestReset::dropWindowsAndViews();
        InstalledFFmpeg::drop();
    }

    BatchItem addItem(const QString& type)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(clip);
        item->VideoFPS = QStringLiteral("25");
        item->PlayTime = QStringLiteral("00:00:01.00");
        item->VideoResolution = QStringLiteral("640x360");
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterKind = QStringLiteral("Video");
        item->EncodeFilterObjects.push_back(filter);
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        Properties::selectedFilterStream = 0;
        return item;
    }

    void save(QWidget* view, const QString& name) const
    {
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/editor-frame-%1-%2.png")
                                        .arg(name, GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark")));
    }

    QString clip;
};

TEST_P(EditorFramesViewTest, OverlayAndLogoOnARealFrame)
{
    const BatchItem item = addItem(QStringLiteral("Overlay"));
    auto& overlay = FormWindow::instance<WindowOverlay>();
    overlay.show();
    QWidget* view = WindowViews::viewOf(overlay);
    ASSERT_TRUE(view);
    QCoreApplication::processEvents();
    overlay.Initialise();
    ASSERT_TRUE(
        TestSupport::waitFor([&overlay] { return !overlay.MovieImage.isNull() && !overlay.frameRunning(); }, 60000));
    auto* canvas = view->findChild<QWidget*>(QStringLiteral("CanvasDisplay"));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(overlay.MovieImage.width(), canvas->width());

    // A half-transparent logo, placed centred, then dragged by its body.
    QImage logo(160, 90, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter painter(&logo);
        painter.fillRect(0, 0, 160, 45, QColor(230, 30, 30));
        painter.setPen(Qt::white);
        painter.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("LOGO"));
    }
    const QString logoPath = TestSupport::scratchDir() + QStringLiteral("/view-logo.png");
    ASSERT_TRUE(logo.save(logoPath));
    ScriptedDialogService dialogs;
    dialogs.answerFile(logoPath);
    overlay.Button2.press();
    ASSERT_TRUE(overlay.area.exists());
    const QRect before = overlay.area.area();
    const int top = (canvas->height() - overlay.canvasHeight()) / 2;
    const QPoint grip = before.center() + QPoint(0, top);
    QTest::mousePress(canvas, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(60, 40), canvas->mapToGlobal(grip + QPoint(60, 40)), Qt::NoButton,
        Qt::LeftButton, {});
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip + QPoint(60, 40));
    EXPECT_EQ(overlay.area.area(), before.translated(60, 40));
    EXPECT_EQ(item->EncodeFilterObjects.front()->WatermarkXOffset, overlay.Convert_FilterOverlayLeft.text());
    overlay.SliderTransparancy.setValue(30);
    QCoreApplication::processEvents();
    save(view, QStringLiteral("overlay"));
    overlay.close();

    const BatchItem logoItem = addItem(QStringLiteral("Delogo"));
    auto& delogo = FormWindow::instance<WindowDelogo>();
    delogo.show();
    QWidget* delogoView = WindowViews::viewOf(delogo);
    ASSERT_TRUE(delogoView);
    QCoreApplication::processEvents();
    delogo.Initialise();
    ASSERT_TRUE(
        TestSupport::waitFor([&delogo] { return !delogo.MovieImage.isNull() && !delogo.frameRunning(); }, 60000));
    delogo.Button3.press();
    EXPECT_TRUE(delogo.area.exists());
    EXPECT_FALSE(logoItem->EncodeFilterObjects.front()->DelogoWidth.isEmpty());
    QCoreApplication::processEvents();
    save(delogoView, QStringLiteral("delogo"));
}

TEST_P(EditorFramesViewTest, ColourPreviewFromFfmpeg)
{
    const BatchItem item = addItem(QStringLiteral("ImageFX"));
    auto* window = new WindowColorAdjustments;
    item->ColorAdjustmentWindow = ObjectRef::adopt(window);
    window->setEditedFilter(item, 0);
    window->show();
    QWidget* view = WindowViews::viewOf(*window);
    ASSERT_TRUE(view);
    QCoreApplication::processEvents();
    window->Initialise();
    window->ImageSaturation.setValue(180);
    window->ImageContrast.setValue(70);
    ASSERT_TRUE(
        TestSupport::waitFor([window] { return !window->previewPic.isNull() && !window->previewBusy(); }, 60000));
    auto* canvas = view->findChild<QWidget*>(QStringLiteral("CanvasPreview"));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(window->previewPic.width(), canvas->width());
    save(view, QStringLiteral("colour"));
    window->close();
    item->ColorAdjustmentWindow = ObjectRef();
}

INSTANTIATE_TEST_SUITE_P(Looks, EditorFramesViewTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });

} // namespace
