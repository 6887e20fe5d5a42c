// The time-range slider's view: the mouse and the fields reach the slider,
// and the timeline with its real strip reads in the light and the dark
// look. Pictures go into the build folder.

#include "ui/kit/ContainerSliderView.h"
#include "forms/kit/ContainerSlider.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"
#include "support/InstalledFFmpeg.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"
#include "ui/kit/AppearancePalette.h"

#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage render(QWidget& widget, bool light)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(AppearancePalette::of(light).color(QPalette::Window));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// How many pixels in `area` have the colour (within a small tolerance).
int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8
                && std::abs(c.blue() - colour.blue()) < 8)
                ++found;
        }
    }
    return found;
}

} // namespace

TEST(ContainerSliderView, MouseAndFieldsReachTheSlider)
{
    const FileRef saved = Properties::FFmpegPath;
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    ContainerSlider slider;
    int changes = 0;
    int releases = 0;
    slider.TimeChanged = [&] { ++changes; };
    slider.MouseRelease = [&] { ++releases; };
    ASSERT_TRUE(slider.Initiate(QString(), 1000, 25, 0, 500, false));
    ContainerSliderView view(slider);
    view.resize(832, 130);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(slider.TimeSliderCanvas.Width(), 832);
    EXPECT_EQ(view.startField()->text(), QStringLiteral("00:00:00.00"));
    EXPECT_EQ(view.endField()->text(), QStringLiteral("00:00:20.00"));

    // Dragging the start handle from 0 to pixel 208 (frame 250).
    QWidget* canvas = view.canvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(1, 90));
    QMouseEvent move(QEvent::MouseMove, QPointF(209, 90), canvas->mapToGlobal(QPointF(209, 90)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(209, 90));
    EXPECT_NEAR(slider.GetStartTime(), 250, 1.5);
    EXPECT_EQ(view.startField()->text(), ContainerSlider::FramesToTime(qint64(slider.GetStartTime()), 25));
    EXPECT_GE(changes, 1);
    EXPECT_EQ(releases, 1);

    // Typing into the emptied end field, then Return.
    changes = 0;
    view.endField()->setFocus();
    view.endField()->selectAll();
    QTest::keyClick(view.endField(), Qt::Key_Backspace);
    QTest::keyClicks(view.endField(), QStringLiteral("00003000"));
    EXPECT_EQ(view.endField()->text(), QStringLiteral("00:00:30.00"));
    QTest::keyClick(view.endField(), Qt::Key_Return);
    EXPECT_EQ(slider.GetEndTime(), 750.5);
    EXPECT_EQ(changes, 1);

    // A refused entry comes back selected, with the focus in the field.
    view.startField()->setFocus();
    view.startField()->selectAll();
    QTest::keyClicks(view.startField(), QStringLiteral("00004000"));
    QTest::keyClick(view.startField(), Qt::Key_Return);
    EXPECT_EQ(view.startField()->text(), ContainerSlider::FramesToTime(qint64(slider.GetStartTime()), 25));
    EXPECT_EQ(view.startField()->selectedText(), view.startField()->text());
    EXPECT_TRUE(view.startField()->hasFocus());
    Properties::FFmpegPath = saved;
}

TEST(ContainerSliderView, TimelineWithItsStripReadsInBothLooks)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg installed";
    const QString clip = MediaClips::tenSecondVideo();
    ASSERT_FALSE(clip.isEmpty());
    for (const bool light : { true, false }) {
        SCOPED_TRACE(light ? "light" : "dark");
        ContainerSlider slider;
        ASSERT_TRUE(slider.Initiate(ShellWords::escape(clip), 250, 25, 50, 200, false));
        ContainerSliderView view(slider);
        view.setPalette(AppearancePalette::of(light));
        view.resize(832, 130);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(TestSupport::waitFor([&] { return slider.thumbnailsGenerated(); }, 120000));
        const QImage image = render(view, light);
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/container-slider-%1.png")
                       .arg(light ? QStringLiteral("light") : QStringLiteral("dark")));

        const ContainerSlider::PaintModel model = slider.paintModel();
        // The yellow range bar between the handles, the green and red
        // handles, and pictures in the strip.
        EXPECT_GT(countColour(image, QRect(model.startX + 10, model.trackY, model.endX - model.startX - 20, 6),
                      QColor(255, 250, 0)),
            100);
        EXPECT_GT(countColour(image, QRect(model.startX - 6, model.trackY - 3, 12, 12), QColor(52, 199, 89)), 20);
        EXPECT_GT(countColour(image, QRect(model.endX - 6, model.trackY - 3, 12, 12), QColor(255, 59, 48)), 20);
        EXPECT_EQ(model.strip.size(), 12u);
        // The length text in the look's text colour under the track.
        const QColor text = AppearancePalette::of(light).color(QPalette::WindowText);
        EXPECT_GT(countColour(image, QRect(380, 100, 120, 18), text), 10);
    }
    InstalledFFmpeg::drop();
}
