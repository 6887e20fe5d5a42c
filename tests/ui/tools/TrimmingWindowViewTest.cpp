// The trimming window's view with a real clip: the still of the start frame
// above the slider and its strip, the arrows beside the time fields, in the
// light and the dark look. Pictures go into the build folder.

#include "forms/tools/WindowTrimmingNew.h"
#include "model/Properties.h"
#include "support/InstalledFFmpeg.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/EditorViewsInLook.h"
#include "ui/tools/EditorWindowViews.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(TrimmingWindowView, StillSliderAndArrowsInBothLooks)
{
    for (const int look : { 0, 1 }) {
        SCOPED_TRACE(look);
        if (!editorViewsInLook(look))
            GTEST_SKIP() << "no ffmpeg installed";
        const QString clip = MediaClips::tenSecondVideo();
        ASSERT_FALSE(clip.isEmpty());
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(clip);
        item->VideoFPS = QStringLiteral("25");
        item->PlayTime = QStringLiteral("00:00:10.00");
        item->EncodeTrimmingStart = QStringLiteral("00:00:02");
        item->EncodeTrimmingStartFrame = QStringLiteral("00");
        item->EncodeTrimmingStop = QStringLiteral("00:00:05");
        item->EncodeTrimmingStopFrame = QStringLiteral("00");
        Properties::batchList = { item };
        Properties::selectedBatch = 0;

        auto& window = FormWindow::instance<WindowTrimmingNew>();
        window.show();
        window.initiate();
        QWidget* view = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->windowTitle() == QLatin1String("Trimming"))
                view = top;
        }
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        EXPECT_TRUE(TestSupport::waitFor(
            [&] { return !window.mCurrentPreviewImage.isNull() && window.ContainerSlider1.thumbnailsGenerated(); },
            120000));
        TestSupport::waitFor([] { return false; }, 200);
        // The still is as wide as the canvas.
        EXPECT_EQ(window.mCurrentPreviewImage.width(), window.CanvasPreview.Width());
        EXPECT_EQ(view->findChild<QLineEdit*>(QStringLiteral("StartTimeField"))->text(), QStringLiteral("00:00:02.00"));
        auto* up = view->findChild<QToolButton*>(QStringLiteral("UpDownArrows1Up"));
        ASSERT_TRUE(up);
        EXPECT_EQ(up->focusPolicy(), Qt::NoFocus);
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/trimming-%1.png")
                                        .arg(look == 0 ? QStringLiteral("light") : QStringLiteral("dark")));
        view->close();
        QCoreApplication::processEvents();
        ViewTestReset::dropWindowsAndViews();
    }
    InstalledFFmpeg::drop();
}
