// What a finished output receives beside the success outcome's bookkeeping:
// a thumbnail picture, a contact sheet and an embedded cover picture, made
// with the real ffmpeg on small lavfi clips and judged with Qt and ffprobe.

#include "core/OutputsBeingWritten.h"
#include "core/Preferences.h"
#include "encode/batch/MainEngine.h"
#include "forms/tools/TerminalWindow.h"
#include "model/GeneralObject.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "support/NotificationsRecorder.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// More than a handful of colours: a real picture, not an empty canvas.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The brightest grey level of a picture: near 0 for the sheet's black
// background, whatever JPEG made of it.
int brightest(const QImage& image)
{
    int level = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            level = std::max(level, qGray(image.pixel(x, y)));
    return level;
}

class OutputExtras : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = TestSupport::scratchDir() + QStringLiteral("/OutputExtras-") + QString::fromLatin1(info->name());
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/Kivoset"));
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    }

    void TearDown() override
    {
        Paths::setApplicationDataFolderOverride(QString());
        Preferences::shared() = Preferences();
        Properties::resetToProgramStart();
    }

    // One second of 320x240 video with sound.
    static QString videoClip()
    {
        return TestSupport::makeMedia(QStringLiteral("extras-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" });
    }
    static QString mp3Clip()
    {
        return TestSupport::makeMedia(
            QStringLiteral("extras-song.mp3"), { "-f", "lavfi", "-i", "sine=frequency=440:duration=1" });
    }
    static QString wavClip()
    {
        return TestSupport::makeMedia(
            QStringLiteral("extras-song.wav"), { "-f", "lavfi", "-i", "sine=frequency=440:duration=1" });
    }

    // A copy of `clip` in the test's folder under `name`: the finished output.
    QString outputFrom(const QString& clip, const QString& name)
    {
        const QString path = m_folder + u'/' + name;
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(clip, path));
        return path;
    }

    // A small picture made by ffmpeg.
    QString picture(const QString& name)
    {
        const QString path = m_folder + u'/' + name;
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-v", "error", "-y", "-f", "lavfi", "-i", "color=red:size=64x64", "-frames:v", "1", path });
        return path;
    }

    // Item 0 of the batch, finished, with its source and output.
    BatchItem addItem(const QString& source, const QString& output)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(source);
        item->outputFile = FileRef(output);
        item->PlayTime = QStringLiteral("00:00:01.00");
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        Properties::batchList.append(item);
        return item;
    }

    // Runs one step that reports through a callback and waits for it.
    static bool finishes(const std::function<void(std::function<void()>)>& step)
    {
        bool done = false;
        step([&done] { done = true; });
        return TestSupport::waitFor([&done] { return done; }, 30000);
    }

    // Runs a step that answers with a Boolean and waits for the answer;
    // false when none came.
    static bool answerOf(const std::function<void(std::function<void(bool)>)>& step)
    {
        std::optional<bool> answer;
        step([&answer](bool ok) { answer = ok; });
        TestSupport::waitFor([&answer] { return answer.has_value(); }, 120000);
        return answer.value_or(false);
    }

    // The streams of a file: "codec_type codec_name attached_pic" per line.
    static QStringList streams(const QString& path)
    {
        return TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-show_entries", "stream=codec_type,codec_name:stream_disposition=attached_pic", "-of",
                "csv=p=0", path })
            .split(u'\n', Qt::SkipEmptyParts);
    }

    QStringList folderEntries() const { return QDir(m_folder).entryList(QDir::Files, QDir::Name); }

    QString m_folder;
};

// ---- Thumbnail ----

TEST_F(OutputExtras, ThumbnailHasThePreferenceSizeOrTheFallback)
{
    struct Case {
        const char* name;
        QString width;
        QString height;
        QSize expected;
    };
    const Case cases[] = {
        { "the preferences' defaults", "200", "120", { 200, 120 } },
        { "another size", "96", "64", { 96, 64 } },
        { "width 0", "0", "120", { 320, 180 } },
        { "height not a number", "200", "abc", { 320, 180 } },
        { "empty width", "", "120", { 320, 180 } },
        { "a width that would add a filter", "200,vflip", "120", { 320, 180 } },
    };
    const QString output = outputFrom(videoClip(), QStringLiteral("clip.mp4"));
    const BatchItem item = addItem(m_folder + QStringLiteral("/source.mov"), output);
    MainEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(m_folder + QStringLiteral("/clip.png"));
        Preferences::shared().PrefCreateThumbnailWidth = c.width;
        Preferences::shared().PrefCreateThumbnailHeight = c.height;
        EXPECT_TRUE(answerOf([&](auto done) { engine.CreateThumbnail(FileRef(output), done); }));
        EXPECT_EQ(item->StatusText, QStringLiteral("Creating Thumbnail.."));
        const QImage thumbnail(m_folder + QStringLiteral("/clip.png"));
        ASSERT_FALSE(thumbnail.isNull());
        EXPECT_EQ(thumbnail.size(), c.expected);
        EXPECT_GT(colourCount(thumbnail), 8);
    }
}

TEST_F(OutputExtras, ThumbnailNeverTakesTheNameOfTheOutputOrTheSource)
{
    struct Case {
        const char* name;
        QString output;
        QString source;
        QString expected;
    };
    const Case cases[] = {
        { "ordinary output", "/m/clip.mp4", "/s/clip.mov", "/m/clip.png" },
        { "animated PNG output", "/m/clip.png", "/s/clip.mov", "/m/clip_thumbnail.png" },
        { "picture source beside its movie", "/m/clip.mp4", "/m/clip.png", "/m/clip_thumbnail.png" },
        { "picture source elsewhere", "/m/clip.mp4", "/s/clip.png", "/m/clip.png" },
        { "several dots", "/m/my.clip.v2.mkv", "/s/a.mov", "/m/my.clip.v2.png" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MainEngine::thumbnailFile(FileRef(c.output), FileRef(c.source)).path(), c.expected);
    }
}

TEST_F(OutputExtras, ThumbnailOfAnAnimatedPngLeavesTheOutputAlone)
{
    const QString output = m_folder + QStringLiteral("/clip.png");
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=1", "-f", "apng",
            output });
    const QByteArray before = readBytes(output);
    ASSERT_FALSE(before.isEmpty());
    addItem(m_folder + QStringLiteral("/source.mov"), output);

    MainEngine engine;
    ASSERT_TRUE(answerOf([&](auto done) { engine.CreateThumbnail(FileRef(output), done); }));

    EXPECT_EQ(readBytes(output), before);
    EXPECT_EQ(QImage(m_folder + QStringLiteral("/clip_thumbnail.png")).size(), QSize(200, 120));
}

// ---- Contact sheet ----

TEST_F(OutputExtras, ContactSheetHeaderShowsTheOutputsFactsAsTheSettingsChoose)
{
    const QString file = m_folder + QStringLiteral("/clip.mkv");
    QFile sized(file);
    ASSERT_TRUE(sized.open(QIODevice::WriteOnly));
    sized.write(QByteArray(1234, 'x'));
    sized.close();

    struct Case {
        const char* name;
        std::function<void(batchObject&, Preferences&)> setUp;
        QStringList expected;
    };
    auto addStreams = [](batchObject& item, const char* resolution, const char* videoCodec, const char* audioCodec) {
        auto video = std::make_shared<VideoObject>();
        video->resolution = QString::fromLatin1(resolution);
        video->resolutionX = QStringLiteral("640");
        video->resolutionY = QStringLiteral("360");
        video->codec = QString::fromLatin1(videoCodec);
        item.EncodeVideoStreamsObjects.push_back(video);
        auto audio = std::make_shared<AudioObject>();
        audio->codec = QString::fromLatin1(audioCodec);
        audio->channels = QStringLiteral("Mono");
        item.EncodeAudioStreamsObjects.push_back(audio);
    };
    const Case cases[] = {
        { "streams copied: the source's facts",
            [&](batchObject& item, Preferences&) { addStreams(item, "Original", "PassThru", "PASSTHRU"); },
            { "File : clip.mkv", "Size : 1234", "Duration : 00:01:39.00", "Resolution : 1920x1080",
                "Video Codec : H264", "Audio Codec : AAC", "Audio Channels : Stereo" } },
        { "streams encoded: the output's settings",
            [&](batchObject& item, Preferences&) { addStreams(item, "1280x720 (HD)", "VP9", "Opus"); },
            { "File : clip.mkv", "Size : 1234", "Duration : 00:01:39.00", "Resolution : 640x360",
                "Video Codec : VP9", "Audio Codec : Opus", "Audio Channels : Mono" } },
        { "size kept but ignored", [&](batchObject& item, Preferences&) { addStreams(item, "ignore", "H265", "AAC"); },
            { "File : clip.mkv", "Size : 1234", "Duration : 00:01:39.00", "Resolution : 1920x1080",
                "Video Codec : H265", "Audio Codec : AAC", "Audio Channels : Mono" } },
        { "no output streams, trimmed",
            [&](batchObject& item, Preferences&) {
                item.EncodeTrimming = true;
                item.EncodeTrimmingLength = QStringLiteral("00:00:10");
            },
            { "File : clip.mkv", "Size : 1234", "Duration : 00:00:10" } },
        { "lines switched off",
            [&](batchObject& item, Preferences& p) {
                addStreams(item, "Original", "PassThru", "PassThru");
                p.CheckBoxFileName = false;
                p.CheckBoxResolution = false;
                p.CheckBoxAudioCodec = false;
            },
            { "Size : 1234", "Duration : 00:01:39.00", "Video Codec : H264" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::shared() = Preferences();
        batchObject item;
        item.PlayTime = QStringLiteral("00:01:39.00");
        item.VideoResolution = QStringLiteral("1920x1080");
        item.VideoCodec = QStringLiteral("H264");
        item.AudioCodec = QStringLiteral("AAC");
        item.AudioChannels = QStringLiteral("Stereo");
        c.setUp(item, Preferences::shared());
        EXPECT_EQ(MainEngine::ContactSheetHeaderLines(item, FileRef(file)), c.expected);
    }
}

TEST_F(OutputExtras, ContactSheetIsAGridOfStampedFramesBelowTheHeader)
{
    struct Case {
        const char* name;
        QString canvas;
        Integer format;
        const char* fileName;
        QByteArray readerFormat;
        int width;
    };
    const Case cases[] = {
        { "JPEG", "600x400", 0, "clip_sheet.jpg", "jpeg", 600 },
        { "PNG", "600x400", 1, "clip_sheet.png", "png", 600 },
        { "BMP, canvas text without a size", "big", 2, "clip_sheet.bmp", "bmp", 800 },
    };
    // The stamp is part of every frame's filter when ffmpeg can draw text.
    Properties::drawtextsupport = TestSupport::runProgram(QStringLiteral("ffmpeg"), { "-hide_banner", "-filters" })
                                      .contains(QStringLiteral(" drawtext "));
    const QString output = outputFrom(videoClip(), QStringLiteral("clip.mp4"));
    const BatchItem item = addItem(m_folder + QStringLiteral("/source.mov"), output);
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    MainEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences& p = Preferences::shared();
        p.SliderColumns = 2;
        p.SliderRows = 2;
        p.ComboBoxCanvasSize = c.canvas;
        p.PopupMenuImageFormat = c.format;
        EXPECT_TRUE(answerOf([&](auto done) { engine.CreateThumbnailSheet(FileRef(output), done); }));
        EXPECT_EQ(item->StatusText, QStringLiteral("Creating Video Thumbnail Sheet.."));

        const QString path = m_folder + u'/' + QLatin1String(c.fileName);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.readerFormat);
        const QImage sheet = reader.read();
        ASSERT_FALSE(sheet.isNull());
        // Tiles half the width keep the clip's 4:3 shape; two rows of them
        // stand below the 120 pixels of the header band.
        const int tileWidth = c.width / 2;
        const int tileHeight = tileWidth * 3 / 4;
        EXPECT_EQ(sheet.width(), c.width);
        EXPECT_NEAR(sheet.height(), 2 * tileHeight + 120, 2);
        // Seven header lines: the grid starts at 120. The first frame (0 s)
        // fills the top left cell; the last (1.5 s) lies past the end of
        // the one-second clip, so its cell stays background.
        EXPECT_GT(colourCount(sheet.copy(0, 120, tileWidth, tileHeight)), 8);
        EXPECT_LT(brightest(sheet.copy(tileWidth + 4, 120 + tileHeight + 4, tileWidth - 8, tileHeight - 8)), 40);
        EXPECT_LT(brightest(sheet.copy(0, 0, c.width, 118)), 40) << "the header band holds no frame";
        QFile::remove(path);
    }
}

// ---- Cover art ----

TEST_F(OutputExtras, CoverArtIsFoundBesideTheSourceAndAttachedToAnMp3)
{
    const QString output = outputFrom(mp3Clip(), QStringLiteral("Song.mp3"));
    QDir().mkpath(m_folder + QStringLiteral("/src"));
    const QString cover = picture(QStringLiteral("src/Song.jpg"));
    picture(QStringLiteral("src/Song.png"));
    const BatchItem item = addItem(m_folder + QStringLiteral("/src/Song.wav"), output);
    item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArt = true;

    MainEngine engine;
    ASSERT_TRUE(finishes([&](std::function<void()> next) { engine.addCoverArt(next); }));

    EXPECT_EQ(item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArtPath, cover)
        << ".jpg comes before .png, and the choice is kept";
    EXPECT_EQ(streams(output), QStringList({ "mp3,audio,0", "mjpeg,video,1" }));
    const QString tags = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-show_entries", "stream_tags=title,comment", "-of", "csv=p=0", output });
    EXPECT_TRUE(tags.contains(QStringLiteral("Album cover"))) << tags.toStdString();
    EXPECT_EQ(folderEntries(), QStringList({ "Song.mp3" })) << "no working file is left beside the output";
}

TEST_F(OutputExtras, CoverArtKeepsEveryStreamOfAMovie)
{
    const QString output = outputFrom(videoClip(), QStringLiteral("movie.mp4"));
    // A file of the working copy's name belongs to the user and stays.
    QFile taken(m_folder + QStringLiteral("/tmpmovie.mp4"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    const BatchItem item = addItem(m_folder + QStringLiteral("/source.mov"), output);
    item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArt = true;
    item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArtPath = picture(QStringLiteral("art.png"));

    MainEngine engine;
    ASSERT_TRUE(finishes([&](std::function<void()> next) { engine.addCoverArt(next); }));

    EXPECT_EQ(streams(output), QStringList({ "mpeg4,video,0", "aac,audio,0", "png,video,1" }));
    EXPECT_EQ(readBytes(m_folder + QStringLiteral("/tmpmovie.mp4")), QByteArray("mine"));
    EXPECT_EQ(folderEntries(), QStringList({ "art.png", "movie.mp4", "tmpmovie.mp4" }));
}

TEST_F(OutputExtras, CoverArtThatCannotBeAddedLeavesTheOutputAsItWas)
{
    struct Case {
        const char* name;
        bool wanted;
        bool pictureBesideSource;
        const char* outputName;
        bool logged;
    };
    const Case cases[] = {
        { "not asked for, picture beside the source", false, true, "Song.mp3", false },
        { "asked for, no picture anywhere", true, false, "Song.mp3", false },
        { "container without pictures", true, true, "Song.wav", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder + QStringLiteral("/src"));
        Properties::batchList.clear();
        Properties::KivosetLog.clear();
        const QString output = outputFrom(
            QString::fromLatin1(c.outputName).endsWith(QLatin1String(".wav")) ? wavClip() : mp3Clip(),
            QString::fromLatin1(c.outputName));
        if (c.pictureBesideSource)
            picture(QStringLiteral("src/Song.jpeg"));
        const BatchItem item = addItem(m_folder + QStringLiteral("/src/Song.flac"), output);
        item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArt = c.wanted;
        const QByteArray before = readBytes(output);

        MainEngine engine;
        ASSERT_TRUE(finishes([&](std::function<void()> next) { engine.addCoverArt(next); }));

        EXPECT_EQ(readBytes(output), before);
        EXPECT_EQ(folderEntries(), QStringList({ QString::fromLatin1(c.outputName) }));
        EXPECT_EQ(Properties::KivosetLog.contains(QStringLiteral("Cover art not added to ") + output), c.logged)
            << Properties::KivosetLog.toStdString();
        if (!c.wanted)
            EXPECT_TRUE(item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArtPath.isEmpty());
    }
}

// ---- All of them in a successful run ----

TEST_F(OutputExtras, ASuccessfulRunGetsItsCoverThenItsThumbnailAndSheet)
{
    SystemActionsRecorder system;
    NotificationsRecorder notifications;
    Preferences& p = Preferences::shared();
    p.PrefCreateThumbnail = true;
    p.PrefCreateThumbnailSheet = true;
    p.SliderColumns = 2;
    p.SliderRows = 1;
    p.PopupMenuImageFormat = 1; // PNG
    const QString output = m_folder + QStringLiteral("/done.mp4");
    const BatchItem item = addItem(videoClip(), output);
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->newTerminalWindows = ObjectRef::adopt(new TerminalWindow);
    item->encode_FFmpegCommandLine
        = ShellWords::join({ "-y", "-i", videoClip(), "-c:v", "mpeg4", "-c:a", "aac", output });
    item->status = batchObject::kStatusQueued;
    item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArt = true;
    item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArtPath = picture(QStringLiteral("art.png"));

    // Started the way the batch scheduler starts an item.
    auto* engine = new MainEngine;
    engine->batchNumber = 0;
    item->Engine = ObjectRef::adopt(engine);
    engine->Initialize();
    // The list of outputs being written (what the next start removes after
    // a kill): the output while ffmpeg writes it, then no more once ffmpeg
    // has ended well; the cover's working copy while it is written.
    EXPECT_EQ(OutputsBeingWritten::list(), QStringList { output });
    const QString coverCopy = m_folder + QStringLiteral("/tmpdone.mp4");
    bool coverCopyListed = false;
    bool outputListedWithCoverCopy = false;
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            const QStringList listed = OutputsBeingWritten::list();
            if (listed.contains(coverCopy)) {
                coverCopyListed = true;
                outputListedWithCoverCopy = outputListedWithCoverCopy || listed.contains(output);
            }
            return item->Engine.isAbsent();
        },
        60000));
    EXPECT_TRUE(coverCopyListed);
    EXPECT_FALSE(outputListedWithCoverCopy);
    EXPECT_TRUE(OutputsBeingWritten::list().isEmpty());

    const batchObject::RunSnapshot run = item->runSnapshot();
    EXPECT_EQ(run.status, batchObject::kStatusIdle);
    EXPECT_TRUE(run.IsConverted);
    EXPECT_EQ(run.Encoding_Progress, 100);
    EXPECT_EQ(streams(output), QStringList({ "mpeg4,video,0", "aac,audio,0", "png,video,1" }));
    // The pictures are taken of the output with its cover: its first video
    // stream is still the movie.
    const QImage thumbnail(m_folder + QStringLiteral("/done.png"));
    EXPECT_EQ(thumbnail.size(), QSize(200, 120));
    EXPECT_GT(colourCount(thumbnail), 8);
    const QImage sheet(m_folder + QStringLiteral("/done_sheet.png"));
    EXPECT_EQ(sheet.width(), 800);
    EXPECT_GT(colourCount(sheet.copy(0, 120, 400, 200)), 8);
    EXPECT_EQ(system.calls, QStringList({ "reveal " + output }));
}

} // namespace
