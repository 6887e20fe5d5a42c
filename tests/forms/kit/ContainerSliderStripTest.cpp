// The time-range slider's thumbnail strip made by the real ffmpeg: the
// pictures of a ten-second clip, and what a cancelled generation leaves.

#include "forms/kit/ContainerSlider.h"
#include "model/Properties.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"
#include "support/FakeTimerClock.h"
#include "support/InstalledFFmpeg.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"

#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace {

bool anyGroupAlive(const QSet<qint64>& groups)
{
    for (const qint64 group : groups) {
        if (Process::processGroupExists(group))
            return true;
    }
    return false;
}

} // namespace

TEST(ContainerSliderRealStrip, TenSecondClipFillsTwelveSlots)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg installed";
    const QString clip = MediaClips::tenSecondVideo();
    ASSERT_FALSE(clip.isEmpty());

    ContainerSlider slider;
    ASSERT_TRUE(slider.Initiate(ShellWords::escape(clip), 250, 25, 0, 0, true));
    // The strip starts 100 ms later, by the event loop.
    EXPECT_TRUE(TestSupport::waitFor([&] { return slider.thumbnailsGenerated(); }, 120000));
    ASSERT_EQ(slider.mThumbnails.size(), 12);
    EXPECT_EQ(slider.completedThumbnails(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slider.mThumbnails[i].size(), QSize(70, 50));
        EXPECT_DOUBLE_EQ(slider.thumbnailTimes()[i], 250.0 / 12 * (i + 0.5));
    }
    // The clip moves: the first and the last slot show other frames.
    EXPECT_NE(slider.mThumbnails.front(), slider.mThumbnails.back());
    EXPECT_EQ(slider.cacheSize(), 12);

    // The same movie again: the strip comes from the cache.
    ASSERT_TRUE(slider.Initiate(ShellWords::escape(clip), 250, 25, 0, 0, true));
    EXPECT_EQ(slider.cacheSize(), 12);
    EXPECT_TRUE(TestSupport::waitFor([&] { return slider.thumbnailsGenerated(); }, 120000));
    EXPECT_EQ(slider.completedThumbnails(), 12);
    InstalledFFmpeg::drop();
}

TEST(ContainerSliderRealStrip, CancelledGenerationEndsItsProgramsAndDeliversNothing)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "no ffmpeg installed";
    const QString clip = MediaClips::tenSecondVideo();
    ASSERT_FALSE(clip.isEmpty());
    // An ffmpeg that takes its time, so the first generation is still
    // running when the second replaces it.
    const QString slow = TestSupport::writeScript(TestSupport::testFolder(QStringLiteral("slow")) + "/ffmpeg",
        QStringLiteral("sleep 2\nexec %1 \"$@\"\n").arg(ShellWords::escape(ffmpeg)));
    const FileRef saved = Properties::FFmpegPath;
    Properties::FFmpegPath = FileRef(slow);

    FakeTimerClock clock; // the deferred calls and the progress run only when moved on
    ContainerSlider slider;
    ASSERT_TRUE(slider.Initiate(ShellWords::escape(clip), 250, 25, 0, 0, true));
    slider.GenerateThumbnails();
    QSet<qint64> first;
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            for (const qint64 group : slider.runningProcessGroups())
                first.insert(group);
            return first.size() == 6;
        },
        30000));

    // A new generation cancels the running one.
    slider.GenerateThumbnails();
    EXPECT_TRUE(TestSupport::waitFor([&] { return !anyGroupAlive(first); }, 10000));
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            clock.advance(50);
            return slider.thumbnailsGenerated();
        },
        120000));
    // Only the second generation's twelve pictures were counted.
    EXPECT_EQ(slider.completedThumbnails(), 12);

    // Cancelling outright ends the programs and keeps the pictures.
    slider.ClearCache();
    slider.GenerateThumbnails();
    QSet<qint64> third;
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            for (const qint64 group : slider.runningProcessGroups())
                third.insert(group);
            return !third.isEmpty();
        },
        30000));
    slider.CancelThumbnailGeneration();
    EXPECT_FALSE(slider.generatingThumbnails());
    EXPECT_TRUE(TestSupport::waitFor([&] { return !anyGroupAlive(third); }, 10000));
    TestSupport::waitFor([] { return false; }, 500);
    EXPECT_EQ(slider.completedThumbnails(), 0);
    for (const QImage& picture : slider.mThumbnails)
        EXPECT_FALSE(picture.isNull());
    Properties::FFmpegPath = saved;
}
