// The time-range slider without a display: its time texts, its set-up, the
// typed times, dragging, the hold-to-zoom, the time scale and the strip's
// arithmetic and cache.

#include "forms/kit/ContainerSlider.h"
#include "forms/kit/ThumbnailGeneratorThread.h"
#include "model/Properties.h"
#include "support/FakeTimerClock.h"
#include "support/TestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A slider set up without a movie file (no strip is made), with an ffmpeg
// program named so that Initiate goes through.
class SliderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedFFmpeg = Properties::FFmpegPath;
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        slider.TimeChanged = [this] { ++timeChanges; };
    }
    void TearDown() override { Properties::FFmpegPath = m_savedFFmpeg; }

    // The user's typing: one character at a time at the end of the field.
    static void typeInto(SliderTimeField& field, const QString& characters)
    {
        for (const QChar c : characters) {
            field.SelStart = field.text().size();
            field.type(field.text() + c);
        }
    }

    ContainerSlider slider;
    int timeChanges = 0;

private:
    FileRef m_savedFFmpeg;
};

} // namespace

// ---- Time texts ----

TEST(ContainerSliderTimeText, FramesToTextByBothRules)
{
    struct Case {
        double rate;
        qint64 frame;
        const char* framesToTime;
        const char* formatTime;
    };
    const Case cases[] = {
        { 25, 0, "00:00:00.00", "00:00:00.00" },
        { 25, 1537, "00:01:01.12", "00:01:01.12" },
        { 25, 90000, "01:00:00.00", "01:00:00.00" },
        { 25, 9000000, "100:00:00.00", "100:00:00.00" },
        { 29.97, 29, "00:00:00.28", "00:00:00.00" },
        { 29.97, 30, "00:00:01.00", "00:00:01.01" },
        { 29.97, 1798, "00:00:59.28", "00:00:59.00" }, // frame number capped at 28
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " fps, frame " + std::to_string(c.frame));
        EXPECT_EQ(ContainerSlider::FramesToTime(c.frame, c.rate), QLatin1String(c.framesToTime));
        ContainerSlider slider;
        slider.mFrameRate = c.rate;
        EXPECT_EQ(slider.FormatTime(double(c.frame)), QLatin1String(c.formatTime));
    }
    // A rate of 0 never divides by zero.
    EXPECT_EQ(ContainerSlider::FramesToTime(100, 0), QStringLiteral("00:00:00.00"));
    EXPECT_EQ(ContainerSlider().FormatTime(100), QStringLiteral("00:00:00.00"));
}

TEST(ContainerSliderTimeText, TextToSecondsAndFrames)
{
    struct Case {
        const char* text;
        double seconds;
        double frames;
    };
    const Case cases[] = {
        { "00:01:01.12", 61.48, 1537.5 },
        { "00:00:01.50", 3, 37.5 }, // 50 frames are 2 s; as frames, 50 reads as hundredths
        { "00:01:01", 61, 0 },
        { "01:01", 0, 0 },
        { "00:75:00.00", 4500, 112500.5 },
        { "1:2:3:4.5", 3723, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ContainerSlider::TimeCodeToSeconds(QLatin1String(c.text), 25), c.seconds);
        EXPECT_DOUBLE_EQ(ContainerSlider::TimeToFrames(QLatin1String(c.text), 25), c.frames);
    }
}

TEST(ContainerSliderTimeText, ValidateTimeStringForAMovieOfFortySeconds)
{
    ContainerSlider slider;
    slider.mFrameRate = 25;
    slider.mDuration = 1000;
    const std::pair<const char*, bool> cases[] = {
        { "00:00:10.24", true },
        { "0:0:3.4", true },
        { "00:00:10.25", false }, // frame not below the rate
        { "24:00:00.00", false },
        { "00:60:00.00", false },
        { "-1:00:00.00", false },
        { "00:00:10", false },
        { "12:00", false },
        { "", false },
        { "   ", false },
        { "00:00:40.00", true }, // the whole duration
        { "00:00:50.00", false }, // beyond it
        { "aa:00:10.00", false },
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(slider.ValidateTimeString(QLatin1String(text)), valid);
    }
}

TEST(ContainerSliderTimeText, TypingAidCompletesSeparators)
{
    const std::pair<const char*, const char*> cases[] = {
        { "12", "12:" },
        { "1a2", "12:" },
        { "1a2b", "12:" },
        { "12:34", "12:34:" },
        { "12:3", "12:3" },
        { "12:34:56", "12:34:56." },
        { "12:34:56.", "12:34:56." },
        { "12:34:56.789", "12:34:56.78" },
    };
    for (const auto& [typed, completed] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(ContainerSlider::FormatTimeInput(QLatin1String(typed)), QLatin1String(completed));
    }
}

// ---- Set-up ----

TEST_F(SliderFixture, InitiateSetsHandlesFieldsAndEvents)
{
    struct Case {
        const char* name;
        qint64 start, end;
        bool single;
        double expectStart, expectEnd;
        int expectEvents;
    };
    const Case cases[] = {
        { "single handle at 5", 5, 0, true, 5, 1000, 1 },
        { "single handle at 0", 0, 0, true, 0, 1000, 0 },
        { "trimming 250 to 750", 250, 750, false, 250, 750, 2 },
        { "start after end", 800, 700, false, 800, 1000, 1 },
        { "end beyond the movie", 10, 5000, false, 10, 1000, 2 },
        { "start beyond the movie", 5000, 0, false, 999, 1000, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerSlider s;
        int events = 0;
        s.TimeChanged = [&] { ++events; };
        ASSERT_TRUE(s.Initiate(QString(), 1000, 25, c.start, c.end, c.single));
        EXPECT_EQ(s.GetStartTime(), c.expectStart);
        EXPECT_EQ(s.GetEndTime(), c.expectEnd);
        EXPECT_EQ(s.GetDuration(), c.expectEnd - c.expectStart);
        EXPECT_EQ(events, c.expectEvents);
        EXPECT_EQ(s.EndTimeField.visible(), !c.single);
        EXPECT_EQ(s.StartTimeField.text(), ContainerSlider::FramesToTime(qint64(c.expectStart), 25));
        EXPECT_EQ(s.EndTimeField.text(), ContainerSlider::FramesToTime(qint64(c.expectEnd), 25));
        EXPECT_EQ(s.mThumbnailWidth, 70);
        EXPECT_EQ(s.mThumbnailHeight, 50);
    }
}

TEST_F(SliderFixture, InitiateWithoutFFmpegKeepsTheMovieAndHandles)
{
    ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 100, 400, false));
    Properties::FFmpegPath = FileRef();
    EXPECT_FALSE(slider.Initiate(QString(), 2000, 30, 5, 0, true));
    EXPECT_EQ(slider.mDuration, 1000);
    EXPECT_EQ(slider.mFrameRate, 25);
    EXPECT_EQ(slider.GetStartTime(), 100);
    EXPECT_FALSE(slider.EndTimeField.visible());
}

TEST_F(SliderFixture, UnknownFrameRateTimesAtTwentyFiveAndSaysSo)
{
    for (const double rate : { 0.0, -3.0, std::nan("") }) {
        SCOPED_TRACE(rate);
        ASSERT_TRUE(slider.Initiate(QString(), 250, rate, 0, 0, true));
        EXPECT_EQ(slider.mFrameRate, 25);
        EXPECT_TRUE(slider.rateAssumed());
        EXPECT_EQ(slider.paintModel().note, ContainerSlider::assumedRateNote());
        EXPECT_EQ(slider.EndTimeField.text(), QStringLiteral("00:00:10.00"));
    }
    ASSERT_TRUE(slider.Initiate(QString(), 250, 29.97, 0, 0, true));
    EXPECT_FALSE(slider.rateAssumed());
    EXPECT_TRUE(slider.paintModel().note.isEmpty());
}

TEST_F(SliderFixture, SettersKeepStartBeforeEndAndAlwaysRaise)
{
    ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 100, 400, false));
    timeChanges = 0;
    slider.SetStartTime(400);
    EXPECT_EQ(slider.GetStartTime(), 399);
    slider.SetEndTime(100);
    EXPECT_EQ(slider.GetEndTime(), 400);
    slider.SetStartTime(399); // unchanged, still raised
    slider.SetStartTimeNoFieldsUpdate(10);
    EXPECT_EQ(slider.StartTimeField.text(), QStringLiteral("00:00:15.24")); // fields left alone
    EXPECT_EQ(timeChanges, 4);

    ContainerSlider empty;
    ASSERT_TRUE(empty.Initiate(QString(), 0, 25, 5, 0, false));
    EXPECT_EQ(empty.GetStartTime(), 0);
    empty.SetEndTime(0);
    EXPECT_EQ(empty.GetEndTime(), 1);
}

// ---- Typed times ----

TEST_F(SliderFixture, TypedStartIsCompletedAndAppliedOnReturn)
{
    ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 0, 500, false));
    EXPECT_EQ(slider.StartTimeField.text(), QStringLiteral("00:00:00.00"));
    EXPECT_EQ(slider.EndTimeField.text(), QStringLiteral("00:00:20.00"));
    timeChanges = 0;

    slider.StartTimeField.type(QString());
    typeInto(slider.StartTimeField, QStringLiteral("00001200"));
    EXPECT_EQ(slider.StartTimeField.text(), QStringLiteral("00:00:12.00"));
    EXPECT_EQ(timeChanges, 0);
    EXPECT_TRUE(slider.StartTimeField.keyDown(QStringLiteral("\r")));
    EXPECT_EQ(slider.GetStartTime(), 300.5);
    EXPECT_EQ(slider.GetEndTime(), 500.5);
    EXPECT_EQ(slider.StartTimeField.text(), QStringLiteral("00:00:12.00"));
    EXPECT_EQ(timeChanges, 1);
    EXPECT_FALSE(slider.StartTimeField.keyDown(QStringLiteral("\t")));
}

TEST_F(SliderFixture, RefusedTypedTimesRestoreTheFields)
{
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        bool startFocused; // else the end field
    };
    const Case cases[] = {
        { "start not before end", "00:00:25.00", "00:00:20.00", true },
        { "frame not below the rate", "00:00:12.30", "00:00:20.00", true },
        { "end beyond the movie", "00:00:01.00", "00:00:55.00", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 0, 500, false));
        timeChanges = 0;
        const int startFocus = slider.StartTimeField.focusRequests();
        const int endFocus = slider.EndTimeField.focusRequests();
        slider.StartTimeField.type(QLatin1String(c.start));
        slider.EndTimeField.type(QLatin1String(c.end));
        slider.EndTimeField.keyDown(QStringLiteral("\r"));
        EXPECT_EQ(slider.StartTimeField.text(), c.startFocused ? QStringLiteral("00:00:00.00") : QLatin1String(c.start));
        EXPECT_EQ(slider.EndTimeField.text(), QStringLiteral("00:00:20.00"));
        EXPECT_EQ(slider.StartTimeField.focusRequests() - startFocus, c.startFocused ? 1 : 0);
        EXPECT_EQ(slider.EndTimeField.focusRequests() - endFocus, c.startFocused ? 0 : 1);
        SliderTimeField& refused = c.startFocused ? slider.StartTimeField : slider.EndTimeField;
        EXPECT_EQ(refused.SelStart, 0);
        EXPECT_EQ(refused.SelLength, refused.text().size());
        EXPECT_EQ(slider.GetStartTime(), 0);
        EXPECT_EQ(slider.GetEndTime(), 500);
        EXPECT_EQ(timeChanges, 0);
    }
}

TEST_F(SliderFixture, LeavingAFieldAppliesOnlyAChangedText)
{
    ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 0, 500, false));
    timeChanges = 0;
    slider.StartTimeField.focusLost();
    EXPECT_EQ(timeChanges, 0);

    slider.EndTimeField.type(QStringLiteral("00:00:30.00"));
    slider.EndTimeField.focusLost();
    EXPECT_EQ(slider.GetStartTime(), 0.5);
    EXPECT_EQ(slider.GetEndTime(), 750.5);
    EXPECT_EQ(timeChanges, 1);
    slider.EndTimeField.focusLost(); // the applied text is the last valid one now
    EXPECT_EQ(timeChanges, 1);
}

TEST_F(SliderFixture, SingleHandleAppliesTheStartAgainstTheHiddenEnd)
{
    ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 0, 0, true));
    slider.StartTimeField.type(QStringLiteral("00:00:12.00"));
    slider.StartTimeField.keyDown(QStringLiteral("\r"));
    EXPECT_EQ(slider.GetStartTime(), 300.5);
    EXPECT_EQ(slider.GetEndTime(), 1000);
}

TEST_F(SliderFixture, DeletedColonComesBackWithTheCaretAfterIt)
{
    slider.StartTimeField.type(QStringLiteral("12:"));
    slider.StartTimeField.SelStart = 2;
    slider.StartTimeField.type(QStringLiteral("12"));
    EXPECT_EQ(slider.StartTimeField.text(), QStringLiteral("12:"));
    EXPECT_EQ(slider.StartTimeField.SelStart, 3);
}

// ---- Dragging ----

TEST_F(SliderFixture, DraggingKeepsTheHandlesApartAndTheRangeInside)
{
    struct Case {
        const char* name;
        qint64 start, end;
        bool single;
        qint64 pressX, dragX;
        bool grabsStart, grabsEnd, grabsRange;
        double expectStart, expectEnd;
    };
    // 1000 frames on 832 pixels.
    const Case cases[] = {
        { "start past the end", 1, 500, false, 0, 600, true, false, false, 499, 500 },
        { "end past the start", 500, 1000, false, 832, 100, false, true, false, 500, 501 },
        { "range beyond the end", 200, 400, false, 250, 900, false, false, true, 800, 1000 },
        { "range beyond the start", 200, 400, false, 250, -200, false, false, true, 0, 200 },
        { "both handles in reach", 500, 505, false, 418, 418, true, false, false, 500, 505 },
        { "single handle, away from it", 500, 0, true, 700, 20, false, false, false, 500, 1000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerSlider s;
        int released = 0;
        s.MouseRelease = [&] { ++released; };
        ASSERT_TRUE(s.Initiate(QString(), 1000, 25, c.start, c.end, c.single));
        EXPECT_TRUE(s.TimeSliderCanvas_MouseDown(c.pressX, 60));
        EXPECT_EQ(s.mDraggingStart, c.grabsStart);
        EXPECT_EQ(s.mDraggingEnd, c.grabsEnd);
        EXPECT_EQ(s.mDraggingRange, c.grabsRange);
        s.TimeSliderCanvas_MouseDrag(c.dragX, 60);
        EXPECT_NEAR(s.GetStartTime(), c.expectStart, 1e-9);
        EXPECT_NEAR(s.GetEndTime(), c.expectEnd, 1e-9);
        s.TimeSliderCanvas_MouseUp(c.dragX, 60);
        EXPECT_FALSE(s.mDraggingStart || s.mDraggingEnd || s.mDraggingRange);
        EXPECT_EQ(released, 1);
    }
}

TEST_F(SliderFixture, DragWritesTruncatedFieldsAndRaisesOnlyOnMoves)
{
    ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 1, 500, false));
    timeChanges = 0;
    slider.TimeSliderCanvas_MouseDown(0, 60);
    slider.TimeSliderCanvas_MouseDrag(100, 60); // 120.19 frames
    EXPECT_NEAR(slider.GetStartTime(), 100.0 / 832 * 1000, 1e-9);
    EXPECT_EQ(slider.StartTimeField.text(), QStringLiteral("00:00:04.20"));
    slider.TimeSliderCanvas_MouseDrag(100, 60);
    EXPECT_EQ(timeChanges, 1);
}

// ---- Zoom ----

TEST_F(SliderFixture, HoldingAHandleZoomsAroundItAndReleaseZoomsOut)
{
    struct Case {
        qint64 start;
        double windowStart, windowEnd;
    };
    // 8320 frames on 832 pixels: ten frames a pixel, so a press lands on the
    // handle's own frame.
    const Case cases[] = { { 100, 0, 300 }, { 5000, 4850, 5150 }, { 8200, 8020, 8320 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        FakeTimerClock clock;
        ContainerSlider s;
        s.setClock([&clock] { return double(clock.nowMs()) / 1000.0; });
        std::vector<bool> zoomEvents;
        s.ZoomModeChanged = [&](bool zoomed) { zoomEvents.push_back(zoomed); };
        ASSERT_TRUE(s.Initiate(QString(), 8320, 25, c.start, 0, true));
        const qint64 x = c.start / 10;
        s.TimeSliderCanvas_MouseDown(x, 60);
        clock.advance(2000);
        EXPECT_FALSE(s.isZoomed()); // the rest began with the first still look
        clock.advance(1000);
        ASSERT_TRUE(s.isZoomed());
        EXPECT_FALSE(s.isAnimating());
        const ContainerSlider::PaintModel zoomed = s.paintModel();
        EXPECT_DOUBLE_EQ(zoomed.displayStart, c.windowStart);
        EXPECT_DOUBLE_EQ(zoomed.displayEnd, c.windowEnd);
        EXPECT_FALSE(zoomed.zoomCaption.isEmpty());

        s.TimeSliderCanvas_MouseUp(x, 60);
        clock.advance(499);
        EXPECT_TRUE(s.isZoomed());
        clock.advance(1000);
        EXPECT_FALSE(s.isZoomed());
        EXPECT_EQ(s.paintModel().displayEnd, 8320);
        EXPECT_EQ(zoomEvents, (std::vector<bool> { true, false }));
    }
}

TEST_F(SliderFixture, MovingThePointerPostponesTheZoom)
{
    FakeTimerClock clock;
    ContainerSlider slider;
    slider.setClock([&clock] { return double(clock.nowMs()) / 1000.0; });
    ASSERT_TRUE(slider.Initiate(QString(), 15000, 25, 5000, 0, true));
    slider.TimeSliderCanvas_MouseDown(277, 60);
    for (int step = 0; step < 60; ++step) {
        clock.advance(50);
        slider.TimeSliderCanvas_MouseDrag(277 + (step % 2), 60);
    }
    EXPECT_FALSE(slider.isZoomed());
    clock.advance(3000);
    EXPECT_TRUE(slider.isZoomed());
    slider.TimeSliderCanvas_MouseUp(277, 60);
}

TEST(ContainerSliderZoom, EasingCurve)
{
    const std::pair<double, double> points[]
        = { { 0, 0 }, { 0.25, 0.0625 }, { 0.5, 0.5 }, { 0.75, 0.9375 }, { 1, 1 } };
    for (const auto& [t, eased] : points)
        EXPECT_DOUBLE_EQ(ContainerSlider::EaseInOutCubic(t), eased) << t;
}

// ---- Time scale ----

TEST_F(SliderFixture, TickSpacingFollowsTheShownRange)
{
    FakeTimerClock clock;
    ContainerSlider slider;
    slider.setClock([&clock] { return double(clock.nowMs()) / 1000.0; });
    ASSERT_TRUE(slider.Initiate(QString(), 15000, 25, 5000, 0, true));
    const ContainerSlider::PaintModel full = slider.paintModel();
    ASSERT_EQ(full.ticks.size(), 11u); // every 60 s, 83.2 pixels apart
    for (size_t i = 0; i < full.ticks.size(); ++i) {
        EXPECT_EQ(full.ticks[i].x, int(1500.0 * double(i) / 15000 * 832));
        EXPECT_EQ(full.ticks[i].label, slider.FormatTime(1500.0 * i));
    }

    slider.TimeSliderCanvas_MouseDown(277, 60);
    clock.advance(3000);
    ASSERT_TRUE(slider.isZoomed());
    const ContainerSlider::PaintModel zoomed = slider.paintModel();
    // 300 frames around the pressed frame (4993.99): every 5 s, 346.7
    // pixels apart, each labelled.
    ASSERT_EQ(zoomed.ticks.size(), 3u);
    EXPECT_NEAR(zoomed.ticks[1].x - zoomed.ticks[0].x, 346.7, 1);
    EXPECT_EQ(zoomed.ticks[1].label, QStringLiteral("00:03:20.00"));
    EXPECT_FALSE(zoomed.ticks[2].label.isEmpty());
    slider.TimeSliderCanvas_MouseUp(277, 60);
}

TEST_F(SliderFixture, PaintShowsHandlesLengthAndNothingForAnEmptyMovie)
{
    ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 250, 750, false));
    ContainerSlider::PaintModel model = slider.paintModel();
    EXPECT_EQ(model.trackY, 118 + 21 - 50);
    EXPECT_EQ(model.startX, 208);
    EXPECT_EQ(model.endX, 624);
    EXPECT_TRUE(model.showEnd);
    EXPECT_EQ(model.lengthText, QStringLiteral("00:00:20.00"));

    ContainerSlider empty;
    model = empty.paintModel();
    EXPECT_TRUE(model.ticks.empty());
    EXPECT_EQ(model.startX, 0);
    EXPECT_EQ(empty.StartTimeField.text(), QStringLiteral("00:00:00.00"));
}

// ---- Strip arithmetic and cache ----

TEST(ContainerSliderStrip, SlotsAndWorkerRuns)
{
    EXPECT_EQ(ContainerSlider::slotCount(832, 70), 12);
    const auto runs = ContainerSlider::workerRuns(12);
    ASSERT_EQ(runs.size(), 6u);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(runs[k], std::make_pair(2 * k, 2 * k + 1));
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(ThumbnailGeneratorThread::slotFrame(0, 1200.0 / 12, i, 1200), 50.0 + 100 * i);

    EXPECT_EQ(ContainerSlider::slotCount(832, 60), 14);
    EXPECT_EQ(ContainerSlider::workerRuns(14).size(), 7u);
    EXPECT_EQ(ContainerSlider::slotCount(50, 70), 1);
    EXPECT_EQ(ContainerSlider::workerRuns(1), (std::vector<std::pair<int, int>> { { 0, 0 } }));
    EXPECT_EQ(ContainerSlider::workerRuns(5).size(), 5u);
    // A range starting at frame 100, slots 10 frames wide.
    EXPECT_DOUBLE_EQ(ThumbnailGeneratorThread::slotFrame(100, 10, 0, 1000), 105);
    EXPECT_DOUBLE_EQ(ThumbnailGeneratorThread::slotFrame(100, 10, 3, 1000), 135);
}

TEST(ContainerSliderStrip, CacheKeysAndEviction)
{
    ContainerSlider slider;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    slider.CacheThumbnail(11.6, picture);
    EXPECT_FALSE(slider.GetCachedThumbnail(12.4).isNull());
    EXPECT_TRUE(slider.GetCachedThumbnail(12.5).isNull());

    for (int frame = 100; slider.cacheSize() < 99; ++frame)
        slider.CacheThumbnail(frame, picture);
    slider.CacheThumbnail(100, picture); // a key that is there: replaced
    EXPECT_EQ(slider.cacheSize(), 99);
    slider.CacheThumbnail(4000, picture);
    EXPECT_EQ(slider.cacheSize(), 100);
    slider.CacheThumbnail(5000, picture);
    EXPECT_EQ(slider.cacheSize(), 80);
    EXPECT_TRUE(slider.GetCachedThumbnail(12).isNull()); // the oldest went
    EXPECT_FALSE(slider.GetCachedThumbnail(5000).isNull());
    slider.CacheThumbnail(6000, QImage()); // no picture, nothing stored
    EXPECT_EQ(slider.cacheSize(), 80);
}

TEST(ContainerSliderStrip, GrabCommandAndSeekText)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ThumbnailGeneratorThread::seekText(25, 25), QStringLiteral("1.00"));
    EXPECT_EQ(ThumbnailGeneratorThread::seekText(12.5, 25), QStringLiteral("0.50"));
    ThumbnailGeneratorThread::Source source;
    source.ffmpegPath = QStringLiteral("'/opt/my ffmpeg'");
    source.videoPath = QStringLiteral("'/films/a b.mov'");
    source.frameRate = 25;
    source.thumbnailHeight = 50;
    EXPECT_EQ(ThumbnailGeneratorThread::commandLine(source, 300, 70),
        QStringLiteral("'/opt/my ffmpeg' -v quiet -hide_banner -skip_frame nokey -noaccurate_seek -ss 12.00 "
                       "-threads 1 -i '/films/a b.mov' -an -sn -dn -fps_mode passthrough -s 70x50 "
                       "-c:v mjpeg -q:v 8 -frames:v 1 -f image2pipe pipe:1"));
    QLocale::setDefault(saved);

    const QImage placeholder = ContainerSlider::CreatePlaceholderThumbnail(70, 50);
    EXPECT_EQ(placeholder.size(), QSize(70, 50));
    EXPECT_EQ(QColor(placeholder.pixel(1, 1)), QColor(0x88, 0x88, 0x88));
    EXPECT_EQ(QColor(placeholder.pixel(1, 48)), QColor(0x66, 0x66, 0x66));
}

TEST_F(SliderFixture, StripShadesTheSlotsOutsideTheSelection)
{
    ASSERT_TRUE(slider.Initiate(QString(), 1200, 25, 150, 1000, false));
    QImage picture(70, 50, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    slider.mThumbnails = { picture, QImage(), picture, QImage(60, 50, QImage::Format_RGB32) };
    for (int i = 4; i < 12; ++i)
        slider.mThumbnails.append(picture);
    const ContainerSlider::PaintModel model = slider.paintModel();
    ASSERT_EQ(model.strip.size(), 11u); // the empty slot is not drawn
    EXPECT_EQ(model.strip[0].x, 0);
    EXPECT_EQ(model.strip[0].y, 118 - 50 - 30);
    EXPECT_EQ(model.strip[0].shadeLeftTo, 70); // whole slot left of the start (x 104)
    EXPECT_EQ(model.strip[1].x, 140); // slot 2
    EXPECT_EQ(model.strip[1].shadeLeftFrom, model.strip[1].shadeLeftTo); // right of the start (104)
    EXPECT_TRUE(model.strip[2].scaled); // 60 wide in a 70-pixel slot
    EXPECT_FALSE(model.strip[0].scaled);
    const ContainerSlider::Slot& last = model.strip.back(); // slot 11, x 770, end at 693
    EXPECT_EQ(last.x, 770);
    EXPECT_EQ(last.shadeRightFrom, 770);
    EXPECT_EQ(last.shadeRightTo, 840);
    const ContainerSlider::Slot& atEnd = model.strip[8]; // slot 9, x 630 to 700
    EXPECT_EQ(atEnd.shadeRightFrom, 693);
}
