// The overlay, logo-removal and colour windows end to end: the window sets
// its filter as a user would, the compiler makes the item's filters from it,
// and the real ffmpeg encodes a one-second clip whose pixels show the effect,
// checked against what ffmpeg's own filters make of the same numbers.

#include "encode/commandline/CompilerFixture.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowOverlay.h"
#include "model/FilterObject.h"
#include "support/InstalledFFmpeg.h"
#include "support/ScriptedDialogService.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

using namespace EncodeFunctions;

class EditorChainsRun : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!InstalledFFmpeg::use())
            GTEST_SKIP() << "no ffmpeg";
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        InstalledFFmpeg::drop();
        CompilerFixture::TearDown();
    }

    // A one-second clip of `source` (a lavfi graph) in the test's folder.
    QString clip(const QString& name, const QString& source) const
    {
        const QString path = folder + QStringLiteral("/src/") + name;
        int code = -1;
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", source, "-t", "1", "-c:v", "ffv1", "-pix_fmt",
                "yuv444p", "-y", path },
            &code);
        return code == 0 ? path : QString();
    }

    // The selected item for `source` with one filter of `type`.
    batchObject& addEditedItem(const QString& source, const QString& type, const QString& size)
    {
        batchObject& item = addItem(source);
        item.VideoResolution = size;
        item.VideoFPS = QStringLiteral("25");
        item.PlayTime = QStringLiteral("00:00:01.00");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterKind = QStringLiteral("Video");
        filter->filterEnabled = true;
        item.EncodeFilterObjects.push_back(filter);
        Properties::selectedBatch = lastIndex();
        Properties::selectedFilterStream = 0;
        return item;
    }

    // The first frame of `source` through the item's compiled filters, as a
    // picture; the line is kept for messages.
    QImage encodeFirstFrame(const QString& source, const QString& name, QString* line)
    {
        const QString output = folder + QStringLiteral("/out/") + name + QStringLiteral(".png");
        *line = QStringLiteral("-hide_banner -loglevel error -i ") + ShellWords::escape(source)
            + compileVideoFilterOptions(lastIndex()) + QStringLiteral(" -frames:v 1 -pix_fmt rgb24 -y ")
            + ShellWords::escape(output);
        const auto split = ShellWords::split(*line);
        EXPECT_TRUE(split.ok()) << line->toStdString();
        int code = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        EXPECT_EQ(code, 0) << line->toStdString() << "\n" << said.toStdString();
        return QImage(output).convertToFormat(QImage::Format_RGB32);
    }

    // The first frame of ffmpeg's own filtering, by argv.
    QImage ffmpegsOwn(const QStringList& inputsAndFilters, const QString& name)
    {
        const QString output = folder + QStringLiteral("/out/") + name + QStringLiteral("-own.png");
        int code = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            QStringList { "-hide_banner", "-loglevel", "error" } + inputsAndFilters
                + QStringList { "-frames:v", "1", "-pix_fmt", "rgb24", "-y", output },
            &code);
        EXPECT_EQ(code, 0) << said.toStdString();
        return QImage(output).convertToFormat(QImage::Format_RGB32);
    }

    // The largest difference of one component between two pictures inside
    // (or, with `outside`, outside) `area`.
    static int largestDifference(const QImage& a, const QImage& b, const QRect& area, bool outside)
    {
        int largest = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (area.contains(x, y) == outside)
                    continue;
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)) });
            }
        }
        return largest;
    }

    static bool near(QRgb pixel, QColor expected, int tolerance = 12)
    {
        return std::abs(qRed(pixel) - expected.red()) <= tolerance
            && std::abs(qGreen(pixel) - expected.green()) <= tolerance
            && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
    }
};

TEST_F(EditorChainsRun, ATransparentPngAtBottomRightLandsWhereFfmpegPutsIt)
{
    const QString source = clip(QStringLiteral("blue.mkv"), QStringLiteral("color=c=blue:size=320x240:rate=10"));
    ASSERT_FALSE(source.isEmpty());
    // 40 x 30: the top half opaque red, the bottom half see-through.
    QImage logo(40, 30, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter(&logo).fillRect(0, 0, 40, 15, QColor(255, 0, 0));
    const QString logoPath = folder + QStringLiteral("/src/logo mark's.png");
    ASSERT_TRUE(logo.save(logoPath));

    batchObject& item = addEditedItem(source, QStringLiteral("Overlay"), QStringLiteral("320x240"));
    auto& window = FormWindow::instance<WindowOverlay>();
    window.setCanvasWidth(640);
    window.Initialise();
    ASSERT_TRUE(
        TestSupport::waitFor([&window] { return !window.MovieImage.isNull() && !window.frameRunning(); }, 60000))
        << window.frameError().toStdString();
    ScriptedDialogService dialogs;
    dialogs.answerFile(logoPath);
    window.Button2.press();
    ASSERT_TRUE(window.area.exists());
    window.PopupMenuPosition.setSelectedRowIndex(4);
    window.TextFieldOffsetX.type(QStringLiteral("10"));
    window.TextFieldOffsetY.type(QStringLiteral("10"));
    // The canvas shows it where the encode will put it: 10 source pixels
    // (20 points) from the bottom right corner.
    EXPECT_EQ(window.area.area(), QRect(540, 400, 80, 60));
    const FilterObject& filter = *item.EncodeFilterObjects.front();
    EXPECT_EQ(filter.WatermarkPosition, 4);
    EXPECT_EQ(filter.WatermarkFile.path(), logoPath);

    QString line;
    const QImage out = encodeFirstFrame(source, QStringLiteral("overlay"), &line);
    ASSERT_EQ(out.size(), QSize(320, 240)) << line.toStdString();
    EXPECT_TRUE(near(out.pixel(290, 205), QColor(255, 0, 0))) << line.toStdString(); // the opaque half
    EXPECT_TRUE(near(out.pixel(290, 222), QColor(0, 0, 255))) << line.toStdString(); // the see-through half
    EXPECT_TRUE(near(out.pixel(20, 20), QColor(0, 0, 255)));
    const QImage own
        = ffmpegsOwn({ "-i", source, "-i", logoPath, "-filter_complex", "[0:v][1:v]overlay=x=W-w-10:y=H-h-10" },
            QStringLiteral("overlay"));
    EXPECT_LE(largestDifference(out, own, out.rect(), false), 2) << line.toStdString();
}

TEST_F(EditorChainsRun, TheLogoAreaIsRemovedAndTheRestStays)
{
    const QString source = clip(QStringLiteral("logo.mkv"),
        QStringLiteral("color=c=0x606060:size=320x240:rate=10,drawbox=x=200:y=40:w=40:h=30:color=white:t=fill"));
    ASSERT_FALSE(source.isEmpty());
    batchObject& item = addEditedItem(source, QStringLiteral("Delogo"), QStringLiteral("320x240"));
    auto& window = FormWindow::instance<WindowDelogo>();
    window.setCanvasWidth(640);
    window.Initialise();
    ASSERT_TRUE(
        TestSupport::waitFor([&window] { return !window.MovieImage.isNull() && !window.frameRunning(); }, 60000))
        << window.frameError().toStdString();
    window.Button3.press();
    ASSERT_TRUE(window.area.exists());
    // Moved onto the logo by the Left and Top fields, then its bottom right
    // corner dragged to make it 60 x 50 source pixels (two points each).
    window.TextFieldOffsetX.type(QStringLiteral("190"));
    window.TextFieldOffsetY.type(QStringLiteral("30"));
    const QRect placed = window.area.area();
    EXPECT_EQ(placed.topLeft(), QPoint(380, 60));
    const QRect corner = window.area.handle(RectEditor::Grip::BottomRight);
    window.CanvasDisplay_MouseDown(corner.topLeft() + QPoint(6, 6));
    window.CanvasDisplay_MouseDrag(QPoint(placed.x() + 120 - 6, placed.y() + 100 - 6));
    window.CanvasDisplay_MouseUp(QPoint(placed.x() + 120 - 6, placed.y() + 100 - 6));
    const FilterObject& filter = *item.EncodeFilterObjects.front();
    EXPECT_EQ(filter.DelogoLeft, QStringLiteral("190"));
    EXPECT_EQ(filter.DelogoTop, QStringLiteral("30"));
    EXPECT_EQ(filter.DelogoWidth, QStringLiteral("60"));
    EXPECT_EQ(filter.DelogoHeight, QStringLiteral("50"));

    QString line;
    const QImage out = encodeFirstFrame(source, QStringLiteral("delogo"), &line);
    ASSERT_EQ(out.size(), QSize(320, 240)) << line.toStdString();
    const QImage before = ffmpegsOwn({ "-i", source }, QStringLiteral("before"));
    const QRect area(190, 30, 60, 50);
    // The white box is gone; outside the area nothing moved.
    EXPECT_LT(qGray(out.pixel(220, 55)), 160) << line.toStdString();
    EXPECT_GT(qGray(before.pixel(220, 55)), 240);
    EXPECT_LE(largestDifference(out, before, area, true), 2) << line.toStdString();
    const QImage own = ffmpegsOwn({ "-i", source, "-vf", "delogo=x=190:y=30:w=60:h=50" }, QStringLiteral("delogo"));
    EXPECT_LE(largestDifference(out, own, out.rect(), false), 2) << line.toStdString();

    // Removed: the encode leaves the frame as it was.
    window.ButtonRemove.press();
    const QImage untouched = encodeFirstFrame(source, QStringLiteral("delogo-removed"), &line);
    EXPECT_LE(largestDifference(untouched, before, untouched.rect(), false), 2) << line.toStdString();
}

TEST_F(EditorChainsRun, ContrastSaturationAndALutMoveTheMeanColour)
{
    const QString source = clip(QStringLiteral("warm.mkv"), QStringLiteral("color=c=0xD08040:size=64x48:rate=10"));
    ASSERT_FALSE(source.isEmpty());
    const auto mean = [](const QImage& picture) {
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                r += qRed(picture.pixel(x, y));
                g += qGreen(picture.pixel(x, y));
                b += qBlue(picture.pixel(x, y));
            }
        const double n = double(picture.width()) * picture.height();
        return std::array<double, 3> { r / n, g / n, b / n };
    };
    QString line;
    addEditedItem(source, QStringLiteral("ImageFX"), QStringLiteral("64x48"));
    const auto original = mean(encodeFirstFrame(source, QStringLiteral("colour-plain"), &line));

    struct Case {
        const char* name;
        std::function<void(WindowColorAdjustments&)> set;
        std::function<void(const std::array<double, 3>&)> check;
    };
    const Case cases[] = {
        { "no saturation: grey", [](WindowColorAdjustments& w) { w.ImageSaturation.setValue(0); },
            [](const std::array<double, 3>& c) {
                EXPECT_LT(std::abs(c[0] - c[2]), 6);
                EXPECT_LT(std::abs(c[0] - c[1]), 6);
            } },
        // The equaliser's contrast works on the brightness: it comes nearer
        // the middle, and every channel moves with it.
        { "contrast slider up: the brightness towards the middle",
            [](WindowColorAdjustments& w) { w.ImageContrast.setValue(160); },
            [&original](const std::array<double, 3>& c) {
                const auto luma
                    = [](const std::array<double, 3>& m) { return 0.299 * m[0] + 0.587 * m[1] + 0.114 * m[2]; };
                EXPECT_LT(std::abs(luma(c) - 128), std::abs(luma(original) - 128) - 5);
                EXPECT_LT(c[0], original[0] - 5);
                EXPECT_LT(c[2], original[2] - 5);
            } },
        { "a lookup table as ffmpeg's lut3d makes it",
            [](WindowColorAdjustments& w) { w.PopupMenuLUTS.setString(QStringLiteral("NightFromDay")); },
            [&](const std::array<double, 3>& got) {
                const QImage own = ffmpegsOwn(
                    { "-i", source, "-vf",
                        QStringLiteral("lut3d=file=") + Paths::lutsFolder() + QStringLiteral("/NightFromDay.cube") },
                    QStringLiteral("lut"));
                const auto lut = mean(own);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(got[k], lut[k], 3.0) << line.toStdString();
                EXPECT_GT(std::abs(got[0] - original[0]) + std::abs(got[2] - original[2]), 20);
            } },
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addEditedItem(source, QStringLiteral("ImageFX"), QStringLiteral("64x48"));
        const BatchItem shared = Properties::batchList.at(lastIndex());
        WindowColorAdjustments window;
        window.setEditedFilter(shared, 0);
        c.set(window);
        const QImage out = encodeFirstFrame(source, QStringLiteral("colour%1").arg(++number), &line);
        ASSERT_FALSE(out.isNull()) << line.toStdString();
        c.check(mean(out));
    }
}

} // namespace
