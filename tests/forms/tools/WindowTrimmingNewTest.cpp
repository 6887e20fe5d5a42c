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
