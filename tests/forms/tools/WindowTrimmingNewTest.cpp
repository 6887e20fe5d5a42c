// The trimming window without a display: what its range writes into the
// item, the arrows' stepping, the still's command, and a real still.

#include "forms/tools/WindowTrimmingNew.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"
#include "support/InstalledFFmpeg.h"
#include "support/MediaClips.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class TrimmingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    // An item of ten seconds at `fps`, selected, with these trimming texts.
    BatchItem addItem(const QString& fps, const QString& start = {}, const QString& startFrame = {},
        const QString& stop = {}, const QString& stopFrame = {})
    {
        auto item = std::make_shared<batchObject>();
        item->VideoFPS = fps;
        item->PlayTime = QStringLiteral("00:00:10.00");
        item->EncodeTrimmingStart = start;
        item->EncodeTrimmingStartFrame = startFrame;
        item->EncodeTrimmingStop = stop;
        item->EncodeTrimmingStopFrame = stopFrame;
        Properties::batchList.append(item);
        Properties::selectedBatch = Properties::batchList.size() - 1;
        return item;
    }

    struct Texts {
        QString start, startFrame, stop, stopFrame, length;
    };
    static Texts texts(const batchObject& item)
    {
        return { item.EncodeTrimmingStart, item.EncodeTrimmingStartFrame, item.EncodeTrimmingStop,
            item.EncodeTrimmingStopFrame, item.EncodeTrimmingLength };
    }
    static void expectTexts(const batchObject& item, const Texts& expected)
    {
        const Texts got = texts(item);
        EXPECT_EQ(got.start, expected.start);
        EXPECT_EQ(got.startFrame, expected.startFrame);
        EXPECT_EQ(got.stop, expected.stop);
        EXPECT_EQ(got.stopFrame, expected.stopFrame);
        EXPECT_EQ(got.length, expected.length);
    }

    WindowTrimmingNew& window() { return FormWindow::instance<WindowTrimmingNew>(); }
};

} // namespace

TEST_F(TrimmingWindowTest, RangeChangesWriteTheFiveTexts)
{
    // Only a start text: the full range shows, nothing is written yet.
    const BatchItem item = addItem(QStringLiteral("25"), QStringLiteral("00:00:00"));
    WindowTrimmingNew& w = window();
    w.initiate();
    EXPECT_EQ(w.ContainerSlider1.GetStartTime(), 0);
    EXPECT_EQ(w.ContainerSlider1.GetEndTime(), 250);
    expectTexts(*item, { "00:00:00", "", "", "", "" });

    w.ContainerSlider1.SetStartTime(30);
    expectTexts(*item, { "00:00:01", "05", "00:00:10", "00", "00:00:08" });

    // The length drops its frames: 2 s and 24 frames.
    w.ContainerSlider1.SetEndTime(30 + 74);
    EXPECT_EQ(item->EncodeTrimmingLength, QStringLiteral("00:00:02"));
}

TEST_F(TrimmingWindowTest, InitiateAppliesTheStoredRangeInTwoSteps)
{
    const BatchItem item = addItem(
        QStringLiteral("25"), QStringLiteral("00:00:02"), QStringLiteral("10"), QStringLiteral("00:00:05"), QStringLiteral("00"));
    WindowTrimmingNew& w = window();
    std::vector<Texts> seen;
    const auto handler = w.ContainerSlider1.TimeChanged;
    w.ContainerSlider1.TimeChanged = [&] {
        handler();
        seen.push_back(texts(*item));
    };
    w.initiate();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].stop, QStringLiteral("00:00:10")); // the full duration first
    expectTexts(*item, { "00:00:02", "10", "00:00:05", "00", "00:00:02" });
    EXPECT_EQ(w.ContainerSlider1.GetStartTime(), 60);
    EXPECT_EQ(w.ContainerSlider1.GetEndTime(), 125);
}

TEST_F(TrimmingWindowTest, EditsGoToTheItemTheWindowWasOpenedFor)
{
    const BatchItem first = addItem(QStringLiteral("25"));
    WindowTrimmingNew& w = window();
    w.initiate();
    const BatchItem second = addItem(QStringLiteral("25"));
    w.ContainerSlider1.SetStartTime(50);
    EXPECT_EQ(first->EncodeTrimmingStart, QStringLiteral("00:00:02"));
    EXPECT_TRUE(second->EncodeTrimmingStart.isEmpty());
    EXPECT_EQ(w.item(), first);
}

TEST_F(TrimmingWindowTest, NoFrameRateKeepsTheSliderAndArrowsDisabled)
{
    const BatchItem item = addItem(QString(), QStringLiteral("00:00:01"), QStringLiteral("03"));
    WindowTrimmingNew& w = window();
    w.initiate();
    EXPECT_FALSE(w.ContainerSlider1.enabled());
    EXPECT_FALSE(w.UpDownArrows1.enabled());
    EXPECT_EQ(w.LabelNote.text(), WindowTrimmingNew::noFrameRateText());
    EXPECT_TRUE(w.ContainerSlider1.rateAssumed());
    w.ContainerSlider1.StartTimeField.setSelection(4, 0);
    w.UpDownArrows1_Up();
    expectTexts(*item, { "00:00:01", "03", "", "", "" });
}

TEST_F(TrimmingWindowTest, ArrowsStepCarryBorrowAndStayInBounds)
{
    struct Case {
        const char* name;
        const char* fps;
        bool startField;
        bool up;
        const char* start;
        const char* end;
        qint64 caret;
        const char* written; // empty: nothing happens
        double position; // the handle's frame afterwards
    };
    // The movie is 10 s long (250 frames at 25 fps).
    const Case cases[] = {
        { "start not before the end", "25", true, true, "00:00:05.24", "00:00:05.24", 10, "", 0 },
        { "frame carries", "25", true, true, "00:00:05.24", "00:00:09.00", 10, "00:00:06:00", 150 },
        { "frame borrows", "25", true, false, "00:00:06.00", "00:00:09.00", 10, "00:00:05:24", 149 },
        { "frame at 29.97 stops at 28", "29.97", true, true, "00:00:01.28", "00:00:05.00", 10, "00:00:02:00",
            2 * 29.97 },
        { "minutes floor at zero", "25", true, false, "00:00:03.00", "00:00:09.00", 4, "00:00:03:00", 75 },
        { "start at zero", "25", true, false, "00:00:00.00", "00:00:09.00", 10, "", 0 },
        { "start stops a frame before the end", "25", true, true, "00:00:08.00", "00:00:08.05", 7, "00:00:08:04",
            204 },
        { "end down to the start stops a frame after it", "25", false, false, "00:00:02.00", "00:00:02.03", 1,
            "00:00:02:01", 51 },
        { "end up past the length", "25", false, true, "00:00:01.00", "00:00:09.24", 1, "00:00:10:00", 250 },
        { "end already at the length", "25", false, true, "00:00:01.00", "00:00:10.00", 10, "", 250 },
        { "caret before a colon steps the segment after it", "25", true, true, "00:00:02.03", "00:00:09.00", 5,
            "00:00:03:03", 78 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWindow::destroyAllInstances();
        Properties::batchList.clear();
        addItem(QLatin1String(c.fps));
        WindowTrimmingNew& w = window();
        w.initiate();
        ContainerSlider& slider = w.ContainerSlider1;
        const double before = c.startField ? slider.GetStartTime() : slider.GetEndTime();
        slider.StartTimeField.setText(QLatin1String(c.start));
        slider.EndTimeField.setText(QLatin1String(c.end));
        SliderTimeField& field = c.startField ? slider.StartTimeField : slider.EndTimeField;
        field.setSelection(c.caret, 0);
        if (c.startField)
            c.up ? w.UpDownArrows1_Up() : w.UpDownArrows1_Down();
        else
            c.up ? w.UpDownArrows2_Up() : w.UpDownArrows2_Down();
        EXPECT_FALSE(slider.mDraggingStart || slider.mDraggingEnd);
        if (QLatin1String(c.written).isEmpty()) {
            EXPECT_EQ(field.text(), QLatin1String(c.startField ? c.start : c.end));
            EXPECT_EQ(c.startField ? slider.GetStartTime() : slider.GetEndTime(), before);
            continue;
        }
        EXPECT_EQ(field.text(), QLatin1String(c.written));
        EXPECT_NEAR(c.startField ? slider.GetStartTime() : slider.GetEndTime(), c.position, 1e-9);
    }
}

TEST_F(TrimmingWindowTest, ArrowsSelectTheSteppedSegmentAndAskForOne)
{
    addItem(QStringLiteral("25"));
    WindowTrimmingNew& w = window();
    w.initiate();
    SliderTimeField& start = w.ContainerSlider1.StartTimeField;
    start.setText(QStringLiteral("00:00:02.03"));
    start.setSelection(2, 0); // directly before the first colon: the minutes
    w.UpDownArrows1_Down(); // at 0 they stay 0; the text is written anew
    EXPECT_EQ(start.text(), QStringLiteral("00:00:02:03"));
    EXPECT_EQ(start.SelStart, 3);
    EXPECT_EQ(start.SelLength, 2);

    ScriptedDialogService dialogs;
    start.setSelection(0, 0);
    w.UpDownArrows1_Up();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].message, WindowTrimmingNew::stepMessage());
    EXPECT_EQ(start.text(), QStringLiteral("00:00:02:03"));

    // Both forms of a time code, and the frame count of the example.
    EXPECT_EQ(WindowTrimmingNew::frameCount(0, 1, 2, 3, 25), 1553);
    const auto colon = WindowTrimmingNew::parseTimeCode(QStringLiteral("00:01:02:03"));
    const auto point = WindowTrimmingNew::parseTimeCode(QStringLiteral("00:01:02.03"));
    EXPECT_EQ(colon.f, 3);
    EXPECT_EQ(point.f, 3);
    EXPECT_EQ(point.segments, 4);
    EXPECT_FALSE(WindowTrimmingNew::parseTimeCode(QStringLiteral("12")).valid);
}

TEST_F(TrimmingWindowTest, StillCommandSeekTextAndFit)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(WindowTrimmingNew::previewSeekText(1, 29.97), QStringLiteral("0.03"));
    EXPECT_EQ(WindowTrimmingNew::previewSeekText(100, 23.976), QStringLiteral("4.17"));
    EXPECT_EQ(WindowTrimmingNew::previewSeekText(250, 25), QStringLiteral("10.00"));
    EXPECT_EQ(WindowTrimmingNew::previewCommandLine(QStringLiteral("ffmpeg"), QStringLiteral("'/a b.mov'"), 250, 25, 960),
        QStringLiteral("ffmpeg -v quiet -hide_banner -ss 10.00 -i '/a b.mov' -an -sn -dn -vf "
                       "scale=iw*sar:ih,scale=960:-1 -c:v mjpeg -q:v 2 -frames:v 1 -f image2pipe pipe:1"));
    QLocale::setDefault(saved);

    EXPECT_EQ(WindowTrimmingNew::fittedRect({ 960, 540 }, { 960, 558 }), QRect(0, 9, 960, 540));
    EXPECT_EQ(WindowTrimmingNew::fittedRect({ 960, 1707 }, { 960, 558 }), QRect(323, 0, 313, 558));
    EXPECT_EQ(WindowTrimmingNew::fittedRect({ 960, 720 }, { 960, 558 }), QRect(108, 0, 744, 558));
}

TEST_F(TrimmingWindowTest, RealStillOfTheStartAndOneGrabAtATime)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg installed";
    const QString clip = MediaClips::tenSecondVideo();
    ASSERT_FALSE(clip.isEmpty());
    const BatchItem item = addItem(QStringLiteral("25"));
    item->sourcePath = FileRef(clip);
    WindowTrimmingNew& w = window();
    w.initiate();
    // A drag's many changes while the first grab runs start no more grabs.
    for (int frame = 10; frame < 60; frame += 5)
        w.ContainerSlider1.SetStartTime(frame);
    EXPECT_EQ(w.previewRuns(), 1);
    EXPECT_TRUE(TestSupport::waitFor([&] { return !w.mCurrentPreviewImage.isNull(); }, 60000));
    EXPECT_EQ(w.mCurrentPreviewImage.width(), 960);
    EXPECT_EQ(w.mCurrentPreviewImage.height(), 720);
    EXPECT_EQ(w.mCurrentPreviewFrame, 10);
    // The handle rests at 55: one more grab follows it there.
    EXPECT_TRUE(TestSupport::waitFor([&] { return w.mCurrentPreviewFrame == 55 && !w.mPreviewGenerating; }, 60000));
    EXPECT_EQ(w.previewRuns(), 2);

    // A cancelled request is dropped; the next one delivers.
    w.GeneratePreviewForFrame(200);
    w.CancelPreview();
    w.ContainerSlider1.SetStartTime(100);
    EXPECT_TRUE(TestSupport::waitFor([&] { return w.mCurrentPreviewFrame == 100; }, 60000));
    TestSupport::waitFor([] { return false; }, 500);
    EXPECT_EQ(w.mCurrentPreviewFrame, 100);
    InstalledFFmpeg::drop();
}

TEST_F(TrimmingWindowTest, StillSeekIsCutSoItNeverPassesTheFrame)
{
    // Frame 2 at 30 fps lies at 0.0667 s: a seek of 0.07 would show frame 3.
    EXPECT_EQ(WindowTrimmingNew::previewSeekText(2, 30), QStringLiteral("0.06"));
    EXPECT_EQ(WindowTrimmingNew::previewSeekText(7, 25), QStringLiteral("0.28"));
    EXPECT_EQ(WindowTrimmingNew::previewSeekText(29, 25), QStringLiteral("1.16"));
    EXPECT_EQ(WindowTrimmingNew::previewSeekText(0, 25), QStringLiteral("0.00"));
}

TEST_F(TrimmingWindowTest, ReadyProgramListAndSourceStart)
{
    EXPECT_EQ(WindowTrimmingNew::stillListForReadyProgram(QStringLiteral("/m/it's a.mp4"), QStringLiteral("4.17"), 1400000),
        QByteArray("ffconcat version 1.0\nfile 'file:/m/it'\\''s a.mp4'\ninpoint 5.570000\n"));
    EXPECT_EQ(WindowTrimmingNew::stillListForReadyProgram(QStringLiteral("/a.mkv"), QStringLiteral("0.03"), 0),
        QByteArray("ffconcat version 1.0\nfile 'file:/a.mkv'\ninpoint 0.030000\n"));

    const struct {
        const char* report;
        qint64 start;
    } reports[] = {
        { "Input #0, mpegts, from 'a.ts':\n  Duration: 00:00:02.00, start: 1.400000, bitrate: 90 kb/s\n", 1400000 },
        { "Input #0, mov,mp4, from 'a.mp4':\n  Duration: 00:00:02.00, start: 0.000000, bitrate: 9 kb/s\n", 0 },
        { "Input #0, avi, from 'a.avi':\n  Duration: 00:00:02.00, bitrate: 9 kb/s\n", 0 },
        { "Input #0, mov,mp4, from 'a.mp4':\n  Duration: 00:00:02.00, start: -0.040000, bitrate: 9 kb/s\n", -1 },
        { "a.mp4: Invalid data found when processing input\n", -1 },
    };
    for (const auto& r : reports)
        EXPECT_EQ(WindowTrimmingNew::sourceStartFromReport(QString::fromUtf8(r.report)), r.start) << r.report;
}

namespace {

// The frame numbered `frame` of `clip` (counted from the first, decoded from
// the start), through the still's own scaling and JPEG.
QImage frameByNumber(const QString& clip, int frame)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-v", "error", "-i", clip, "-an", "-vf",
            QStringLiteral("select=eq(n\\,%1),scale=iw*sar:ih,scale=960:-1").arg(frame), "-c:v", "mjpeg", "-q:v",
            "2", "-frames:v", "1", "-f", "image2pipe", "pipe:1" });
    if (!ffmpeg.waitForFinished(60000))
        return {};
    return QImage::fromData(ffmpeg.readAllStandardOutput(), "JPEG");
}

} // namespace

TEST_F(TrimmingWindowTest, StillIsTheExactFrameAlsoFromAReadyProgram)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg installed";
    // testsrc draws a new picture for every frame.
    const struct {
        const char* name;
        QStringList args;
        const char* fps;
    } clips[] = {
        { "still-bframes-25.mp4",
            { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-c:v", "libx264", "-preset",
                "veryfast", "-bf", "3", "-g", "25" },
            "25" },
        { "still-30.mkv",
            { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=2", "-c:v", "libx264", "-preset",
                "veryfast", "-g", "30" },
            "30" },
        // Time stamps that start at 1.4 s.
        { "still-late-start.mkv",
            { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-c:v", "libx264", "-preset",
                "veryfast", "-g", "25", "-output_ts_offset", "1.4" },
            "25" },
    };
    for (const auto& c : clips) {
        SCOPED_TRACE(c.name);
        const QString clip = TestSupport::makeMedia(QString::fromUtf8(c.name), c.args);
        ASSERT_FALSE(clip.isEmpty());
        const BatchItem item = addItem(QString::fromUtf8(c.fps));
        item->PlayTime = QStringLiteral("00:00:02.00");
        item->sourcePath = FileRef(clip);
        FormWindow::destroyAllInstances();
        WindowTrimmingNew& w = window();
        w.initiate();
        // Mid-GOP, backwards, and the neighbours of a frame.
        for (const int frame : { 17, 2, 3, 44, 12 }) {
            SCOPED_TRACE(frame);
            ASSERT_TRUE(TestSupport::waitFor([&] { return !w.mPreviewGenerating; }, 60000));
            w.ContainerSlider1.SetStartTime(frame);
            ASSERT_TRUE(
                TestSupport::waitFor([&] { return !w.mPreviewGenerating && w.mCurrentPreviewFrame == frame; }, 60000));
            const QImage expected = frameByNumber(clip, frame);
            ASSERT_FALSE(expected.isNull());
            EXPECT_TRUE(w.mCurrentPreviewImage == expected);
            EXPECT_FALSE(w.mCurrentPreviewImage == frameByNumber(clip, frame + 1));
        }
        // After the first grab the window's ffmpeg was started beforehand.
        EXPECT_GT(w.previewRunsOfAReadyProgram(), 0);
    }
    InstalledFFmpeg::drop();
}

TEST_F(TrimmingWindowTest, LettingGoOfTheSliderReplacesAGrabOfAPassedPosition)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg installed";
    const BatchItem item = addItem(QStringLiteral("25"));
    item->sourcePath = FileRef(MediaClips::tenSecondVideo());
    WindowTrimmingNew& w = window();
    w.initiate();
    ASSERT_TRUE(TestSupport::waitFor([&] { return !w.mPreviewGenerating; }, 60000));
    w.ContainerSlider1.SetStartTime(30); // a grab runs
    w.ContainerSlider1.SetStartTime(80); // dropped
    const int runs = w.previewRuns();
    ASSERT_TRUE(w.mPreviewGenerating);
    w.ContainerSlider1.MouseRelease();
    EXPECT_EQ(w.previewRuns(), runs + 1);
    EXPECT_TRUE(TestSupport::waitFor([&] { return !w.mPreviewGenerating && w.mCurrentPreviewFrame == 80; }, 60000));
    // Letting go where the grab already is starts nothing.
    w.ContainerSlider1.SetStartTime(120);
    w.ContainerSlider1.MouseRelease();
    EXPECT_EQ(w.previewRuns(), runs + 2);
    EXPECT_TRUE(TestSupport::waitFor([&] { return !w.mPreviewGenerating && w.mCurrentPreviewFrame == 120; }, 60000));
    InstalledFFmpeg::drop();
}

TEST_F(TrimmingWindowTest, AnFFmpegThatCannotGrabFromAListKeepsToThePlainCommand)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg installed";
    // An ffmpeg that refuses an option of the list's command, as a build of
    // another version might.
    const QString program = TestSupport::scratchDir() + QStringLiteral("/ffmpeg-without-copyts");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do [ \"$a\" = -copyts ] && exit 1; done\nexec ffmpeg \"$@\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    Properties::FFmpegPath = FileRef(program);
    const QString clip = MediaClips::tenSecondVideo();
    const BatchItem item = addItem(QStringLiteral("25"));
    item->sourcePath = FileRef(clip);
    WindowTrimmingNew& w = window();
    w.initiate();
    for (const int frame : { 30, 87, 12 }) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(TestSupport::waitFor([&] { return !w.mPreviewGenerating; }, 60000));
        w.ContainerSlider1.SetStartTime(frame);
        ASSERT_TRUE(
            TestSupport::waitFor([&] { return !w.mPreviewGenerating && w.mCurrentPreviewFrame == frame; }, 60000));
        EXPECT_TRUE(w.mCurrentPreviewImage == frameByNumber(clip, frame));
    }
    EXPECT_EQ(w.previewRunsOfAReadyProgram(), 0);
    InstalledFFmpeg::drop();
}
