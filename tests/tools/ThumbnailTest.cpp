// The thumbnail jobs: real ffmpeg frames reach their own items, also when an
// item is removed or the list is reordered while they run; a source ffmpeg
// cannot read gets the placeholder.

#include "encode/support/EncodeTestFixture.h"

#include "forms/main/ContainerDetails.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/MediaInfoImport.h"
#include "support/MediaClips.h"
#include "tools/MainEngineThumbnail.h"
#include "tools/getThumbnailThread.h"

#include <QImage>

namespace {

class ThumbnailTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "no ffmpeg";
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    }

    static QString clip(const char* name, const char* colour, const char* size)
    {
        return TestSupport::makeMedia(QLatin1String(name),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("color=c=%1:s=%2:d=1:r=25").arg(QLatin1String(colour), QLatin1String(size)),
                QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") });
    }

    BatchItem itemFor(const QString& path)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(path);
        Properties::batchList.append(item);
        return item;
    }

    static QImage pictureOf(const batchObject& item) { return MainEngineThumbnail::pictureOf(item); }
    static QColor centre(const QImage& picture) { return picture.pixelColor(picture.width() / 2, picture.height() / 2); }
};

} // namespace

TEST_F(ThumbnailTest, FramesReachTheirOwnItemsWhenOneIsRemovedAndTheRestMove)
{
    const QString red = clip("thumb-red.mp4", "red", "320x240");
    const QString green = clip("thumb-green.mp4", "green", "640x360");
    const QString blue = clip("thumb-blue.mp4", "blue", "180x320");
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(green.isEmpty());
    ASSERT_FALSE(blue.isEmpty());

    BatchItem first = itemFor(red);
    BatchItem middle = itemFor(green);
    BatchItem last = itemFor(blue);
    int redraws = 0;
    const int observer = FormWindow::instance<MainWindowForm>().addCellObserver([&](int) { ++redraws; });
    for (const BatchItem& item : Properties::batchList)
        EXPECT_TRUE(MainEngineThumbnail::request(item));

    // The middle item goes while its job runs; the other two swap places.
    std::weak_ptr<batchObject> removed = middle;
    Properties::batchList.removeAt(1);
    middle.reset();
    EXPECT_TRUE(removed.expired());
    std::swap(Properties::batchList[0], Properties::batchList[1]);

    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return !pictureOf(*first).isNull() && !pictureOf(*last).isNull(); }, 60000));
    const QImage landscape = pictureOf(*first);
    const QImage portrait = pictureOf(*last);
    // 300 wide for a landscape source, 216 high for a portrait one; the
    // other side follows, cut down to an even number (225 -> 224, 121.5 -> 120).
    EXPECT_EQ(landscape.size(), QSize(300, 224));
    EXPECT_EQ(portrait.size(), QSize(120, 216));
    EXPECT_GT(centre(landscape).red(), 200);
    EXPECT_LT(centre(landscape).blue(), 60);
    EXPECT_GT(centre(portrait).blue(), 200);
    EXPECT_LT(centre(portrait).red(), 60);

    // Each job stays with its item, its timer off.
    for (const BatchItem& item : { first, last }) {
        auto* job = item->ThumbnailCreator.as<MainEngineThumbnail>();
        ASSERT_NE(job, nullptr);
        TestSupport::waitFor([&] { return job->mTimer.RunMode() == TimerMode::Off; }, 5000);
        EXPECT_EQ(job->mTimer.RunMode(), TimerMode::Off);
        EXPECT_FALSE(job->mTimer.hasChangeHandler());
        // Served once: no second job.
        EXPECT_FALSE(MainEngineThumbnail::request(item));
    }
    EXPECT_GE(redraws, 2);
    FormWindow::instance<MainWindowForm>().removeCellObserver(observer);
}

TEST_F(ThumbnailTest, AnUnreadableSourceGetsThePlaceholder)
{
    BatchItem item = itemFor(MediaClips::notAMediaFile());
    ASSERT_TRUE(MainEngineThumbnail::request(item));
    // A second paint before the picture is in starts nothing more.
    auto* job = item->ThumbnailCreator.as<MainEngineThumbnail>();
    EXPECT_FALSE(MainEngineThumbnail::request(item));
    EXPECT_EQ(item->ThumbnailCreator.as<MainEngineThumbnail>(), job);
    ASSERT_TRUE(TestSupport::waitFor([&] { return !pictureOf(*item).isNull(); }, 30000));
    EXPECT_EQ(pictureOf(*item), MediaInfoImport::noimageX1());
    EXPECT_EQ(job->mTimer.RunMode(), TimerMode::Off);
}

TEST_F(ThumbnailTest, TheFilterGraphIsOneArgument)
{
    const QStringList args = words(getThumbnailThread::commandLine(QStringLiteral("/tmp/it's a clip, [1].mov")));
    const qsizetype vf = args.indexOf(QStringLiteral("-vf"));
    ASSERT_GE(vf, 0);
    EXPECT_EQ(args.at(vf + 1),
        QStringLiteral("thumbnail,scale=iw*sar:ih,setsar=1,scale=w=if(gt(iw\\,ih)\\,300\\,trunc(216*iw/ih/2)*2):"
                       "h=if(gt(iw\\,ih)\\,trunc(300*ih/iw/2)*2\\,216)"));
    EXPECT_EQ(args.at(args.indexOf(QStringLiteral("-i")) + 1), QStringLiteral("/tmp/it's a clip, [1].mov"));
    EXPECT_EQ(args.last(), QStringLiteral("pipe:1"));
}

TEST_F(ThumbnailTest, TheQueueRunsAFewJobsSelectedFirstAndDropsRowsOutOfSight)
{
    const QString source = clip("thumb-queue.mp4", "yellow", "64x48");
    ASSERT_FALSE(source.isEmpty());
    std::vector<BatchItem> items;
    for (int i = 0; i < 6; ++i)
        items.push_back(itemFor(source));
    Properties::selectedBatch = 5;

    // Six rows in sight: two jobs run, the selected item's among them.
    MainEngineThumbnail::requestVisible(QList<BatchItem>(items.begin(), items.end()));
    EXPECT_EQ(MainEngineThumbnail::runningCount(), MainEngineThumbnail::kWorkers);
    EXPECT_EQ(MainEngineThumbnail::queuedCount(), 4);
    EXPECT_FALSE(items[5]->ThumbnailCreator.isAbsent());
    EXPECT_FALSE(items[0]->ThumbnailCreator.isAbsent());
    EXPECT_TRUE(items[1]->ThumbnailCreator.isAbsent());

    // The list scrolls: only rows 1 and 2 stay in sight; 3 and 4 drop out.
    MainEngineThumbnail::requestVisible({ items[1], items[2] });
    EXPECT_EQ(MainEngineThumbnail::queuedCount(), 2);

    // Item 0 is removed while its job runs: its worker goes to the next.
    Properties::batchList.removeOne(items[0]);
    items[0].reset();
    ASSERT_TRUE(TestSupport::waitFor([&] { return !items[1]->ThumbnailCreator.isAbsent(); }, 10000));

    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            return !pictureOf(*items[1]).isNull() && !pictureOf(*items[2]).isNull() && !pictureOf(*items[5]).isNull();
        },
        60000));
    EXPECT_EQ(pictureOf(*items[5]).size(), QSize(300, 224));
    EXPECT_GT(pictureOf(*items[5]).pixelColor(150, 112).red(), 200);
    // Compact: the item keeps its picture as JPEG bytes.
    EXPECT_EQ(items[5]->screenshot.typeId(), QMetaType::QByteArray);
    EXPECT_LT(items[5]->screenshot.toByteArray().size(), 300 * 224 / 4);
    // The finished job lets its worker and the decoded frame go.
    for (int made : { 1, 2, 5 })
        EXPECT_EQ(items[size_t(made)]->ThumbnailCreator.as<MainEngineThumbnail>()->ffmpeg, nullptr);
    for (int dropped : { 3, 4 }) {
        EXPECT_TRUE(items[size_t(dropped)]->ThumbnailCreator.isAbsent());
        EXPECT_TRUE(pictureOf(*items[size_t(dropped)]).isNull());
    }
    TestSupport::waitFor([] { return MainEngineThumbnail::runningCount() == 0; }, 10000);
    EXPECT_EQ(MainEngineThumbnail::runningCount(), 0);
    EXPECT_EQ(MainEngineThumbnail::queuedCount(), 0);
}
