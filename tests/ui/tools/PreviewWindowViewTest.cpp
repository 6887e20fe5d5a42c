// The encode preview window's view (timeline with its strip, "Mute Audio",
// the busy indicator and "Preview") in the light and the dark look, and the
// built-in player's window while a preview plays: black around the fitted
// frame, and a click in the picture stops the preview. Pictures go into the
// build folder.

#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowPreview.h"
#include "model/Properties.h"
#include "platform/AudioOutput.h"
#include "platform/Process.h"
#include "support/InstalledFFmpeg.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/EditorViewsInLook.h"
#include "ui/tools/EditorWindowViews.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QWidget* shownView(const QString& objectName)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == objectName)
            return top;
    }
    return nullptr;
}

BatchItem clipItem(const QString& clip)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(clip);
    item->VideoFPS = QStringLiteral("25");
    item->PlayTime = QStringLiteral("00:00:10.00");
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    return item;
}

} // namespace

TEST(PreviewWindowView, TimelineAndButtonsInBothLooks)
{
    for (const int look : { 0, 1 }) {
        SCOPED_TRACE(look);
        if (!editorViewsInLook(look))
            GTEST_SKIP() << "no ffmpeg installed";
        const QString clip = MediaClips::tenSecondVideo();
        ASSERT_FALSE(clip.isEmpty());
        clipItem(clip);

        auto& window = FormWindow::instance<WindowPreview>();
        window.show();
        window.Initiate();
        QWidget* view = shownView(QStringLiteral("WindowPreview"));
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        EXPECT_TRUE(TestSupport::waitFor([&] { return window.ContainerSlider5.thumbnailsGenerated(); }, 120000));
        TestSupport::waitFor([] { return false; }, 200);
        auto* mute = view->findChild<QCheckBox*>(QStringLiteral("CheckBoxMuteAudio"));
        auto* button = view->findChild<QPushButton*>(QStringLiteral("PushButtonPreview"));
        auto* busy = view->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        ASSERT_TRUE(mute && button && busy);
        EXPECT_EQ(mute->text(), "Mute Audio");
        EXPECT_TRUE(mute->isChecked());
        EXPECT_EQ(button->text(), "Preview");
        EXPECT_FALSE(busy->isVisible());
        EXPECT_EQ(window.timeCode, "0.2");
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/preview-%1.png")
                                        .arg(look == 0 ? QStringLiteral("light") : QStringLiteral("dark")));
        // Resizing changes the width only; the button keeps to the right.
        view->resize(1200, view->height());
        QCoreApplication::processEvents();
        EXPECT_GT(button->geometry().right(), 1100);
        view->close();
        QCoreApplication::processEvents();
        ViewTestReset::dropWindowsAndViews();
    }
    InstalledFFmpeg::drop();
}

TEST(PreviewWindowView, ThePlayerShowsTheFrameFittedAndAClickStops)
{
    Properties::resetToProgramStart();
    FormWindow::destroyAllInstances();
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg installed";
    EditorWindowViews::registerViews();
    WindowViews::install();
    // The item's line as a preview line: a wide picture into the pipe. No
    // preparation is installed, so the line plays as it stands.
    const BatchItem item = clipItem(QStringLiteral("/nowhere.mp4"));
    item->encode_FFmpegCommandLine
        = QStringLiteral(" -f lavfi -i testsrc2=size=1280x544:rate=25:duration=20 -c:v mpeg4 -f nut pipe:1");
    WindowFFmpegPlayer::setPreparationMaker({});
    auto& player = FormWindow::instance<WindowFFmpegPlayer>();
    player.setPlayerParts({}, [] { return AudioOutput::createSilent(); });
    player.StartPreview(0,
        QStringLiteral("ffmpeg -nostdin -hide_banner -loglevel error -i pipe:0 -map 0:v:0? -map 0:a:0? -sn -dn -vf "
                       "\"scale=800:800:force_original_aspect_ratio=decrease,scale=trunc(iw*sar/2)*2:trunc(ih/2)*2,"
                       "setsar=1\" -fps_mode cfr -c:v mjpeg -q:v 3 -pix_fmt yuvj420p -c:a pcm_s16le -ar 48000 -ac 2 "
                       "-f avi -flush_packets 1 pipe:1"));
    QWidget* view = shownView(QStringLiteral("WindowFFmpegPlayer"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowTitle(), QString::fromUtf8("FFmpeg Preview \xE2\x80\x94 Esc to stop"));
    EXPECT_TRUE(view->windowFlags().testFlag(Qt::FramelessWindowHint)) << "\"Hide Preview Window border\" is on";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    view->resize(800, 450);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return player.picture() == WindowFFmpegPlayer::Picture::Frame || !player.IsPlaying(); }, 60000));
    ASSERT_EQ(player.picture(), WindowFFmpegPlayer::Picture::Frame);
    TestSupport::waitFor([] { return false; }, 300);
    const QImage shot = view->grab().toImage();
    shot.save(QStringLiteral(KIVOSET_BINARY_DIR "/player-playing.png"));
    // 800 x 340 fitted into 800 x 450: black bands of 55 above and below.
    EXPECT_EQ(QColor(shot.pixel(400, 20)), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(400, 430)), QColor(Qt::black));
    EXPECT_NE(QColor(shot.pixel(400, 225)), QColor(Qt::black));

    const qint64 group = player.player()->processGroup();
    QWidget* canvas = view->findChild<QWidget*>(QStringLiteral("VideoCanvas"));
    ASSERT_TRUE(canvas);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(400, 225));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.shown());
    EXPECT_FALSE(Process::processGroupExists(group));
    EXPECT_FALSE(item->isPreview);
    ViewTestReset::dropWindowsAndViews();
    InstalledFFmpeg::drop();
}
