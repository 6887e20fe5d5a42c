// A frame request grabs a real frame with ffmpeg and delivers it later with
// its id; a newer request or the request going away drops the older answer.

#include "forms/kit/FrameRequest.h"
#include "support/TestSupport.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString clip()
{
    return TestSupport::makeMedia(QStringLiteral("frame-request-320x240.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-pix_fmt", "yuv420p" });
}

FrameRequest::What frameAt(double seconds, const QString& filters = {})
{
    return { QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), clip(), seconds, filters };
}

} // namespace

TEST(FrameRequestTest, DeliversTheFrameLaterWithItsId)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || clip().isEmpty())
        GTEST_SKIP() << "no ffmpeg";
    FrameRequest request;
    std::vector<FrameRequest::Frame> answers;
    const quint64 id = request.request(frameAt(0.5, QStringLiteral("crop=100:50:0:0")),
        [&answers](const FrameRequest::Frame& frame) { answers.push_back(frame); });
    EXPECT_TRUE(answers.empty()); // never inside request()
    EXPECT_TRUE(request.running());
    ASSERT_TRUE(TestSupport::waitFor([&] { return !answers.empty(); }, 60000));
    EXPECT_EQ(answers.front().id, id);
    EXPECT_EQ(answers.front().image.size(), QSize(100, 50)) << qPrintable(answers.front().error);
    EXPECT_FALSE(request.running());

    // A frame ffmpeg cannot give comes back as an error with its id.
    answers.clear();
    FrameRequest::What missing = frameAt(0);
    missing.source = TestSupport::testFolder(QStringLiteral("frames")) + QStringLiteral("/none.mp4");
    const quint64 failed = request.request(missing, [&answers](const FrameRequest::Frame& f) { answers.push_back(f); });
    ASSERT_TRUE(TestSupport::waitFor([&] { return !answers.empty(); }, 60000));
    EXPECT_EQ(answers.front().id, failed);
    EXPECT_TRUE(answers.front().image.isNull());
    EXPECT_FALSE(answers.front().error.isEmpty());
}

TEST(FrameRequestTest, ANewerRequestOrTheEndDropsTheOlderAnswer)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || clip().isEmpty())
        GTEST_SKIP() << "no ffmpeg";
    std::vector<quint64> delivered;
    const auto note = [&delivered](const FrameRequest::Frame& frame) { delivered.push_back(frame.id); };
    {
        FrameRequest request;
        const quint64 first = request.request(frameAt(0.2), note);
        const quint64 second = request.request(frameAt(0.8), note);
        EXPECT_NE(first, second);
        ASSERT_TRUE(TestSupport::waitFor([&] { return !delivered.empty(); }, 60000));
        // Whatever the first ffmpeg did meanwhile, only the second answers.
        TestSupport::waitFor([] { return false; }, 300);
        EXPECT_EQ(delivered, std::vector<quint64> { second });
    }
    delivered.clear();
    {
        auto request = std::make_unique<FrameRequest>();
        request->request(frameAt(0.5), note);
        request.reset();
        TestSupport::waitFor([] { return false; }, 1500);
        EXPECT_TRUE(delivered.empty());
    }
}
