// An editor's frame answer that comes after the selection changed lands in
// the item it was asked for, or is dropped; never in the newly chosen item.

#include "forms/tools/editors/EditorFrames.h"
#include "model/Properties.h"
#include "support/TestSupport.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class EditorFramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        clip = TestSupport::makeMedia(QStringLiteral("editor-frames-160x120.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-pix_fmt", "yuv420p" });
        if (program.isEmpty() || clip.isEmpty())
            GTEST_SKIP() << "no ffmpeg";
        for (BatchItem* item : { &first, &second }) {
            *item = std::make_shared<batchObject>();
            (*item)->sourcePath = FileRef(clip);
        }
        frames.onShown([this](const QImage& frame, const QString&) { shown << frame.size(); });
    }

    static bool hasFrame(const BatchItem& item) { return !item->CropImage.value<QImage>().isNull(); }

    QString program;
    QString clip;
    BatchItem first;
    BatchItem second;
    EditorTarget target;
    EditorFrames frames { target };
    QList<QSize> shown;
};

TEST_F(EditorFramesTest, ALateAnswerLandsInTheItemItWasAskedFor)
{
    target.retarget(first);
    ASSERT_TRUE(frames.request(program, 0.5));
    target.retarget(second); // the selection changes before the answer
    ASSERT_TRUE(TestSupport::waitFor([this] { return !frames.running(); }, 60000));
    EXPECT_TRUE(hasFrame(first));
    EXPECT_FALSE(hasFrame(second));
    EXPECT_TRUE(shown.isEmpty()); // the editor shows the second item now
}

TEST_F(EditorFramesTest, AnAnswerOvertakenByTheNewItemsRequestIsDropped)
{
    target.retarget(first);
    ASSERT_TRUE(frames.request(program, 0.5));
    target.retarget(second);
    ASSERT_TRUE(frames.request(program, 0.2, QStringLiteral("scale=80:60")));
    ASSERT_TRUE(TestSupport::waitFor([this] { return !frames.running(); }, 60000));
    TestSupport::waitFor([] { return false; }, 300);
    EXPECT_FALSE(hasFrame(first));
    EXPECT_TRUE(hasFrame(second));
    EXPECT_EQ(shown, QList<QSize> { QSize(80, 60) });
}

TEST_F(EditorFramesTest, NothingToAskWithoutATargetOrSource)
{
    EXPECT_FALSE(frames.request(program, 0));
    second->sourcePath = FileRef();
    target.retarget(second);
    EXPECT_FALSE(frames.request(program, 0));
}

} // namespace
