// A trim set in the trimming window, encoded by the real ffmpeg: the output
// holds the chosen three seconds and begins with the chosen frame.

#include "codecsetup/setCodecWindows.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "platform/ProcessRunner.h"
#include "support/MediaClips.h"
#include "tools/ImportedItem.h"

#include <QFile>

namespace {

class TrimmingRunTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
        setCodecWindows::install();
    }

    // One frame as 64x48 grey bytes: frame `index` of `file`.
    QByteArray greyFrame(const QString& file, int index)
    {
        const QString raw = folder + QStringLiteral("/frame.gray");
        QFile::remove(raw);
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-v", "error", "-i", file, "-vf", QStringLiteral("select=eq(n\\,%1),scale=64:48").arg(index), "-frames:v",
                "1", "-pix_fmt", "gray", "-f", "rawvideo", raw });
        QFile in(raw);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    static double difference(const QByteArray& a, const QByteArray& b)
    {
        if (a.size() != b.size() || a.isEmpty())
            return 1e9;
        double sum = 0;
        for (qsizetype i = 0; i < a.size(); ++i)
            sum += std::abs(int(uchar(a[i])) - int(uchar(b[i])));
        return sum / double(a.size());
    }
};

} // namespace

TEST_F(TrimmingRunTest, TwoToFiveSecondsOfATenSecondClip)
{
    const QString source = MediaClips::tenSecondVideo();
    ASSERT_FALSE(source.isEmpty());
    const BatchItem item = ImportedItem::selectedOnly(source, QStringLiteral("MP4"), folder + QStringLiteral("/out"));

    // The sidebar turns trimming on and opens the window; the user sets the
    // range by its fields.
    item->EncodeTrimming = true;
    WindowTrimmingNew& window = FormWindow::instance<WindowTrimmingNew>();
    window.initiate();
    ASSERT_EQ(window.ContainerSlider1.mDuration, 250);
    window.ContainerSlider1.StartTimeField.type(QStringLiteral("00:00:02.00"));
    window.ContainerSlider1.EndTimeField.type(QStringLiteral("00:00:05.00"));
    window.ContainerSlider1.EndTimeField.keyDown(QStringLiteral("\r"));
    EXPECT_EQ(item->EncodeTrimmingStart, QStringLiteral("00:00:02"));
    EXPECT_EQ(item->EncodeTrimmingStop, QStringLiteral("00:00:05"));
    EXPECT_EQ(item->EncodeTrimmingLength, QStringLiteral("00:00:03"));

    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
    Command command;
    command.program = QStringLiteral("ffmpeg");
    command.arguments = QStringLiteral("-hide_banner -loglevel error") + item->encode_FFmpegCommandLine;
    const ProcessRunner::RunResult run = ProcessRunner::run(command, 120000);
    ASSERT_TRUE(run.succeeded()) << item->encode_FFmpegCommandLine.toStdString() << "\n" << run.output.toStdString();
    const QString output = item->outputFile.path();

    // 3 s at 25 frames a second, give or take a frame.
    const int frames = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries", "stream=nb_read_frames", "-of",
            "csv=p=0", output })
                           .trimmed()
                           .toInt();
    EXPECT_NEAR(frames, 75, 1);

    // The first frame is the source's frame 50, as a plain cut at 2 s has it.
    const QByteArray first = greyFrame(output, 0);
    const double atFifty = difference(first, greyFrame(source, 50));
    EXPECT_LT(atFifty, difference(first, greyFrame(source, 49)));
    EXPECT_LT(atFifty, difference(first, greyFrame(source, 51)));
    EXPECT_LT(atFifty, 8);
}
