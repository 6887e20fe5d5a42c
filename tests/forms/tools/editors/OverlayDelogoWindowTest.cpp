// The overlay and logo-removal windows without a display: what a drag, an
// added picture or area, a removal and a reload write into the filter the
// window was opened for, and a frame grabbed by the real ffmpeg.

#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowOverlay.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "support/InstalledFFmpeg.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class EditorWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    // A selected item of `size` with one filter of `type`, selected too.
    static BatchItem addItem(const QString& type, const QString& source = QStringLiteral("/nowhere/clip.mov"))
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(source);
        item->VideoFPS = QStringLiteral("25");
        item->PlayTime = QStringLiteral("00:00:01.00");
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterKind = QStringLiteral("Video");
        filter->filterEnabled = true;
        item->EncodeFilterObjects.push_back(filter);
        Properties::batchList.append(item);
        Properties::selectedBatch = Properties::batchList.size() - 1;
        Properties::selectedFilterStream = 0;
        return item;
    }
    static FilterObject& filterOf(const BatchItem& item) { return *item->EncodeFilterObjects.front(); }

    static QImage frame(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    }

    // A picture file of `size` in the scratch folder.
    static QString pictureFile(const QString& name, QSize size)
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString path = TestSupport::scratchDir() + QLatin1Char('/') + name;
        picture.save(path);
        return path;
    }
};

TEST_F(EditorWindowsTest, OverlayDragResizesIntoTheFilterAndTicksScaling)
{
    const BatchItem item = addItem(QStringLiteral("Overlay"));
    auto& window = FormWindow::instance<WindowOverlay>();
    window.setCanvasWidth(640);
    window.Initialise();
    window.setBackgroundFrame(frame(960, 540));
    ASSERT_EQ(window.MovieImage.size(), QSize(640, 360));
    EXPECT_FALSE(window.area.exists());
    EXPECT_FALSE(window.ButtonRemove.visible());

    // A 300 x 150 picture, shown 200 x 100 and centred, then moved to the
    // worked example's place with the offset fields.
    ScriptedDialogService dialogs;
    dialogs.answerFile(pictureFile(QStringLiteral("logo.png"), { 300, 150 }));
    window.Button2.press();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_TRUE(window.area.exists());
    EXPECT_EQ(window.area.area(), QRect(220, 130, 200, 100));
    EXPECT_EQ(window.LabelFileType.text(), QStringLiteral("File type : Image"));
    EXPECT_EQ(filterOf(item).WatermarkScaleX, QStringLiteral("300"));
    EXPECT_EQ(filterOf(item).WatermarkXOffset, QStringLiteral("330"));
    EXPECT_TRUE(window.ButtonRemove.visible());
    EXPECT_TRUE(window.PopupMenuPosition.enabled());
    window.TextFieldOffsetX.type(QStringLiteral("150"));
    window.TextFieldOffsetY.type(QStringLiteral("75"));
    EXPECT_EQ(window.area.area(), QRect(100, 50, 200, 100));

    // Another item is selected while the window is open: the drag still
    // goes to the item it was opened for.
    const BatchItem other = addItem(QStringLiteral("Overlay"));
    window.CanvasDisplay_MouseDown({ 295, 145 });
    window.CanvasDisplay_MouseDrag({ 401, 201 });
    window.CanvasDisplay_MouseUp({ 401, 201 });
    EXPECT_EQ(window.area.area(), QRect(100, 50, 306, 156));
    EXPECT_EQ(window.Convert_FilterOverlayLeft.text(), QStringLiteral("150"));
    EXPECT_EQ(window.Convert_FilterOverlayTop.text(), QStringLiteral("75"));
    EXPECT_TRUE(window.CheckBoxScale.value());
    const FilterObject& edited = filterOf(item);
    EXPECT_EQ(edited.WatermarkScaleX, QStringLiteral("459"));
    EXPECT_EQ(edited.WatermarkScaleY, QStringLiteral("234"));
    EXPECT_TRUE(edited.WatermarkRescale);
    EXPECT_EQ(edited.WatermarkXOffset, QStringLiteral("150"));
    EXPECT_EQ(window.LabelNewSize.text(), QStringLiteral("459x234"));
    EXPECT_EQ(window.LabelOriginalSize.text(), QStringLiteral("300x150"));
    EXPECT_EQ(filterOf(other).WatermarkScaleX, QString());
    EXPECT_FALSE(filterOf(other).WatermarkRescale);

    // "Bottom right" puts the picture in that corner; a move computes the
    // offsets from it.
    window.PopupMenuPosition.setSelectedRowIndex(4);
    EXPECT_EQ(edited.WatermarkPosition, 4);
    EXPECT_EQ(window.area.area(), QRect(327, 197, 306, 156));
    EXPECT_EQ(edited.WatermarkXOffset, QStringLiteral("10"));
    window.CanvasDisplay_MouseDown({ 400, 250 });
    window.CanvasDisplay_MouseDrag({ 700, 450 });
    window.CanvasDisplay_MouseUp({ 700, 450 });
    EXPECT_EQ(window.area.area(), QRect(334, 204, 306, 156));
    EXPECT_EQ(edited.WatermarkXOffset, QStringLiteral("0"));
    EXPECT_EQ(edited.WatermarkYOffset, QStringLiteral("0"));

    // While a loader fills the window, a drag changes the editor only.
    {
        DontChangeGuard guard;
        window.CanvasDisplay_MouseDown({ 300, 250 });
        window.CanvasDisplay_MouseDrag({ 250, 250 });
        window.CanvasDisplay_MouseUp({ 250, 250 });
    }
    EXPECT_EQ(edited.WatermarkXOffset, QStringLiteral("0"));
}

TEST_F(EditorWindowsTest, AChosenReferencePointPutsThePictureThereWithItsOffsetsAtOnce)
{
    const BatchItem item = addItem(QStringLiteral("Overlay"));
    FilterObject& filter = filterOf(item);
    auto& window = FormWindow::instance<WindowOverlay>();
    window.setCanvasWidth(640);
    window.Initialise();
    window.setBackgroundFrame(frame(960, 540));
    ScriptedDialogService dialogs;
    dialogs.answerFile(pictureFile(QStringLiteral("mark.png"), { 300, 150 }));
    window.Button2.press();
    ASSERT_EQ(window.area.area(), QRect(220, 130, 200, 100));

    // Each row chosen after the picture was moved elsewhere by typing: the
    // picture lands at the point, the offsets count from it, and the item
    // has them before anything else is typed.
    struct Case {
        const char* name;
        int row;
        QRect shown; // on the 640 x 360 canvas
        const char* offset; // both offsets, source pixels
        const char* left; // the hidden edges, source pixels
        const char* top;
        // Where ffmpeg's overlay puts the picture's top left corner on the
        // 960 x 540 frame with these offsets.
        QPoint encoded;
    };
    const Case cases[] = {
        { "bottom right", 4, QRect(433, 253, 200, 100), "10", "650", "380", QPoint(650, 380) },
        { "top right", 1, QRect(433, 6, 200, 100), "10", "650", "10", QPoint(650, 10) },
        { "bottom left", 3, QRect(6, 253, 200, 100), "10", "10", "380", QPoint(10, 380) },
        { "middle", 2, QRect(220, 130, 200, 100), "0", "330", "195", QPoint(330, 195) },
        { "top left", 0, QRect(6, 6, 200, 100), "10", "10", "10", QPoint(10, 10) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.TextFieldOffsetX.type(QStringLiteral("150"));
        window.TextFieldOffsetY.type(QStringLiteral("75"));
        window.PopupMenuPosition.setSelectedRowIndex(c.row);
        EXPECT_EQ(window.area.area(), c.shown);
        EXPECT_EQ(filter.WatermarkPosition, c.row);
        EXPECT_EQ(filter.WatermarkXOffset, QString::fromLatin1(c.offset));
        EXPECT_EQ(filter.WatermarkYOffset, QString::fromLatin1(c.offset));
        EXPECT_EQ(window.TextFieldOffsetX.text(), QString::fromLatin1(c.offset));
        EXPECT_EQ(window.TextFieldOffsetY.text(), QString::fromLatin1(c.offset));
        EXPECT_EQ(window.Convert_FilterOverlayLeft.text(), QString::fromLatin1(c.left));
        EXPECT_EQ(window.Convert_FilterOverlayTop.text(), QString::fromLatin1(c.top));
        // The stored offsets put the picture there in the encode as well.
        const double x = filter.WatermarkXOffset.toDouble();
        const double y = filter.WatermarkYOffset.toDouble();
        const double encodedX = c.row == 0 || c.row == 3 ? x : c.row == 2 ? 480 - 150 - x : 960 - 300 - x;
        const double encodedY = c.row == 0 || c.row == 1 ? y : c.row == 2 ? 270 - 75 - y : 540 - 150 - y;
        EXPECT_EQ(QPoint(int(encodedX), int(encodedY)), c.encoded);
    }

    // A loader filling the window places the picture from what the item
    // holds and stores nothing.
    filter.WatermarkXOffset = QStringLiteral("40");
    {
        DontChangeGuard guard;
        window.PopupMenuPosition.setSelectedRowIndex(4);
    }
    EXPECT_EQ(filter.WatermarkPosition, 0);
    EXPECT_EQ(filter.WatermarkXOffset, QStringLiteral("40"));
    EXPECT_EQ(window.area.area().x(), 413); // 40 source pixels from the right edge
}

TEST_F(EditorWindowsTest, OverlayFilesThatCannotBeReadLeaveTheItemAsItWas)
{
    const BatchItem item = addItem(QStringLiteral("Overlay"));
    auto& window = FormWindow::instance<WindowOverlay>();
    window.Initialise();
    window.setBackgroundFrame(frame(320, 240));
    ScriptedDialogService dialogs;

    const QString broken = TestSupport::scratchDir() + QStringLiteral("/broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    dialogs.answerFile(broken);
    window.Button2.press();
    dialogs.answerFile(TestSupport::scratchDir() + QStringLiteral("/missing.mov"));
    window.Button2.press();
    EXPECT_EQ(dialogs.messages(),
        QStringList({ QStringLiteral("Error reading the selected image file!"),
            QStringLiteral("Error reading the selected movie file!") }));
    EXPECT_TRUE(filterOf(item).WatermarkFile.isAbsent());
    EXPECT_FALSE(window.area.exists());

    // A picture larger than the frame: a warning, scaling ticked, shown half
    // as wide as the frame.
    dialogs.answerFile(pictureFile(QStringLiteral("big.png"), { 640, 320 }));
    window.Button2.press();
    EXPECT_EQ(
        dialogs.messages().last(), QStringLiteral("Warning!\n\nThe selected image size is bigger than the movie."));
    EXPECT_TRUE(filterOf(item).WatermarkRescale);
    EXPECT_EQ(window.area.area().width(), window.MovieImage.width() / 2);

    // Removing takes the overlay away and puts the defaults back; the filter
    // stays in the chain.
    window.ButtonRemove.press();
    EXPECT_TRUE(filterOf(item).WatermarkFile.isAbsent());
    EXPECT_EQ(filterOf(item).WatermarkXOffset, QStringLiteral("10"));
    EXPECT_FALSE(window.area.exists());
    EXPECT_FALSE(window.ButtonRemove.visible());
    EXPECT_EQ(item->EncodeFilterObjects.size(), 1u);
}

TEST_F(EditorWindowsTest, TheTimeSliderKeepsTheFramesTimeThroughItsTimeCode)
{
    EXPECT_EQ(RectEditorWindow::timeCodeOf(100, 30000.0 / 1001.0), QStringLiteral("3.33366666666667"));
    EXPECT_NEAR(RectEditorWindow::timeCodeOf(100, 30000.0 / 1001.0).toDouble(), 3.33367, 5e-6);
    EXPECT_EQ(RectEditorWindow::timeCodeOf(50, 25), QStringLiteral("2"));
    // An item without a frame rate is timed at the slider's assumed rate.
    EXPECT_EQ(RectEditorWindow::timeCodeOf(10, 0), QStringLiteral("0.4"));
    EXPECT_EQ(
        RectEditorWindow::frameFilters(QStringLiteral("interlaced")), QStringLiteral("yadif=0:0:0,scale=iw*sar:ih"));
    EXPECT_EQ(RectEditorWindow::frameFilters(QString()), QStringLiteral("scale=iw*sar:ih"));
}

TEST_F(EditorWindowsTest, DelogoAreaAddsRemovesAndReloads)
{
    // As the filter menu adds it: start values, no choice yet.
    const BatchItem item = addItem(QStringLiteral("Delogo"));
    filterOf(item).DelogoWidth = QStringLiteral("100");
    filterOf(item).DelogoHeight = QStringLiteral("100");
    filterOf(item).EditorUnused = true;
    auto& window = FormWindow::instance<WindowDelogo>();
    window.Initialise();
    window.setBackgroundFrame(frame(1920, 1080));
    ASSERT_EQ(window.MovieImage.size(), QSize(729, 410));
    EXPECT_FALSE(window.area.exists());
    EXPECT_FALSE(window.ButtonRemove.visible());

    window.Button3.press();
    EXPECT_EQ(window.area.area(), QRect(327, 167, 75, 75));
    EXPECT_EQ(window.area.handle(RectEditor::Grip::BottomRight), QRect(390, 230, 12, 12));
    FilterObject& filter = filterOf(item);
    EXPECT_EQ(filter.DelogoLeft, QStringLiteral("861"));
    EXPECT_EQ(filter.DelogoTop, QStringLiteral("440"));
    EXPECT_EQ(filter.DelogoWidth, QStringLiteral("198"));
    EXPECT_EQ(filter.DelogoHeight, QStringLiteral("198"));
    EXPECT_FALSE(filter.EditorUnused);
    EXPECT_TRUE(window.TextFieldOffsetX.enabled());

    // Reopened for the item: the same area comes back from its numbers.
    FormWindow::destroyAllInstances();
    auto& again = FormWindow::instance<WindowDelogo>();
    again.Initialise();
    again.setBackgroundFrame(frame(1920, 1080));
    ASSERT_TRUE(again.area.exists());
    EXPECT_EQ(again.area.area(), QRect(326, 167, 75, 75));
    EXPECT_EQ(filter.DelogoWidth, QStringLiteral("198"));
    EXPECT_EQ(filter.DelogoHeight, QStringLiteral("198"));

    // From a preset: the numbers without the picture.
    filter.DelogoPicture = QVariant();
    FormWindow::destroyAllInstances();
    auto& fromPreset = FormWindow::instance<WindowDelogo>();
    fromPreset.Initialise();
    fromPreset.setBackgroundFrame(frame(1920, 1080));
    EXPECT_TRUE(fromPreset.area.exists());

    // Removed: no area, nothing to remove in the encode; a new one at once.
    fromPreset.ButtonRemove.press();
    EXPECT_FALSE(fromPreset.area.exists());
    EXPECT_EQ(filter.DelogoWidth, QStringLiteral("0"));
    EXPECT_EQ(filter.DelogoHeight, QStringLiteral("0"));
    EXPECT_EQ(filter.DelogoLeft, QStringLiteral("0"));
    fromPreset.Button3.press();
    EXPECT_EQ(filter.DelogoWidth, QStringLiteral("198"));
    EXPECT_EQ(filter.DelogoLeft, QStringLiteral("861"));
}

TEST_F(EditorWindowsTest, TheFrameComesFromFfmpegForTheItemAskedFor)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg";
    const QString clip = TestSupport::makeMedia(QStringLiteral("editors_frame.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-pix_fmt", "yuv420p" });
    ASSERT_FALSE(clip.isEmpty());
    const BatchItem first = addItem(QStringLiteral("Delogo"), clip);
    auto& window = FormWindow::instance<WindowDelogo>();
    window.Initialise();
    ASSERT_TRUE(TestSupport::waitFor([&window] { return !window.MovieImage.isNull(); }, 60000))
        << window.frameError().toStdString();
    EXPECT_EQ(window.OriginalBackgroundImage.size(), QSize(320, 240));
    EXPECT_EQ(window.MovieImage.size(), QSize(729, 546));
    // The frame at the slider's frame 5.
    EXPECT_EQ(window.timeCode, QStringLiteral("0.2"));

    // A frame asked for the first item never lands in a window opened for
    // another one since.
    window.timeCode = QStringLiteral("0.5");
    ASSERT_TRUE(window.getOverlayMovieImage());
    const BatchItem second = addItem(QStringLiteral("Delogo"));
    window.Initialise();
    const QImage before = window.OriginalBackgroundImage;
    TestSupport::waitFor([&window] { return !window.frameRunning(); }, 60000);
    TestSupport::waitFor([] { return false; }, 300);
    EXPECT_EQ(window.item(), second);
    EXPECT_TRUE(window.OriginalBackgroundImage.isNull());
    InstalledFFmpeg::drop();
}

TEST_F(EditorWindowsTest, AMovieOverlayTakesItsFirstFrameAndComesBackFromItsFile)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg";
    const QString clip = TestSupport::makeMedia(QStringLiteral("editors_background.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-pix_fmt", "yuv420p" });
    const QString movie = TestSupport::makeMedia(QStringLiteral("editors_overlay.mov"),
        { "-f", "lavfi", "-i", "testsrc=size=80x60:rate=25:duration=1", "-pix_fmt", "yuv420p" });
    ASSERT_FALSE(clip.isEmpty() || movie.isEmpty());
    const BatchItem item = addItem(QStringLiteral("Overlay"), clip);
    auto& window = FormWindow::instance<WindowOverlay>();
    window.setCanvasWidth(640);
    window.Initialise();
    ASSERT_TRUE(
        TestSupport::waitFor([&window] { return !window.MovieImage.isNull() && !window.frameRunning(); }, 60000));
    ScriptedDialogService dialogs;
    dialogs.answerFile(movie);
    window.Button2.press();
    ASSERT_TRUE(TestSupport::waitFor([&window] { return window.area.exists(); }, 60000));
    EXPECT_EQ(window.LabelFileType.text(), QStringLiteral("File type : Movie"));
    EXPECT_EQ(window.OriginalOverlayImage.size(), QSize(80, 60));
    EXPECT_EQ(window.area.area(), QRect(240, 180, 160, 120));
    FilterObject& filter = filterOf(item);
    EXPECT_EQ(filter.WatermarkFile.path(), movie);
    EXPECT_EQ(filter.WatermarkFileDisplay, QStringLiteral("editors_overlay.mov"));
    window.TextFieldOffsetX.type(QStringLiteral("30"));
    EXPECT_EQ(filter.WatermarkXOffset, QStringLiteral("30"));

    // As a preset brings it back: the file without its picture. The window
    // reads the file again and places it from the stored numbers.
    filter.WatermarkOverlayPicture = QVariant();
    FormWindow::destroyAllInstances();
    auto& again = FormWindow::instance<WindowOverlay>();
    again.setCanvasWidth(640);
    again.Initialise();
    ASSERT_TRUE(TestSupport::waitFor([&again] { return again.area.exists(); }, 60000));
    EXPECT_EQ(again.area.area(), QRect(60, 180, 160, 120));
    EXPECT_EQ(again.TextFieldPath.text(), movie);
    InstalledFFmpeg::drop();
}

} // namespace
