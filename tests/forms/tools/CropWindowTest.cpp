// The crop window: its aspect presets, the detection's arithmetic, the edge
// fields, the canvas drag and the mode's control enabling, with a frame of
// known size and no ffmpeg; and the border detection with the real ffmpeg on
// a letterboxed clip.

#include "forms/kit/WindowOpeners.h"
#include "forms/tools/CropDetection.h"
#include "forms/tools/CropPresets.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowPreview.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

using Margins = RectGeometry::Margins;

namespace {

// Margins read as the edge fields list them: top, bottom, left, right.
struct Edges {
    int top, bottom, left, right;
    friend bool operator==(const Edges&, const Edges&) = default;
};
Edges edgesOf(const Margins& m) { return { m.top, m.bottom, m.left, m.right }; }
Margins marginsOf(const Edges& e) { return { e.left, e.top, e.right, e.bottom }; }

std::ostream& operator<<(std::ostream& out, const Edges& e)
{
    return out << "top " << e.top << " bottom " << e.bottom << " left " << e.left << " right " << e.right;
}

} // namespace

// The presets on a 960x540 frame. Edges are whole pixels and the kept size
// stays even: "21:9 Max" gives 65 on both sides (not 64.5), "2.20:1" at
// width 110 keeps 48 rows (49 is odd), and the plain rows that cannot fit
// fall back to their Max layout.
TEST(CropPresetsTest, PresetTableOnA960By540Frame)
{
    const QSize frame(960, 540);
    const QStringList rows = CropPresets::rows();
    struct Case {
        const char* row;
        Edges before;
        Edges after;
    };
    const Case cases[] = {
        { "2.35:1", { 0, 0, 0, 0 }, { 0, 132, 0, 0 } },
        { "2.35:1", { 200, 0, 0, 0 }, { 132, 0, 0, 0 } },
        { "16:9", { 0, 0, 0, 0 }, { 0, 0, 0, 0 } },
        { "2.35:1 Max", { 0, 0, 0, 0 }, { 66, 66, 0, 0 } },
        { "21:9 Max", { 0, 0, 0, 0 }, { 65, 65, 0, 0 } },
        { "1:1 Max", { 0, 0, 0, 0 }, { 0, 0, 210, 210 } },
        { "9:16 Max", { 0, 0, 0, 0 }, { 0, 0, 329, 329 } },
        { "9:16", { 0, 0, 0, 0 }, { 0, 0, 329, 329 } },
        { "4:5", { 0, 0, 0, 0 }, { 0, 0, 264, 264 } },
        { "4:5", { 0, 0, 300, 300 }, { 0, 90, 300, 300 } },
        { "3:2", { 0, 0, 150, 150 }, { 0, 100, 150, 150 } },
        { "16:9", { 0, 0, 329, 329 }, { 0, 372, 329, 329 } },
        { "2.20:1", { 0, 0, 425, 425 }, { 0, 492, 425, 425 } },
        // The frame cannot hold a square of its width: the square spans the
        // height instead of pushing Top to -420.
        { "1:1", { 0, 0, 0, 0 }, { 0, 0, 210, 210 } },
        { "Choose Aspect Ratio...", { 1, 2, 3, 4 }, { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        const int row = int(rows.indexOf(QLatin1String(c.row)));
        ASSERT_GE(row, 0) << c.row;
        const Margins out = CropPresets::apply(row, marginsOf(c.before), frame);
        EXPECT_EQ(edgesOf(out), c.after) << c.row << " from " << c.before;
        if (row > 0) {
            EXPECT_EQ((960 - out.left - out.right) % 2, 0) << c.row;
            EXPECT_EQ((540 - out.top - out.bottom) % 2, 0) << c.row;
        }
    }
    // Applying a preset twice works on what the first gave.
    const int row = int(rows.indexOf(QStringLiteral("2.35:1")));
    const Margins once = CropPresets::apply(row, {}, frame);
    EXPECT_EQ(edgesOf(CropPresets::apply(row, once, frame)), edgesOf(once));
    // Halves round up on both sides alike; an odd frame width gives the
    // extra pixel to the right.
    EXPECT_EQ(edgesOf(CropPresets::apply(int(rows.indexOf(QStringLiteral("1:1 Max"))), {}, QSize(961, 540))),
        (Edges { 0, 0, 211, 212 }));
}

TEST(CropDetectionTest, MarginsByModeWithTheModulus)
{
    struct Case {
        const char* what;
        QSize frame;
        CropDetection::Report report;
        int mode;
        int modulus;
        Edges margins;
    };
    const Case cases[] = {
        { "fit to 2.4 at modulus 8", { 1280, 720 }, { true, 1264, 528, 8, 96 }, 0, 8, { 96, 104, 8, 24 } },
        // None of the ten widths gives a height of modulus 16: the width
        // stays and the height comes down to 784 (the kept area 1904x784,
        // where taking 733 rows would hand the encoder an odd height).
        { "no fit in ten passes", { 1920, 1080 }, { true, 1904, 800, 8, 140 }, 0, 16, { 140, 156, 8, 8 } },
        { "optical centre", { 1920, 1080 }, { true, 1904, 800, 10, 138 }, 1, 8, { 142, 142, 10, 10 } },
        { "as detected (manual)", { 1920, 1080 }, { true, 1904, 800, 10, 138 }, 4, 8, { 138, 142, 10, 6 } },
        // The 4:3 and 16:9 modes give the centred cut their crop makes.
        { "4:3 cut", { 1920, 1080 }, { true, 1904, 800, 10, 138 }, 2, 8, { 0, 0, 240, 240 } },
        { "16:9 cut of 4:3", { 1440, 1080 }, { true, 1440, 1080, 0, 0 }, 3, 8, { 135, 135, 0, 0 } },
        { "any other mode is the centre's", { 1920, 1080 }, { true, 1904, 800, 10, 138 }, 7, 8, { 142, 142, 10, 10 } },
        // A letterbox of 720x432 in 720x576 keeps exactly its picture.
        { "letterbox", { 720, 576 }, { true, 720, 432, 0, 72 }, 0, 16, { 72, 72, 0, 0 } },
        // Reports beyond the frame, or negative, are held to it.
        { "oversized report", { 640, 360 }, { true, 700, 400, -4, -6 }, 4, 1, { 0, 0, 0, 0 } },
        { "odd kept width", { 640, 360 }, { true, 631, 360, 4, 0 }, 4, 1, { 0, 0, 4, 6 } },
    };
    for (const Case& c : cases) {
        const Margins m = CropDetection::margins(c.report, c.frame, c.mode, c.modulus);
        EXPECT_EQ(edgesOf(m), c.margins) << c.what;
        EXPECT_GE(c.frame.width() - m.left - m.right, 2) << c.what;
    }
}

TEST(CropDetectionTest, CommandReportAndPreviewChain)
{
    EXPECT_EQ(CropDetection::frameCount(QStringLiteral("29.97")), 300);
    EXPECT_EQ(CropDetection::frameCount(QStringLiteral("25 fps")), 250);
    EXPECT_EQ(CropDetection::frameCount(QString()), 0);
    EXPECT_EQ(CropDetection::detectionArguments(QStringLiteral("/in put.mp4"), true, 36, 0, 250).join(QLatin1Char('|')),
        QStringLiteral("-hide_banner|-nostdin|-i|/in put.mp4|-an|-vf|scale=iw*sar:ih,cropdetect=36:2:0|-vframes|250|-f|"
                       "null|-"));

    // The last report counts, also when an earlier one covers more.
    const QString log = QStringLiteral("[Parsed_cropdetect_0] x1:0 crop=1920:1080:0:0\n"
                                       "[Parsed_cropdetect_0] x1:8 crop=1904:800:8:140\nframe=  250 fps=0.0\n");
    const CropDetection::Report report = CropDetection::lastReport(log);
    EXPECT_TRUE(report.found);
    EXPECT_EQ(QList<qint64>({ report.w, report.h, report.x, report.y }), QList<qint64>({ 1904, 800, 8, 140 }));
    EXPECT_FALSE(CropDetection::lastReport(QStringLiteral("frame=  250 fps=0.0\n")).found);

    EXPECT_DOUBLE_EQ(CropDetection::sampleAspect(QStringLiteral("SAR 64:45 DAR 16:9")), 64.0 / 45.0);
    EXPECT_DOUBLE_EQ(CropDetection::sampleAspect(QStringLiteral("SAR   DAR 4:3")), 1.0);
    EXPECT_EQ(CropDetection::analysedSize(QStringLiteral("720x576"), QStringLiteral("SAR 64:45 DAR 16:9"), true),
        QSize(1024, 576));
    EXPECT_EQ(CropDetection::analysedSize(QStringLiteral("720X576"), QStringLiteral("SAR 64:45 DAR 16:9"), false),
        QSize(720, 576));

    // The chains as ffmpeg receives them (one argument, no shell quotes).
    const CropDetection::Report box { true, 1920, 800, 0, 120 };
    EXPECT_EQ(CropDetection::previewChain(1, true, box, { 1920, 1080 }, 1.0, 1, 731),
        QStringLiteral("scale=iw*sar:ih,crop=in_w-0:in_h-320:0:160,crop=min(iw\\,ih*(2.4)):ow/(2.4),scale=731:-1"));
    EXPECT_EQ(CropDetection::previewChain(1, false, { true, 1440, 1080, 240, 0 }, { 1920, 1080 }, 1.0, 1, 731),
        QStringLiteral("crop=in_w-480:in_h-0:240:0,crop=min(iw\\,ih*(4/3)):ow/(4/3),scale=731:-1")
            .replace(QStringLiteral("4/3)"), CropDetection::ratioText(4.0 / 3.0) + QLatin1Char(')')));
    EXPECT_EQ(CropDetection::previewChain(3, true, {}, { 1920, 1080 }, 1.0, 1, 731),
        QStringLiteral("scale=iw*sar:ih,crop=min(iw\\,ih*(16/9)):ow/(16/9),scale=731:-1"));
    // Mode 0 keeps the width the stored margins keep: 1264x528 at modulus 8
    // keeps 1248 columns, so the first crop takes 32.
    EXPECT_EQ(CropDetection::previewChain(0, false, { true, 1264, 528, 8, 96 }, { 1280, 720 }, 1.0, 8, 731),
        QStringLiteral("crop=in_w-32:in_h-192:8:96,crop=min(iw\\,ih*(2.4)):ow/(2.4),scale=731:-1"));
    EXPECT_EQ(CropDetection::sizeText(624, 360), QStringLiteral("624x360"));
    EXPECT_EQ(CropDetection::sizeText(952.5, 360), QStringLiteral("952.5x360"));
}

namespace {

class CropWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormWindow::destroyAllInstances();
        Properties::dontChange = false;
        item = std::make_shared<batchObject>();
        filter = std::make_shared<FilterObject>();
        filter->filterType = QStringLiteral("Cropping");
        item->EncodeFilterObjects.push_back(filter);
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        window = &FormWindow::instance<WindowCropping>();
        window->loadFilter(item, 0);
    }
    void TearDown() override
    {
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        FormWindow::destroyAllInstances();
    }

    // A frame of `size` (as grabbed) shown on a canvas of `canvas`.
    void showFrame(QSize size, QSize canvas)
    {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(Qt::darkGreen);
        item->CropImage = QVariant::fromValue(frame);
        window->setCanvasSize(canvas.width(), canvas.height());
        ASSERT_TRUE(window->getMovieImage());
    }

    Edges fields() const
    {
        return { window->Convert_FilterCropTop.text().toInt(), window->Convert_FilterCropBottom.text().toInt(),
            window->Convert_FilterCropLeft.text().toInt(), window->Convert_FilterCropRight.text().toInt() };
    }
    Edges stored() const
    {
        return { int(filter->CropTop), int(filter->CropBottom), int(filter->CropLeft), int(filter->CropRight) };
    }

    BatchItem item;
    std::shared_ptr<FilterObject> filter;
    WindowCropping* window = nullptr;
};

} // namespace

TEST_F(CropWindowTest, AFreshWindowAndTheModesEnabling)
{
    FormWindow::destroyAllInstances();
    WindowCropping& fresh = FormWindow::instance<WindowCropping>();
    EXPECT_EQ(fresh.Convert_FilterAutoCropTypes.text(), QStringLiteral("Manual cropping"));
    EXPECT_EQ(fresh.PopupMenu4.text(), QStringLiteral("Choose Aspect Ratio..."));
    EXPECT_EQ(fresh.PopupMenu4.rowCount(), 23);
    EXPECT_EQ(fresh.Convert_FilterSquarePixelMode.text(), QStringLiteral("Auto"));
    EXPECT_EQ(fresh.Convert_FilterCropModulus.text(), QStringLiteral("1"));
    EXPECT_EQ(fresh.PopupMenuRasterSize.text(), QStringLiteral("3x3"));
    EXPECT_EQ(fresh.Convert_FilterAutoCropThreshold.value(), 36);
    EXPECT_EQ(fresh.Convert_FilterAutoCropThreshold.SliderName(), QStringLiteral("Black Threshold"));
    EXPECT_EQ(fresh.Convert_FilterAutoCropReset.SliderName(), QStringLiteral("Threshold Reset"));
    EXPECT_EQ(fresh.Convert_FilterCropTop.text(), QStringLiteral("0"));
    EXPECT_TRUE(fresh.Convert_FilterCropModulus.enabled());
    window = &fresh;
    window->loadFilter(item, 0);

    // A loader's row change under dontChange switches the controls, stores
    // nothing and detects nothing.
    {
        DontChangeGuard guard;
        item->VideoCropValuesKnown = true;
        window->Convert_FilterAutoCropTypes.setSelectedRowIndex(0);
    }
    EXPECT_TRUE(window->Convert_FilterCropModulus.enabled());
    EXPECT_TRUE(window->Convert_FilterAutoCropThreshold.enabled());
    EXPECT_FALSE(window->Convert_FilterCropTop.enabled());
    EXPECT_FALSE(window->PopupMenu4.enabled());
    EXPECT_EQ(filter->CropMode, 4);
    EXPECT_TRUE(item->VideoCropValuesKnown);

    window->Convert_FilterAutoCropTypes.setSelectedRowIndex(4);
    EXPECT_EQ(filter->CropMode, 4);
    EXPECT_FALSE(item->VideoCropValuesKnown);
    EXPECT_FALSE(window->Convert_FilterCropModulus.enabled());
    EXPECT_TRUE(window->Convert_FilterCropLeft.enabled());
    EXPECT_TRUE(window->PopupMenu4.enabled());

    window->Convert_FilterCropModulus.setSelectedRowIndex(4);
    EXPECT_EQ(filter->CropModulus, 16); // the number, not the row
    window->Convert_FilterSquarePixelMode.setSelectedRowIndex(1);
    EXPECT_EQ(filter->CropSquareType, 1);
    window->Convert_FilterAutoCropThreshold.setValue(50);
    window->Convert_FilterAutoCropReset.setValue(7);
    window->Convert_FilterCropRescale.setValue(true);
    EXPECT_EQ(filter->CropModeThreshold, 50);
    EXPECT_EQ(filter->CropModeReset, 7);
    EXPECT_TRUE(filter->CropRescaleResolution);
}

TEST_F(CropWindowTest, EdgeFieldsStoreWholePixelsAndKeepTheSizeEven)
{
    showFrame({ 1920, 1080 }, { 960, 540 });
    EXPECT_EQ(window->LabelOriginalSize.text(), QStringLiteral("1920x1080"));
    window->Convert_FilterCropTop.type(QStringLiteral("4"));
    window->Convert_FilterCropTop.type(QStringLiteral("40"));
    EXPECT_EQ(filter->CropTop, 40);
    EXPECT_EQ(window->RectTL.y(), 20);
    EXPECT_EQ(window->RectTR.y(), 20);
    window->Convert_FilterCropLeft.type(QStringLiteral("12.9"));
    EXPECT_EQ(filter->CropLeft, 12);
    EXPECT_EQ(window->RectTL.x(), 6); // 12.9 / 2 rounds to 6
    window->Convert_FilterCropLeft.type(QStringLiteral("-7.8"));
    EXPECT_EQ(filter->CropLeft, -7);
    window->Convert_FilterCropLeft.focusLost(); // held to the frame
    EXPECT_EQ(filter->CropLeft, 0);

    // Leaving the field: its text is the whole number stored, held to the
    // frame, and an odd kept size loses one more pixel on that side.
    window->Convert_FilterCropLeft.type(QStringLiteral("13.7"));
    window->Convert_FilterCropLeft.focusLost();
    EXPECT_EQ(window->Convert_FilterCropLeft.text(), QStringLiteral("14"));
    EXPECT_EQ(filter->CropLeft, 14);
    window->Convert_FilterCropBottom.type(QStringLiteral("41"));
    window->Convert_FilterCropBottom.keyDown(QStringLiteral("\r"));
    EXPECT_EQ(stored(), (Edges { 40, 42, 14, 0 }));
    EXPECT_EQ(window->LabelNewSize.text(), QStringLiteral("1906x998"));
    // The rectangle follows: from (7, 20) to (960, 519).
    EXPECT_EQ(window->drawRectangle, QRect(7, 20, 953, 499));
}

TEST_F(CropWindowTest, PresetsGoThroughTheFieldsIntoTheOpenedItem)
{
    showFrame({ 960, 540 }, { 960, 540 });
    // The selection moves on; the window still edits its own item.
    const BatchItem other = std::make_shared<batchObject>();
    other->EncodeFilterObjects.push_back(std::make_shared<FilterObject>());
    Properties::batchList.append(other);
    Properties::selectedBatch = 1;
    window->PopupMenu4.setSelectedRowIndex(int(CropPresets::rows().indexOf(QStringLiteral("2.35:1"))));
    EXPECT_EQ(window->PopupMenu4.SelectedRowIndex(), 0);
    EXPECT_EQ(stored(), (Edges { 0, 132, 0, 0 }));
    EXPECT_EQ(other->EncodeFilterObjects.front()->CropBottom, 0);
    EXPECT_EQ(window->LabelNewSize.text(), QStringLiteral("960x408"));
    EXPECT_EQ(window->drawRectangle, QRect(0, 0, 960, 408));
}

// Drags on a 960x540 frame shown 720x405: each row drags one grab from a
// press point to a release point and lists the edges written.
TEST_F(CropWindowTest, DragGeometry)
{
    struct Case {
        const char* what;
        QPoint press;
        QPoint to;
        Edges edges;
    };
    const Case cases[] = {
        // The bottom-right corner to (700, 400): 26.7 and 6.7 pixels, 27 and
        // 7 rounded, made even on the moved sides.
        { "bottom-right handle in", { 714, 399 }, { 694, 394 }, { 0, 8, 0, 28 } },
        // Dragged below the picture, the handle's square rests on its edge.
        { "bottom-right handle down", { 714, 399 }, { 700, 400 }, { 0, 0, 0, 20 } },
        // 10 points down is 13.3 pixels: 13 would leave 527 rows, so the top
        // takes 14.
        { "top-left handle in", { 2, 2 }, { 47, 12 }, { 14, 0, 60, 0 } },
        { "top-left handle past the picture", { 2, 2 }, { -50, -30 }, { 0, 0, 0, 0 } },
        { "bottom-right handle past the picture", { 714, 399 }, { 900, 600 }, { 0, 0, 0, 0 } },
        // The handle lands at (100, 374): 133.3 and 25.3 pixels, each made
        // even on the side that moved.
        { "bottom-left handle up and in", { 2, 399 }, { 102, 380 }, { 0, 26, 134, 0 } },
        { "press outside moves nothing", { 800, 500 }, { 300, 300 }, { 0, 0, 0, 0 } },
        // The top-left handle carried past the right edge: the rectangle
        // spans from the bottom-right handle to it, past the picture; the right
        // edge stays 0 instead of -120.
        { "top-left handle past the far side", { 2, 2 }, { 800, 100 }, { 132, 0, 944, 0 } },
    };
    for (const Case& c : cases) {
        SetUp();
        showFrame({ 960, 540 }, { 720, 405 });
        ASSERT_EQ(window->RecBounderies, QRect(0, 0, 720, 405));
        window->CanvasDisplay_MouseDown(c.press.x(), c.press.y());
        window->CanvasDisplay_MouseDrag(c.to.x(), c.to.y());
        window->CanvasDisplay_MouseUp(c.to.x(), c.to.y());
        EXPECT_EQ(fields(), c.edges) << c.what;
        EXPECT_EQ(stored(), c.edges) << c.what;
        EXPECT_EQ((960 - c.edges.left - c.edges.right) % 2, 0) << c.what;
        EXPECT_EQ((540 - c.edges.top - c.edges.bottom) % 2, 0) << c.what;
        EXPECT_EQ(window->DraggingRect, WindowCropping::Grab::None);
        TearDown();
    }
}

TEST_F(CropWindowTest, TheWholeRectangleMovesAndStopsAtTheEdges)
{
    showFrame({ 960, 540 }, { 720, 405 });
    window->Convert_FilterCropLeft.type(QStringLiteral("200"));
    window->Convert_FilterCropRight.type(QStringLiteral("200"));
    window->Convert_FilterCropTop.type(QStringLiteral("100"));
    window->Convert_FilterCropBottom.type(QStringLiteral("100"));
    // A press inside, off the handles.
    window->CanvasDisplay_MouseDown(360, 200);
    EXPECT_EQ(window->DraggingRect, WindowCropping::Grab::Whole);
    EXPECT_EQ(window->MouseOffset, QPoint(150 - 360, 75 - 200));
    window->CanvasDisplay_MouseDrag(160, 200); // 200 points left: held at the left edge
    EXPECT_EQ(fields(), (Edges { 100, 100, 0, 400 }));
    window->CanvasDisplay_MouseDrag(900, 900); // into the bottom-right corner
    EXPECT_EQ(fields(), (Edges { 200, 0, 400, 0 }));
    window->CanvasDisplay_MouseUp(900, 900);
    EXPECT_EQ(window->LabelNewSize.text(), QStringLiteral("560x340"));
}

TEST_F(CropWindowTest, WhatTheCanvasPaints)
{
    showFrame({ 960, 540 }, { 720, 405 });
    window->Convert_FilterCropLeft.type(QStringLiteral("60"));
    WindowCropping::Paint paint = window->paint();
    ASSERT_TRUE(paint.cropShown);
    EXPECT_EQ(paint.rectangle, QRect(45, 0, 675, 405));
    EXPECT_EQ(paint.handles[2], QRect(708, 393, 12, 12));
    EXPECT_EQ(paint.bands[2], QRect(0, 0, 45, 405));
    EXPECT_TRUE(paint.bands[0].isEmpty());
    ASSERT_EQ(paint.raster.size(), 4);
    EXPECT_DOUBLE_EQ(paint.raster[0].x1(), 240);
    EXPECT_DOUBLE_EQ(paint.raster[3].y1(), 270);
    window->PopupMenuRasterSize.setSelectedRowIndex(1);
    EXPECT_EQ(window->paint().raster.size(), 6);
    window->Convert_FilterCropHideRaster.setValue(true);
    EXPECT_TRUE(window->paint().raster.isEmpty());
    // Pointer shapes over a handle, the rectangle and outside it.
    window->CanvasDisplay_MouseMove(50, 5);
    EXPECT_EQ(window->pointer(), WindowCropping::Pointer::Finger);
    window->CanvasDisplay_MouseMove(300, 200);
    EXPECT_EQ(window->pointer(), WindowCropping::Pointer::OpenHand);
    window->CanvasDisplay_MouseMove(10, 200);
    EXPECT_EQ(window->pointer(), WindowCropping::Pointer::Arrow);
    // Only the picture in an automatic mode.
    {
        DontChangeGuard guard;
        window->Convert_FilterAutoCropTypes.setSelectedRowIndex(2);
    }
    filter->CropMode = 2;
    EXPECT_FALSE(window->paint().cropShown);
}

// The real ffmpeg finds the bars of a 720x432 picture padded to 720x576 and
// the window's automatic mode writes margins that keep exactly the picture.
TEST_F(CropWindowTest, RealDetectionOnALetterboxedClip)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString clip = TestSupport::makeMedia(QStringLiteral("crop-letterbox-720x576.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=720x432:rate=25:duration=2", "-vf", "pad=720:576:0:72:black", "-pix_fmt",
            "yuv420p" });
    if (program.isEmpty() || clip.isEmpty())
        GTEST_SKIP() << "no ffmpeg";
    Properties::FFmpegPath = FileRef(program);
    item->sourcePath = FileRef(clip);
    item->VideoFPS = QStringLiteral("25");
    item->VideoResolution = QStringLiteral("720x576");
    item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 5:4");
    window->show();
    window->Convert_FilterCropModulus.setSelectedRowIndex(4); // 16
    window->Convert_FilterAutoCropTypes.setSelectedRowIndex(0);
    EXPECT_TRUE(window->detecting());
    EXPECT_EQ(window->LabelStatus.text(), WindowCropping::detectingText());
    EXPECT_TRUE(window->ButtonCancelDetection.visible());
    ASSERT_TRUE(TestSupport::waitFor([this] { return !window->detecting(); }, 120000));
    EXPECT_TRUE(item->VideoCropValuesKnown);
    EXPECT_EQ(stored(), (Edges { 72, 72, 0, 0 }));
    EXPECT_EQ(item->VideoCropTop, 72);
    EXPECT_FALSE(window->ButtonCancelDetection.visible());
    EXPECT_TRUE(window->LabelStatus.text().isEmpty());
    // The shown window renders the cropped frame through its filter chain:
    // the kept 5:3 picture at the canvas width.
    ASSERT_TRUE(TestSupport::waitFor([this] { return !window->MovieImage.isNull(); }, 60000));
    EXPECT_EQ(window->MovieImage.width(), window->canvasSize().width());
    EXPECT_NEAR(window->MovieImage.height(), window->canvasSize().width() * 432 / 720, 2);
    // A narrower canvas, once the resize rests: the preview again at its
    // width, with no new detection.
    window->setCanvasSize(600, 500);
    EXPECT_FALSE(window->detecting());
    EXPECT_TRUE(TestSupport::waitFor([this] { return window->MovieImage.width() == 600; }, 60000));

    // Cancel ends the ffmpeg at once; the margins stay.
    item->VideoFPS = QStringLiteral("100000"); // a long analysis
    window->Convert_FilterAutoCropTypes.setSelectedRowIndex(1);
    ASSERT_TRUE(window->detecting());
    window->ButtonCancelDetection.press();
    ASSERT_TRUE(TestSupport::waitFor([this] { return !window->detecting(); }, 20000));
    EXPECT_EQ(stored(), (Edges { 72, 72, 0, 0 }));
    EXPECT_FALSE(item->VideoCropValuesKnown);
    Properties::FFmpegPath = FileRef();
}

// A source without a picture ffmpeg can read gives no report: the margins
// stay and the window says so.
TEST_F(CropWindowTest, NoReportKeepsTheMargins)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString clip = TestSupport::makeMedia(
        QStringLiteral("crop-audio-only.m4a"), { "-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac" });
    if (program.isEmpty() || clip.isEmpty())
        GTEST_SKIP() << "no ffmpeg";
    Properties::FFmpegPath = FileRef(program);
    item->sourcePath = FileRef(clip);
    item->VideoFPS = QStringLiteral("25");
    item->VideoResolution = QStringLiteral("720x576");
    filter->CropTop = 10;
    window->Convert_FilterCropTop.setText(QStringLiteral("10"));
    window->Convert_FilterAutoCropTypes.setSelectedRowIndex(0);
    ASSERT_TRUE(TestSupport::waitFor([this] { return !window->detecting(); }, 60000));
    EXPECT_EQ(window->LabelStatus.text(), WindowCropping::noBordersText());
    EXPECT_EQ(stored(), (Edges { 10, 0, 0, 0 }));
    EXPECT_FALSE(item->VideoCropValuesKnown);
    Properties::FFmpegPath = FileRef();
}

TEST_F(CropWindowTest, TheStripPicksTheTimeAndThePreviewButtonRefuses)
{
    // Frame 65 at 25 frames a second is 2 s and 15 frames: 2.6 s; a drag's
    // fraction does not count.
    window->ContainerSlider3.mFrameRate = 25;
    window->ContainerSlider3.mStartTime = 65.7;
    item->CropImage = QVariant::fromValue(QImage(8, 8, QImage::Format_RGB32));
    window->ContainerSlider3_TimeChanged();
    EXPECT_EQ(window->timeCode, QStringLiteral("2.6"));
    EXPECT_TRUE(item->CropImage.value<QImage>().isNull()); // manual mode takes a fresh frame

    ScriptedDialogService dialogs;
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding = 1;
    EXPECT_FALSE(window->ButtonPreview_MouseDown());
    item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding = 0;
    qint64 started = -1;
    WindowPreview::EncodeHooks hooks;
    hooks.startEncodingPreview = [&started](Integer index) { started = index; };
    WindowPreview::setEncodeHooks(hooks);
    EXPECT_TRUE(window->ButtonPreview_MouseDown());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(window->ButtonPreview.caption(), QStringLiteral("Stop"));
    EXPECT_TRUE(item->isPreview);
    WindowPreview::setEncodeHooks({});
    // Closing hides the window, puts the button back and keeps the state.
    window->show();
    window->close();
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(window->ButtonPreview.caption(), QStringLiteral("Preview"));
    EXPECT_EQ(window->timeCode, QStringLiteral("2.6"));

    // An item that has left the list cannot be previewed.
    Properties::batchList.clear();
    EXPECT_FALSE(window->ButtonPreview_MouseDown());
    EXPECT_EQ(dialogs.messages(),
        QStringList({ QStringLiteral("Preview is not available when 2-pass or 3-pass encoding is enabled."),
            QStringLiteral("No batch file selected to preview\n\nPlease select a batchfile.") }));
}

// The filter loader's crop half: the ten controls show a crop row's values
// without storing anything back; loading another kind of filter leaves the
// crop window with its own.
TEST_F(CropWindowTest, TheLoaderFillsTheTenControls)
{
    filter->CropSquareType = 1;
    filter->CropModulus = 8;
    filter->CropMode = 1;
    filter->CropModeThreshold = 40;
    filter->CropModeReset = 3;
    filter->CropRescaleResolution = true;
    filter->CropTop = 10;
    filter->CropBottom = 12;
    filter->CropLeft = 14;
    filter->CropRight = 16;
    auto scale = std::make_shared<FilterObject>();
    scale->filterType = QStringLiteral("Scale");
    item->EncodeFilterObjects.push_back(scale);
    FormWindow::destroyAllInstances();
    ASSERT_TRUE(WindowOpeners::loadFilter(0, 0));
    WindowCropping& loaded = FormWindow::instance<WindowCropping>();
    EXPECT_EQ(loaded.item(), item);
    EXPECT_EQ(loaded.Convert_FilterSquarePixelMode.text(), QStringLiteral("Off"));
    EXPECT_EQ(loaded.Convert_FilterCropModulus.text(), QStringLiteral("8"));
    EXPECT_EQ(loaded.Convert_FilterAutoCropTypes.text(), QStringLiteral("Auto with preserving optical centre"));
    EXPECT_FALSE(loaded.Convert_FilterCropTop.enabled()); // the enabling follows the loaded mode
    EXPECT_EQ(loaded.Convert_FilterAutoCropThreshold.value(), 40);
    EXPECT_EQ(loaded.Convert_FilterAutoCropReset.value(), 3);
    EXPECT_TRUE(loaded.Convert_FilterCropRescale.value());
    EXPECT_EQ(QStringList({ loaded.Convert_FilterCropTop.text(), loaded.Convert_FilterCropBottom.text(),
                  loaded.Convert_FilterCropLeft.text(), loaded.Convert_FilterCropRight.text() }),
        QStringList({ "10", "12", "14", "16" }));
    EXPECT_FALSE(item->VideoCropValuesKnown);
    // A modulus the popup does not offer leaves it as it was.
    filter->CropModulus = 3;
    ASSERT_TRUE(WindowOpeners::loadFilter(0, 0));
    EXPECT_EQ(loaded.Convert_FilterCropModulus.text(), QStringLiteral("8"));
    ASSERT_TRUE(WindowOpeners::loadFilter(0, 1));
    EXPECT_EQ(loaded.filterIndex(), 0);
    EXPECT_EQ(loaded.editedFilter(), filter.get());
}
