// Contact sheets: the grid a sheet is made with and the settings refused
// before any grab, the header, the time stamps, the preview's mock-up, the
// window's handlers, and real sheets of generated clips made with ffmpeg.

#include "core/Preferences.h"
#include "forms/tools/ContactSheet.h"
#include "forms/tools/WindowSheetCreator.h"
#include "model/Properties.h"
#include "support/InstalledFFmpeg.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

using namespace ContactSheet;

namespace {

Settings defaults() { return Settings(); }

struct GridCase {
    const char* name;
    QString canvas;
    int mode;
    QString width;
    QString height;
    int columns;
    int rows;
    int gapSlider;
    int thumbWidth;
    int thumbHeight;
    int columnCount;
    int gridWidth;
    int count;
};

} // namespace

TEST(ContactSheetGrid, SizesOfTheSettingsThatMakeASheet)
{
    const GridCase cases[] = {
        { "defaults", "800x600", 0, "200", "", 6, 6, 0, 133, -1, 6, 795, 36 },
        { "widest gap", "800x600", 0, "200", "", 6, 6, 16, 133, -1, 6, 875, 36 },
        { "1080p 14x16", "1920x1080", 0, "200", "", 14, 16, 0, 137, -1, 14, 1907, 224 },
        { "by size, auto height", "1920x1080", 1, "200", "", 6, 6, 0, 200, -1, 9, 1912, 54 },
        { "by size, fixed height", "800x600", 1, "200", "100", 6, 6, 0, 200, 100, 4, 797, 24 },
        { "third part ignored", "1920x1080x30", 0, "200", "", 6, 6, 0, 320, -1, 6, 1915, 36 },
    };
    for (const GridCase& c : cases) {
        Settings s;
        s.canvasSize = c.canvas;
        s.mode = c.mode;
        s.thumbnailWidth = c.width;
        s.thumbnailHeight = c.height;
        s.columns = c.columns;
        s.rows = c.rows;
        s.gapSlider = c.gapSlider;
        const Grid g = gridFor(s);
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(g.problem.isEmpty()) << g.problem.toStdString();
        EXPECT_EQ(g.thumbWidth, c.thumbWidth);
        EXPECT_EQ(g.thumbHeight, c.thumbHeight);
        EXPECT_EQ(g.columns, c.columnCount);
        EXPECT_EQ(g.gridWidth, c.gridWidth);
        EXPECT_EQ(g.count, c.count);
        EXPECT_EQ(g.gap, c.gapSlider - 1);
    }
    const Grid g = gridFor(defaults());
    EXPECT_NEAR(g.cellWidth, 800.0 / 6, 1e-9);
    EXPECT_EQ(g.gridHeight, 3000);
    const int lefts[] = { 0, 132, 264, 397, 529, 661 };
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(g.cellX(column), lefts[column]);
    EXPECT_EQ(g.cellY(2, 100), 198);
}

TEST(ContactSheetGrid, SettingsThatCannotMakeASheetAreRefused)
{
    struct Refused {
        const char* name;
        QString canvas;
        int mode;
        QString width;
        QString height;
        int rows;
    };
    const Refused cases[] = {
        { "no x", "1920", 0, "200", "", 6 },
        { "grid too high", "800x6554", 0, "200", "", 6 },
        { "too wide", "40000x600", 0, "200", "", 6 },
        { "huge", "20000x20000", 0, "200", "", 6 },
        { "zero columns by size", "800x600", 1, "2000", "", 6 },
        { "empty width by size", "800x600", 1, "", "", 6 },
        { "not a number", "800x600", 1, "abc", "", 6 },
        { "zero height", "800x600", 1, "200", "0", 6 },
        { "rows too high", "800x600", 1, "200", "2100", 16 },
        { "empty size", "x", 0, "200", "", 6 },
    };
    for (const Refused& c : cases) {
        Settings s;
        s.canvasSize = c.canvas;
        s.mode = c.mode;
        s.thumbnailWidth = c.width;
        s.thumbnailHeight = c.height;
        s.rows = c.rows;
        EXPECT_FALSE(gridFor(s).problem.isEmpty()) << c.name;
    }
    Settings edge;
    edge.canvasSize = QStringLiteral("800x6553");
    EXPECT_TRUE(gridFor(edge).problem.isEmpty());
    EXPECT_EQ(gridFor(edge).gridHeight, 32765);
}

TEST(ContactSheetHeader, LinesHeightsAndWhereTheGridStarts)
{
    EXPECT_EQ(sheetHeight(4, 180, 4), 852);
    EXPECT_EQ(sheetHeight(16, 2100, -1), 33705);
    EXPECT_EQ(sheetHeight(6, 0, -1), 115);

    Facts facts;
    facts.fileName = QStringLiteral("movie.mov");
    facts.size = 1000000;
    facts.duration = QStringLiteral("3725.4\n");
    facts.videoCodec = QStringLiteral("h264\n");
    facts.resolution = QStringLiteral("1920x1080\n");
    facts.audioCodec = QStringLiteral("aac\n");
    facts.channelLayout = QStringLiteral("stereo\n");
    const QStringList withAudio = headerLines(defaults(), facts);
    EXPECT_EQ(withAudio,
        QStringList({ "File : movie.mov", "Size : 1.00 MB", "Duration : 01:02:06", "Resolution : 1920x1080",
            "Video Codec : h264", "Audio Codec : aac", "Audio Channels : stereo" }));
    facts.audioCodec.clear();
    EXPECT_EQ(headerLines(defaults(), facts).size(), 5);

    // The grid stands 15 below the last header line: 120 with seven lines,
    // 105 with six; the sheet is as high either way.
    QImage grid(20, 30, QImage::Format_ARGB32_Premultiplied);
    grid.fill(Qt::transparent);
    for (int x = 0; x < 20; ++x)
        grid.setPixelColor(x, 0, Qt::red);
    auto firstRed = [](const QImage& sheet) {
        for (int y = 0; y < sheet.height(); ++y)
            if (sheet.pixelColor(0, y) == QColor(Qt::red))
                return y;
        return -1;
    };
    const QImage seven = composeSheet(grid, 1, 30, -1, withAudio, Qt::black, Qt::white, false);
    EXPECT_EQ(seven.size(), QSize(20, 150));
    EXPECT_EQ(firstRed(seven), 120);
    const QImage six = composeSheet(grid, 1, 30, -1, withAudio.mid(0, 6), Qt::black, Qt::white, false);
    EXPECT_EQ(firstRed(six), 105);
    EXPECT_TRUE(composeSheet(grid, 16, 2100, -1, {}, Qt::black, Qt::white, false).isNull());

    EXPECT_EQ(sheetPath(QStringLiteral("/clips/movie.mov"), 1), QStringLiteral("/clips/movie_sheet.png"));
    EXPECT_EQ(sheetPath(QStringLiteral("/clips/movie.mov"), 0), QStringLiteral("/clips/movie_sheet.jpg"));
    EXPECT_EQ(sheetPath(QStringLiteral("/clips/movie.mov"), 2), QStringLiteral("/clips/movie_sheet.bmp"));
    EXPECT_TRUE(sheetPath(QStringLiteral("/clips/movie.mov"), 3).isEmpty());
}

TEST(ContactSheetTimes, TextsOfTimesAndDurations)
{
    EXPECT_EQ(SecondsToTime(65, true), QStringLiteral("00\\:01\\:05"));
    EXPECT_EQ(SecondsToTime(59.999, false), QStringLiteral("00:00:59"));
    EXPECT_EQ(SecondsToTime(360000, false), QStringLiteral("100:00:00"));
    // A fraction of a second rounds the duration up; whole seconds stay.
    const std::pair<const char*, const char*> durations[] = { { "3725.4", "01:02:06" }, { "10.0", "00:00:10" },
        { "59.2", "00:01:00" }, { "3599.5", "01:00:00" }, { "5.000000\n", "00:00:05" }, { "5.2", "00:00:06" },
        { "5.000001", "00:00:06" }, { "3600", "01:00:00" }, { "0.4", "00:00:01" } };
    for (const auto& [probed, shown] : durations)
        EXPECT_EQ(durationText(durationSeconds(QString::fromUtf8(probed))), QString::fromUtf8(shown)) << probed;
    EXPECT_EQ(durationSeconds(QStringLiteral("N/A")), 1);
    EXPECT_EQ(durationSeconds(QString()), 1);
    EXPECT_EQ(durationSeconds(QStringLiteral("60.024000\n")), 61);
    EXPECT_EQ(durationSeconds(QStringLiteral("0")), 1);
}

TEST(ContactSheetStamp, DrawtextOfOneFrame)
{
    EXPECT_EQ(stampFilter(65, true, 1, QStringLiteral("/fonts/Deja Vu:Sans.ttf")),
        QStringLiteral(",drawtext=fontfile=/fonts/Deja Vu\\\\:Sans.ttf:fontsize=12:fontcolor=0xFFFFFF@1:borderw=1:"
                       "bordercolor=0x111111:text=00\\\\:01\\\\:05:x=w-tw-5:y=5"));
    EXPECT_TRUE(stampFilter(65, false, 1, QString()).isEmpty());
    EXPECT_TRUE(stampFilter(65, true, -1, QString()).isEmpty());
    EXPECT_TRUE(stampFilter(0, true, 3, QString()).endsWith(QStringLiteral(":x=w-tw-5:y=h-th-5")));
    const QStringList args = grabArguments(QStringLiteral("/m/a b.mov"), 5, 133, -1, QString());
    EXPECT_EQ(args.mid(0, 7), QStringList({ "-v", "quiet", "-hide_banner", "-ss", "5.000000", "-i", "/m/a b.mov" }));
    EXPECT_EQ(args.at(8), QStringLiteral("scale=133:-1"));
    EXPECT_EQ(args.last(), QStringLiteral("pipe:1"));
}

TEST(ContactSheetPreview, MockUpOfTheSettings)
{
    Settings s;
    s.columns = 4;
    s.fileSize = s.duration = s.resolution = s.videoCodec = s.audioCodec = false;
    s.timeCorner = 1;
    Preview p = previewFor(s);
    ASSERT_EQ(p.header.size(), 1u);
    EXPECT_EQ(p.gridTop, 25);
    EXPECT_EQ(p.thumbnails.at(1), QRectF(199, 25, 200, 112.5));
    EXPECT_EQ(p.thumbnails.at(4).topLeft(), QPointF(0, 136.5));
    EXPECT_EQ(p.stamps.at(1), QPointF(343, 38));

    p = previewFor(defaults());
    ASSERT_EQ(p.header.size(), 7u);
    EXPECT_EQ(p.header.back().baseline, 105);
    EXPECT_EQ(p.header.back().text, QStringLiteral("Audio Channels : <channels>"));
    EXPECT_EQ(p.gridTop, 115);

    Settings bySize;
    bySize.mode = 1;
    bySize.canvasSize = QStringLiteral("1920x1080");
    bySize.thumbnailWidth = QStringLiteral("500");
    bySize.timeCorner = 3;
    p = previewFor(bySize);
    ASSERT_EQ(p.thumbnails.size(), 18u);
    EXPECT_EQ(p.thumbnails.front().size(), QSizeF(640, 360));
    EXPECT_EQ(p.stamps.front(), QPointF(4, p.gridTop + 13)); // top left whatever the corner
    bySize.thumbnailHeight = QStringLiteral("200");
    EXPECT_EQ(previewFor(bySize).thumbnails.front().height(), 200);
    bySize.thumbnailWidth = QStringLiteral("2000");
    EXPECT_TRUE(previewFor(bySize).thumbnails.empty());
}

TEST(ContactSheetShadow, SoftEdgeFollowsTheBackground)
{
    const QImage shadow = shadowPicture(200, 112, 2, Qt::black, QColor(102, 102, 102));
    EXPECT_EQ(shadow.size(), QSize(204, 116));
    EXPECT_EQ(qAlpha(shadow.pixel(100, 58)), 255);
    EXPECT_LT(qAlpha(shadow.pixel(0, 0)), 20);
    EXPECT_GT(qAlpha(shadow.pixel(2, 58)), 0);
    EXPECT_LT(qAlpha(shadow.pixel(2, 58)), 255);
    EXPECT_EQ(shadowPicture(200, 112, 0, Qt::black, Qt::gray).size(), QSize(200, 112));
    const QImage white = shadowPicture(50, 50, 2, Qt::white, Qt::gray);
    EXPECT_EQ(qAlpha(white.pixel(25, 25)), 0);

    // Thumbnails of a sheet in mixed sizes: each gets the shadow of its own size.
    ShadowPictures shadows(3, Qt::black, QColor(102, 102, 102));
    const QSize sizes[] = { { 40, 30 }, { 41, 30 }, { 40, 30 }, { 40, 31 }, { 41, 30 } };
    for (const QSize& size : sizes)
        EXPECT_EQ(shadows.of(size.width(), size.height()),
            shadowPicture(size.width(), size.height(), 3, Qt::black, QColor(102, 102, 102)))
            << size.width() << "x" << size.height();
}

class SheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::shared() = Preferences();
        window = std::make_unique<WindowSheetCreator>();
    }
    std::unique_ptr<WindowSheetCreator> window;
};

TEST_F(SheetWindowTest, HandlersFollowTheControls)
{
    EXPECT_EQ(window->LabelRows.text(), QStringLiteral("6"));
    EXPECT_EQ(window->ComboBoxCanvasSize.text(), QStringLiteral("800x600"));
    EXPECT_FALSE(window->TextFieldThumbnailWidth.enabled());
    window->PopupMenuThumbnailMode.setSelectedRowIndex(1);
    EXPECT_TRUE(window->TextFieldThumbnailWidth.enabled());
    EXPECT_TRUE(window->TextFieldThumbnailHeight.enabled());
    EXPECT_TRUE(window->Label7.enabled());
    EXPECT_FALSE(window->SliderColumns.enabled());
    EXPECT_FALSE(window->LabelColumns.enabled());
    EXPECT_EQ(Preferences::shared().PopupMenuThumbnailMode, 1);

    const std::pair<const char*, bool> widths[]
        = { { "5", false }, { "50", false }, { "abc", false }, { "", false }, { "51", true }, { "200", true } };
    for (const auto& [text, repaints] : widths) {
        const int before = window->previewRequests;
        window->TextFieldThumbnailWidth.setText(QString::fromUtf8(text));
        EXPECT_EQ(window->previewRequests > before, repaints) << text;
    }
    const std::pair<const char*, bool> heights[] = { { "", false }, { "9", false }, { "90", true }, { "ab", true } };
    for (const auto& [text, repaints] : heights) {
        const int before = window->previewRequests;
        window->TextFieldThumbnailHeight.setText(QString::fromUtf8(text));
        EXPECT_EQ(window->previewRequests > before, repaints) << text;
    }
    const int before = window->previewRequests;
    window->SliderGaps.setValue(3);
    EXPECT_EQ(window->LabelGaps.text(), QStringLiteral("3"));
    EXPECT_GT(window->previewRequests, before);
    EXPECT_EQ(window->gapSize, 2);
    EXPECT_EQ(Preferences::shared().SliderGaps, 3);
}

TEST_F(SheetWindowTest, ColoursFilesAndCreateWithoutAFile)
{
    ScriptedDialogService dialogs;
    dialogs.answerColour(std::nullopt);
    window->CanvasShadowColor.click();
    EXPECT_EQ(dialogs.records().back().message, QStringLiteral("Choose a the background color"));
    EXPECT_EQ(window->ThumbsBackShadowColor, QColor(102, 102, 102));
    dialogs.answerColour(QColor(10, 20, 30));
    window->CanvasTextColor.click();
    EXPECT_EQ(window->ThumbsTextColor, QColor(10, 20, 30));
    EXPECT_EQ(Preferences::shared().ThumbsTextColor.rgb, 0x0A141Eu);

    dialogs.answerFiles({});
    window->PushButtonSet.setCaption(QStringLiteral("Set"));
    window->PushButtonSet_Action();
    EXPECT_TRUE(window->TextFieldFile.text().isEmpty());
    EXPECT_TRUE(window->SelectedFileToCreateSheet.isAbsent());

    window->PushButtonCreate_Action();
    EXPECT_EQ(dialogs.messages().back(), QStringLiteral("First select a media file."));
    EXPECT_FALSE(window->isCreating);

    // Settings that cannot make a sheet: refused with a message, no run.
    window->ComboBoxCanvasSize.setText(QStringLiteral("800x60000"));
    EXPECT_FALSE(window->CreateThumbnailSheetSolo(FileRef(QStringLiteral("/nowhere.mov"))));
    EXPECT_TRUE(dialogs.messages().back().startsWith(QStringLiteral("No contact sheet can be made")));
    EXPECT_FALSE(window->isCreating);
    EXPECT_TRUE(window->PushButtonCreate.visible());
}

namespace {

// Waits for the window's run to end, with the event loop turning.
bool waitForIdle(WindowSheetCreator& window, int limitMs = 120000)
{
    QElapsedTimer clock;
    clock.start();
    while (window.isCreating && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !window.isCreating;
}

// The ffmpeg programs running as children of this test.
int runningFFmpegChildren()
{
    int found = 0;
    const QString me = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromUtf8(stat.readAll());
        const int close = int(line.lastIndexOf(u')'));
        const QStringList rest = line.mid(close + 2).split(u' ');
        if (line.contains(QLatin1String("(ffmpeg)")) && rest.value(1) == me)
            ++found;
    }
    return found;
}

} // namespace

TEST_F(SheetWindowTest, RealSheetOfAGeneratedClip)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg";
    const QString folder = TestSupport::testFolder(QStringLiteral("sheet"));
    const QString clip = folder + QStringLiteral("/twenty seconds.mp4");
    int exit = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=20", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=20", "-c:v", "libx264", "-g", "25", "-c:a", "aac", "-shortest", clip },
        &exit);
    ASSERT_EQ(exit, 0);
    ScriptedDialogService dialogs;
    SystemActionsRecorder actions;
    window->PopupMenuImageFormat.setSelectedRowIndex(1);
    window->SelectedFileToCreateSheet = FileRef(clip);
    window->PushButtonCreate_Action();
    EXPECT_TRUE(window->isCreating);
    EXPECT_FALSE(window->PushButtonCreate.visible());
    EXPECT_TRUE(window->ProgressBarCreator.visible());
    EXPECT_EQ(window->ProgressBarCreator.Maximum(), 36);
    ASSERT_TRUE(waitForIdle(*window));
    EXPECT_EQ(window->lastOutcome, LongRun::Outcome::Finished) << window->lastProblem.toStdString();
    EXPECT_EQ(window->ProgressBarCreator.Value(), 36);
    // Every cell's time lies inside the clip, the last one too.
    EXPECT_EQ(window->lastCellsDrawn, 36);
    EXPECT_TRUE(window->PushButtonCreate.visible());
    EXPECT_FALSE(window->ProgressBarCreator.visible());
    const QString sheetFile = folder + QStringLiteral("/twenty seconds_sheet.png");
    ASSERT_EQ(window->lastSheetPath, sheetFile);
    EXPECT_EQ(actions.calls, QStringList { QStringLiteral("reveal ") + sheetFile });

    // 133 wide frames of 4:3 are 100 high: six rows, five overlaps of a
    // pixel and the header band.
    const QImage sheet(sheetFile);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.size(), QSize(795, 6 * 100 - 5 + 120));
    const Grid g = gridFor(window->settings());
    QSet<QByteArray> cells;
    for (int cell = 0; cell < 36; ++cell) {
        const QImage tile = sheet.copy(g.cellX(cell % 6) + 2, 120 + g.cellY(cell / 6, 100) + 2, 129, 96);
        cells.insert(QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char*>(tile.constBits()), tile.sizeInBytes()), QCryptographicHash::Md5));
    }
    EXPECT_EQ(cells.size(), 36);
}

TEST_F(SheetWindowTest, CancelLeavesNoFFmpegRunning)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg";
    const QString folder = TestSupport::testFolder(QStringLiteral("sheet-cancel"));
    const QString clip = folder + QStringLiteral("/long.mp4");
    int exit = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=20", "-c:v", "libx264",
            "-preset", "ultrafast", "-g", "500", clip },
        &exit);
    ASSERT_EQ(exit, 0);
    ScriptedDialogService dialogs;
    SystemActionsRecorder actions;
    window->SliderRows.setValue(16);
    window->SliderColumns.setValue(14);
    ASSERT_TRUE(window->CreateThumbnailSheetSolo(FileRef(clip)));
    QElapsedTimer clock;
    clock.start();
    while (runningFFmpegChildren() == 0 && window->isCreating && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window->PushButtonCancelSheet.setCaption(QStringLiteral("Cancel"));
    window->cancelSheet();
    ASSERT_TRUE(waitForIdle(*window));
    EXPECT_EQ(window->lastOutcome, LongRun::Outcome::Stopped);
    EXPECT_EQ(runningFFmpegChildren(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/long_sheet.jpg")));
    EXPECT_TRUE(window->PushButtonCreate.visible());
}
