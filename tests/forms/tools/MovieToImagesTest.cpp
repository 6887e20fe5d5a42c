// Movie to images and subtitle extraction: the options and names the windows
// give, the progress arithmetic, and real runs of ffmpeg through the windows
// on small generated clips, with names a shell or ffmpeg would misread.

#include "forms/tools/MovieToImagesJob.h"
#include "forms/tools/WindowExtractSubtitles.h"
#include "forms/tools/WindowMTI.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ShellWords.h"
#include "support/MediaClips.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace MTIEncodeFunctions;

TEST(MovieToImages, OptionsFollowTheWindowsSettings)
{
    struct Case {
        const char* name;
        ExportSettings settings;
        const char* options;
    };
    auto with = [](auto change) {
        ExportSettings s;
        change(s);
        return s;
    };
    const Case cases[] = {
        { "default", {}, " -vsync 1 -f image2 -y " },
        { "1280x720 every 5 s as JPG", with([](ExportSettings& s) {
              s.resolutionRow = 7;
              s.width = "1280";
              s.height = "720";
              s.framesRow = 2;
              s.framesText = "5";
              s.formatRow = 1;
              s.formatCaption = "JPG";
          }),
            " -s 1280x720 -vsync 1 -r 0.2  -q:v 3  -f image2 -y " },
        { "original size ignores the fields", with([](ExportSettings& s) { s.width = "99"; }),
            " -vsync 1 -f image2 -y " },
        { "every tenth frame", with([](ExportSettings& s) { s.framesText = "10"; }),
            " -vsync 0 -vf \"select=not(mod(n\\,10))\" -f image2 -y " },
        { "four frames", with([](ExportSettings& s) {
              s.framesRow = 1;
              s.framesText = "4";
          }),
            " -vsync 0  -r 0.25 -vframes 4  -f image2 -y " },
        { "key frames", with([](ExportSettings& s) {
              s.framesRow = 3;
              s.framesText = "7";
          }),
            " -vsync 0 -vf \"select=eq(pict_type\\,I)\" -f image2 -y " },
        { "scene default", with([](ExportSettings& s) { s.framesRow = 4; }),
            " -vf \"select=gt(scene\\,0.4)\" -frames:v 1000 -vsync vfr  -f image2 -y " },
        { "scene 30 %", with([](ExportSettings& s) {
              s.framesRow = 4;
              s.framesText = "30";
          }),
            " -vf \"select=gt(scene\\,0.3)\" -frames:v 1000 -vsync vfr  -f image2 -y " },
        { "TIFF 16 bit", with([](ExportSettings& s) { s.formatRow = 4; }), " -vsync 1 -pix_fmt rgb48  -f image2 -y " },
        { "TGA with alpha", with([](ExportSettings& s) { s.formatRow = 9; }),
            " -vsync 1 -pix_fmt bgra   -f image2 -y " },
        // A seconds field never touched: one image a second, not no rate.
        { "every x seconds left empty", with([](ExportSettings& s) { s.framesRow = 2; }),
            " -vsync 1 -r 1  -f image2 -y " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(optionsText(c.settings), QString::fromLatin1(c.options));
        // Every line the window makes splits into words without a shell.
        EXPECT_TRUE(ShellWords::split(QStringLiteral("-i x") + optionsText(c.settings) + QStringLiteral("out")).ok());
    }

    for (auto [caption, extension] : { std::pair { "PNG", ".PNG" }, { "TIFF 16bit", ".TIFF" },
             { "TGA Alpha Channel ", ".TGA" }, { "TGA 8bpp 24bit (without RLE encoding)", ".TGA" } })
        EXPECT_EQ(imageExtension(QString::fromLatin1(caption)), QString::fromLatin1(extension));
}

TEST(MovieToImages, TimeTextsAndTheProgressMaximum)
{
    for (auto [text, seconds] : { std::pair { "00:01:30.50", 90.5 }, { "01:02:03.04", 3723.04 }, { "75", 75.0 },
             { "", 0.0 }, { "N/A", 0.0 }, { "-00:00:00.04", 0.04 } })
        EXPECT_NEAR(TimeToMinutes(QString::fromLatin1(text)), seconds, 1e-9) << text;
    for (auto [text, seconds] : { std::pair { "00:01:23.45", 83 }, { " 01:00:00.00 ", 3600 }, { "", 0 },
             { "100:00:00", 360000 } })
        EXPECT_EQ(TimeToSeconds(QString::fromLatin1(text)), seconds) << text;

    EXPECT_EQ(progressMaximum("00:02:00.00", "00:00:30.00", ""), 90);
    EXPECT_EQ(progressMaximum("00:02:00.00", "00:00:30.00", "00:00:45.00"), 45);
    EXPECT_EQ(progressMaximum("00:02:00.00", "", ""), 120);
    EXPECT_EQ(progressMaximum("", "", ""), 0);

    EXPECT_EQ(firstTime("frame=1 time=00:00:05.12 bitrate=x\nframe=2 time=00:00:05.60 b"), 5.12);
    EXPECT_EQ(firstTime("no status here"), std::nullopt);
    EXPECT_EQ(firstTime("time=00:00:07.00"), 7.0);
}

class MovieToImagesFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        folder = TestSupport::testFolder(QStringLiteral("mti"));
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }
    void touch(const QString& name)
    {
        QFile f(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString folder;
};

TEST_F(MovieToImagesFiles, OutputNamesAndPatterns)
{
    batchObject item;
    item.sourcePath = FileRef(QStringLiteral("/media/in/Holiday.mov"));
    item.destinationPath = FileRef(folder);
    item.EncodeFileExtension = QStringLiteral(".mp4");
    EXPECT_EQ(createImageOutputFile(item, false).path(), folder + QStringLiteral("/Holiday.mp4"));
    touch(QStringLiteral("Holiday.mp4"));
    // Images of an earlier export do not move the name on.
    touch(QStringLiteral("Holiday-000001.PNG"));
    EXPECT_EQ(createImageOutputFile(item, false).path(), folder + QStringLiteral("/Holiday_0.mp4"));
    touch(QStringLiteral("Holiday_0.mp4"));
    EXPECT_EQ(createImageOutputFile(item, false).path(), folder + QStringLiteral("/Holiday_1.mp4"));

    // Beside the source, with the source's own extension: the source itself
    // is taken.
    touch(QStringLiteral("Clip.final.mov"));
    item.sourcePath = FileRef(folder + QStringLiteral("/Clip.final.mov"));
    item.EncodeFileExtension = QStringLiteral(".mov");
    EXPECT_EQ(createImageOutputFile(item, true).path(), folder + QStringLiteral("/Clip.final_0.mov"));

    // The whole extension goes, whatever its length; a '%' stays a '%'.
    EXPECT_EQ(outputPattern("/v/Holiday.webm", "%06d", ".PNG"), ShellWords::escape("/v/Holiday-%06d.PNG"));
    EXPECT_EQ(outputPattern("/v/Holiday.ts", "%03d", ".JPG"), ShellWords::escape("/v/Holiday-%03d.JPG"));
    EXPECT_EQ(outputPattern("/v/50%off.mov", "%02d", ".PNG"), ShellWords::escape("/v/50%%off-%02d.PNG"));
}

// Waits, turning the event loop, until `done` holds or a generous limit.
template <class Done> bool waitFor(Done done, int seconds = 120)
{
    QDeadlineTimer deadline(seconds * 1000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return done();
}

TEST_F(MovieToImagesFiles, TheWindowExportsAFrameEveryTwoSecondsIntoAFolder)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is needed";
    // A source whose name means something to a shell, to ffmpeg's sequence
    // numbering and to a filter graph.
    const QString source = folder + QStringLiteral("/Trip \"$x' 5%: a,b.mkv");
    int code = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc2=size=160x90:rate=10:duration=10",
            "-c:v", "mpeg4", "-y", source },
        &code);
    ASSERT_EQ(code, 0);

    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(source);
    item->destinationPath = FileRef(folder + QStringLiteral("/out"));
    ASSERT_TRUE(QDir().mkpath(item->destinationPath.path()));
    item->EncodeFileExtension = QStringLiteral(".mov");
    item->PlayTime = QStringLiteral("00:00:10.00");
    item->EncodeTrimmingStart = QStringLiteral("00:00:02.00");
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));

    auto& window = FormWindow::instance<WindowMTI>();
    window.show();
    window.imageFrames.setSelectedRowIndex(2);
    window.imagesFramesSecs.setText(QStringLiteral("2"));
    window.imageResolution.setSelectedRowIndex(1);
    EXPECT_EQ(window.imagesWidth.text(), QStringLiteral("240"));
    window.imagesExportToFolder.setValue(true);
    window.imageStartButton.press();
    EXPECT_EQ(window.imageStartButton.caption(), QStringLiteral("Cancel"));
    EXPECT_FALSE(window.imageStartButton1.visible());
    EXPECT_FALSE(window.imageFormat.enabled());

    ASSERT_TRUE(waitFor([&] { return !window.shown(); }));
    EXPECT_EQ(window.imageStartButton.caption(), QStringLiteral("Extract"));
    EXPECT_FALSE(item->isConverting());
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusIdle);
    // The progress counts the trimmed stretch; the export is the whole clip.
    EXPECT_EQ(window.MTIProgressBar.Maximum(), 8);
    EXPECT_EQ(Properties::BatchThreadCounter, 0);

    const QDir images(folder + QStringLiteral("/out/Images"));
    const QStringList files = images.entryList({ QStringLiteral("*.PNG") }, QDir::Files, QDir::Name);
    // One picture every two seconds of ten; ffmpeg 5.1's constant-rate
    // output at 0.5 fps adds up to two repeated pictures at the ends.
    ASSERT_GE(files.size(), 5) << files.join(' ').toStdString();
    ASSERT_LE(files.size(), 7) << files.join(' ').toStdString();
    EXPECT_EQ(files.first(), QStringLiteral("Trip \"$x' 5%: a,b-000001.PNG"));
    EXPECT_EQ(QImage(images.filePath(files.first())).size(), QSize(240, 160));
}

TEST_F(MovieToImagesFiles, CancelEndsTheExportAndKeepsItsImages)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is needed";
    // A source nobody writes to: ffmpeg waits on it until the cancel.
    const QString pipe = folder + QStringLiteral("/endless.ts");
    int code = -1;
    TestSupport::runProgram(QStringLiteral("mkfifo"), { pipe }, &code);
    ASSERT_EQ(code, 0);
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(pipe);
    item->destinationPath = FileRef(folder);
    item->EncodeFileExtension = QStringLiteral(".mov");
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));

    auto& window = FormWindow::instance<WindowMTI>();
    window.show();
    window.imageStartButton.press();
    ASSERT_TRUE(waitFor([&] { return item->currentStatus() == batchObject::kStatusEncoding; }));
    window.imageStartButton.press(); // "Cancel"
    ASSERT_TRUE(waitFor([&] { return !window.shown(); }));
    EXPECT_EQ(window.MTIProgressBar.Value(), 0);
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusIdle);
    auto* engine = item->MTIEngine.as<MTIMainEngine>();
    ASSERT_TRUE(engine);
    EXPECT_FALSE(engine->running());
}

TEST(SubtitleExtraction, EntriesFormatsAndArguments)
{
    for (auto [entry, number] : { std::pair { "Stream #0:3(eng): Subtitle: subrip", 3 },
             { "Stream #0:12: Subtitle: ass", 12 }, { "No Codec", 0 } })
        EXPECT_EQ(WindowExtractSubtitles::streamNumber(QString::fromLatin1(entry)), number) << entry;

    EXPECT_EQ(WindowExtractSubtitles::outputPathFor("/d/Trip", 1), QStringLiteral("/d/Trip.srt"));
    EXPECT_EQ(WindowExtractSubtitles::outputPathFor("/d/Trip.srt", 1), QStringLiteral("/d/Trip.srt"));
    EXPECT_EQ(WindowExtractSubtitles::outputPathFor("/d/Trip.srt", 3), QStringLiteral("/d/Trip.srt.sub"));

    EXPECT_EQ(WindowExtractSubtitles::extractionArguments("Stream #0:3(eng): Subtitle", 2, "/m/a.mkv", "/d/o.srt"),
        QStringLiteral(" -i /m/a.mkv -map 0:3 -vn -an -c:s text -y /d/o.srt"));
    // The captions' source path is one argument and one option value of the
    // lavfi graph, whatever it holds.
    const QString captions = WindowExtractSubtitles::extractionArguments(
        QString::fromLatin1(WindowExtractSubtitles::kClosedCaptionsRow), 1, "/m/It's: a,b [1].ts", "/d/o.srt");
    const auto words = ShellWords::split(QStringLiteral("ffmpeg") + captions);
    ASSERT_TRUE(words.ok());
    EXPECT_EQ(words.words.mid(1, 4),
        (QStringList { "-f", "lavfi", "-i", "movie=/m/It\\\\\\'s\\\\: a\\,b \\[1\\].ts[out+subcc]" }));
    EXPECT_EQ(words.words.mid(5, 2), (QStringList { "-map", "0:1" }));
}

TEST(SubtitleExtraction, WindowRefusesCaptionsToDvdAndExtractsAStreamToSrt)
{
    Properties::resetToProgramStart();
    ScriptedDialogService dialogs;
    auto& window = FormWindow::instance<WindowExtractSubtitles>();

    window.ListSubtitlesStreams.setRows({ QString::fromLatin1(WindowExtractSubtitles::kClosedCaptionsRow) });
    window.ListSubtitlesStreams.setSelectedRowIndex(0);
    window.ExtractToFormat.setSelectedRowIndex(3);
    EXPECT_EQ(Properties::subsExtractToFormat, 3);
    window.show();
    window.PushButton1.press();
    EXPECT_EQ(dialogs.messages(), QStringList { "Embedded Closed Captions cannot be extracted to DVD Subtitles." });
    EXPECT_TRUE(window.shown());

    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg"))) {
        FormWindow::destroyAllInstances();
        GTEST_SKIP() << "ffmpeg is needed";
    }
    const QString source = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(source.isEmpty());
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(source);
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));

    const QString folder = TestSupport::testFolder(QStringLiteral("subextract"));
    // The German stream, typed as a name that already ends in ".srt".
    const QString chosen = folder + QStringLiteral("/Trip \"$x'y: a,b.srt");
    dialogs.answerFile(chosen);
    window.ListSubtitlesStreams.setRows({ "Stream #0:1(eng): Subtitle: subrip", "Stream #0:2(ger): Subtitle: subrip" });
    window.ListSubtitlesStreams.setSelectedRowIndex(1);
    window.ExtractToFormat.setSelectedRowIndex(1);
    window.PushButton1.press();
    EXPECT_FALSE(window.PushButton1.enabled());
    EXPECT_TRUE(window.ProgressBar1.visible());
    ASSERT_TRUE(waitFor([&] { return !window.shown(); }));
    EXPECT_TRUE(window.PushButton1.enabled());
    EXPECT_FALSE(window.ProgressBar1.visible());
    EXPECT_EQ(dialogs.messages().size(), 1); // only the refusal above

    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no " << chosen.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("00:00:00,500 --> 00:00:01,000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Hallo"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Hello")));
    EXPECT_FALSE(QFile::exists(chosen + QStringLiteral(".srt")));

    // A stream that does not exist writes nothing: the failure is said and
    // nothing is left behind.
    dialogs.answerFile(folder + QStringLiteral("/missing"));
    window.show();
    window.ListSubtitlesStreams.setRows({ "Stream #0:9: Subtitle: subrip" });
    window.ListSubtitlesStreams.setSelectedRowIndex(0);
    window.PushButton1.press();
    ASSERT_TRUE(waitFor([&] { return !window.shown(); }));
    EXPECT_TRUE(dialogs.messages().last().startsWith(QStringLiteral("Error extracting subtitles.\n\n")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/missing.srt")));
    FormWindow::destroyAllInstances();
    Properties::resetToProgramStart();
}

} // namespace
