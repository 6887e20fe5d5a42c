// The advanced settings window marks the rows whose option the chosen
// encoder of the real ffmpeg does not take, learns what it needs in the
// background, follows the video codec the user chooses, and the line that
// the item compiles to agrees with the marks.

#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "core/NewBatchItem.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "support/InstalledFFmpeg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace {

class AdvancedSettingNotesWindowTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffprobe")) || !InstalledFFmpeg::use())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        setCodecWindows::install();
        EncodeFunctions::installSettingNotes();
    }

    void TearDown() override
    {
        WindowAdvancedSettings::settingNote = {};
        InstalledFFmpeg::drop();
        EncodeTest::TearDown();
    }

    BatchItem importClip()
    {
        const QString source = TestSupport::makeMedia(QStringLiteral("notes-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-c:v", "mpeg4" });
        EXPECT_FALSE(source.isEmpty());
        const NewBatchItem::SourceProbe probe = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), source);
        const MediaProbe::ProbeReading reading = MediaProbe::readProbeReport(probe.report, false);
        NewBatchItem::PresetSelection selection;
        selection.container = QStringLiteral("MKV");
        const BatchItem item = NewBatchItem::makeItem(FileRef(source), reading, probe.sizeBytes, probe.mediaInfoLines,
            selection, FileRef(folder + QStringLiteral("/out")));
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        setCodecWindows::setWindow(item->EncodeContainer, 1);
        return item;
    }

    static ContainerControladvanced& rows()
    {
        return FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1;
    }

    // Waits, with a generous limit, for the background learning to settle
    // `done`.
    static bool waitFor(const std::function<bool()>& done)
    {
        QDeadlineTimer limit(120000);
        while (!done() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    }

    static QString advancedLine() { return EncodeFunctions::compileAdvancedOptions(0); }
};

TEST_F(AdvancedSettingNotesWindowTest, RowsTheEncoderCannotTakeAreMarkedAndFollowTheChosenCodec)
{
    for (const char* encoder : { "libvpx-vp9", "libx264" }) {
        if (!FFmpegCapabilities::hasEncoder(QLatin1String(encoder)).value_or(false))
            GTEST_SKIP() << "no " << encoder;
    }
    FFmpegCapabilities::forgetLearntOptions();
    importClip();
    ASSERT_TRUE(Functions::Load_WindowVideoOptions(0));
    auto& video = FormWindow::instance<WindowVideoSettings>();
    video.Convert_VideoCodec.setString(QStringLiteral("VP9"));
    ASSERT_EQ(Properties::batchList.front()->EncodeVideoStreamsObjects.front()->codec, QStringLiteral("VP9"));
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));

    // libvpx-vp9's options are learnt in the background; then the motion
    // search is marked, the generic B-frames are not.
    ASSERT_TRUE(waitFor([] { return !rows().VideoMotionEstimation.note().isEmpty(); }));
    EXPECT_EQ(rows().VideoMotionEstimation.note(),
        QStringLiteral("The encoder libvpx-vp9 of this FFmpeg does not take this option"));
    EXPECT_EQ(rows().VideoBFrames.note(), QString());
    EXPECT_EQ(rows().Convert_AdvancedQcompress.note(), QString());

    // The line agrees: the marked setting, chosen, is not in it; the other is.
    rows().VideoMotionEstimation.setSelectedRowIndex(4);
    rows().VideoBFrames.setSelectedRowIndex(4);
    QString line = advancedLine();
    EXPECT_FALSE(line.contains(QStringLiteral("-motion-est"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral(" -bf 2"))) << line.toStdString();

    // x264 has a motion search of its own: the mark goes once it is learnt,
    // and the search the H.264 set-up chooses is in the line.
    video.Convert_VideoCodec.setString(QStringLiteral("H264"));
    ASSERT_TRUE(waitFor([] { return rows().VideoMotionEstimation.note().isEmpty(); }));
    line = advancedLine();
    EXPECT_TRUE(line.contains(QStringLiteral(" -motion-est "))) << line.toStdString();

    // Without a program nothing is marked.
    video.Convert_VideoCodec.setString(QStringLiteral("VP9"));
    ASSERT_TRUE(waitFor([] { return !rows().VideoMotionEstimation.note().isEmpty(); }));
    Properties::FFmpegPath = FileRef();
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(rows().VideoMotionEstimation.note(), QString());
}

} // namespace
