// A crop set in the crop window, encoded by the real ffmpeg through the
// compiled line: the output has the size the window shows as its new size.

#include "codecsetup/setCodecWindows.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/tools/CropPresets.h"
#include "forms/tools/WindowCropping.h"
#include "model/FilterObject.h"
#include "platform/ProcessRunner.h"
#include "tools/ImportedItem.h"

namespace {

class CropRunTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
        setCodecWindows::install();
    }

    BatchItem importClip(const QString& source)
    {
        return ImportedItem::selectedOnly(source, QStringLiteral("MP4"), folder + QStringLiteral("/out"));
    }

    QString encodedSize(const BatchItem& item)
    {
        EXPECT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -loglevel error") + item->encode_FFmpegCommandLine;
        const ProcessRunner::RunResult run = ProcessRunner::run(command, 120000);
        EXPECT_TRUE(run.succeeded()) << item->encode_FFmpegCommandLine.toStdString() << "\n"
                                     << run.output.toStdString();
        return TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height", "-of", "csv=s=x:p=0",
                item->outputFile.path() })
            .trimmed();
    }
};

} // namespace

TEST_F(CropRunTest, APresetAndADragEncodeToTheSizeShown)
{
    const QString source = TestSupport::makeMedia(QStringLiteral("crop-run-640x360.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=1", "-pix_fmt", "yuv420p" });
    ASSERT_FALSE(source.isEmpty());
    const BatchItem item = importClip(source);
    // The crop row as the add button makes it, loaded into the window.
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = QStringLiteral("Video");
    filter->filterType = QStringLiteral("Cropping");
    filter->EditorUnused = true;
    item->EncodeFilterObjects.push_back(filter);
    ASSERT_TRUE(WindowOpeners::loadFilter(0, Integer(item->EncodeFilterObjects.size() - 1)));
    WindowCropping& window = FormWindow::instance<WindowCropping>();
    ASSERT_EQ(window.item(), item);

    // The frame comes from ffmpeg in the background.
    window.setCanvasSize(640, 360);
    window.show();
    window.updateDisplay(true);
    ASSERT_TRUE(TestSupport::waitFor([&] { return !window.OriginalMovieImage.isNull(); }, 60000));
    EXPECT_EQ(window.OriginalMovieImage.size(), QSize(640, 360));
    EXPECT_FALSE(item->CropImage.value<QImage>().isNull());

    // "2.35:1": 640 wide keeps 272 rows.
    window.PopupMenu4.setSelectedRowIndex(int(CropPresets::rows().indexOf(QStringLiteral("2.35:1"))));
    EXPECT_EQ(window.LabelNewSize.text(), QStringLiteral("640x272"));
    EXPECT_EQ(encodedSize(item), QStringLiteral("640x272"));

    // The top-left handle 51 points right and 11 down.
    window.CanvasDisplay_MouseDown(3, 3);
    window.CanvasDisplay_MouseDrag(54, 14);
    window.CanvasDisplay_MouseUp(54, 14);
    EXPECT_EQ(filter->CropLeft, 51 + 1); // 51 would leave 589 columns
    EXPECT_EQ(filter->CropTop, 11 + 1);
    const QString shown = window.LabelNewSize.text();
    EXPECT_EQ(shown, QStringLiteral("588x260"));
    EXPECT_EQ(encodedSize(item), shown);

    // "Cropping to 4:3": the fields take the centred cut the line makes.
    window.Convert_FilterAutoCropTypes.setSelectedRowIndex(2);
    ASSERT_TRUE(TestSupport::waitFor([&] { return !window.detecting(); }, 60000));
    EXPECT_EQ(window.LabelNewSize.text(), QStringLiteral("480x360")) << window.LabelStatus.text().toStdString();
    EXPECT_EQ(encodedSize(item), QStringLiteral("480x360"));
    window.hide();
}
