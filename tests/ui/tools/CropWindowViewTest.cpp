// The crop window's view with a real clip: the frame grabbed by ffmpeg, the
// crop rectangle a preset and a drag with the mouse set, the raster and the
// dimmed surround, in the light and the dark look. Pictures go into the
// build folder.

#include "forms/tools/CropPresets.h"
#include "forms/tools/WindowCropping.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "support/InstalledFFmpeg.h"
#include "support/TestSupport.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/EditorViewsInLook.h"
#include "ui/tools/EditorWindowViews.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(CropWindowView, FrameRectangleAndColumnInBothLooks)
{
    for (const int look : { 0, 1 }) {
        SCOPED_TRACE(look);
        if (!editorViewsInLook(look))
            GTEST_SKIP() << "no ffmpeg installed";
        const QString clip = TestSupport::makeMedia(QStringLiteral("crop-view-960x540.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=960x540:rate=25:duration=2", "-pix_fmt", "yuv420p" });
        ASSERT_FALSE(clip.isEmpty());
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(clip);
        item->VideoFPS = QStringLiteral("25");
        item->PlayTime = QStringLiteral("00:00:02.00");
        item->VideoResolution = QStringLiteral("960x540");
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QStringLiteral("Cropping");
        filter->filterKind = QStringLiteral("Video");
        item->EncodeFilterObjects.push_back(filter);
        Properties::batchList = { item };
        Properties::selectedBatch = 0;

        auto& window = FormWindow::instance<WindowCropping>();
        {
            DontChangeGuard guard;
            window.loadFilter(item, 0);
        }
        window.show();
        window.updateDisplay(true);
        QWidget* view = WindowViews::viewOf(window);
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        ASSERT_TRUE(TestSupport::waitFor([&] { return !window.OriginalMovieImage.isNull(); }, 60000));
        EXPECT_EQ(view->size(), QSize(965, 800));
        EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelTitle"))->text(), QStringLiteral("Cropping"));

        // A preset from the popup, then the bottom-right handle pulled in
        // with the mouse.
        auto* presets = view->findChild<QComboBox*>(QStringLiteral("PopupMenu4"));
        ASSERT_TRUE(presets);
        presets->setCurrentIndex(int(CropPresets::rows().indexOf(QStringLiteral("2.35:1 Max"))));
        QCoreApplication::processEvents();
        EXPECT_EQ(presets->currentIndex(), 0);
        EXPECT_EQ(filter->CropTop, 66);
        QWidget* canvas = view->findChild<QWidget*>(QStringLiteral("CanvasDisplay"));
        ASSERT_TRUE(canvas);
        const QRect handle = window.RectBR;
        const QPoint grab = handle.center();
        QTest::mousePress(canvas, Qt::LeftButton, {}, grab);
        QMouseEvent drag(QEvent::MouseMove, QPointF(grab - QPoint(80, 20)),
            canvas->mapToGlobal(QPointF(grab - QPoint(80, 20))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &drag);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, grab - QPoint(80, 20));
        EXPECT_GT(filter->CropRight, 0);
        EXPECT_GT(filter->CropBottom, 66);
        EXPECT_EQ((960 - filter->CropLeft - filter->CropRight) % 2, 0);
        EXPECT_EQ(view->findChild<QLineEdit*>(QStringLiteral("Convert_FilterCropRight"))->text(),
            QString::number(filter->CropRight));
        EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelNewSize"))->text(), window.LabelNewSize.text());
        QTest::qWait(100);
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/crop-window-%1.png")
                                        .arg(look == 0 ? QStringLiteral("light") : QStringLiteral("dark")));

        // "Cropping to 4:3": the detection runs in the background, then the
        // canvas shows ffmpeg's 4:3 cut of the frame without the rectangle.
        auto* modes = view->findChild<QComboBox*>(QStringLiteral("Convert_FilterAutoCropTypes"));
        ASSERT_TRUE(modes);
        const QImage manualPicture = window.MovieImage;
        modes->setCurrentIndex(2);
        EXPECT_FALSE(view->findChild<QLineEdit*>(QStringLiteral("Convert_FilterCropTop"))->isEnabled());
        ASSERT_TRUE(TestSupport::waitFor(
            [&] { return !window.detecting() && window.MovieImage.cacheKey() != manualPicture.cacheKey(); }, 60000));
        EXPECT_NEAR(double(window.MovieImage.width()) / window.MovieImage.height(), 4.0 / 3.0, 0.01);
        EXPECT_EQ(window.LabelNewSize.text(), QStringLiteral("720x540"));
        QTest::qWait(100);
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/crop-window-4by3-%1.png")
                                        .arg(look == 0 ? QStringLiteral("light") : QStringLiteral("dark")));
        view->close();
        QCoreApplication::processEvents();
        ViewTestReset::dropWindowsAndViews();
    }
    InstalledFFmpeg::drop();
}
