#include "encode/commandline/CompilerFixture.h"

#include "core/TextRules.h"
#include "model/SubtitleObject.h"
#include "platform/ProcessRunner.h"
#include "support/MediaClips.h"

#include <QDataStream>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Subtitle sections compiled into whole lines and run through the real
// ffmpeg: soft streams judged with ffprobe, burnt-in subtitles by a frame
// compared with the same encode without them.
class SubtitleRunTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = QStringLiteral("ffmpeg");
        Properties::HardburnSupport
            = TestSupport::runProgram(QStringLiteral("ffmpeg"), { QStringLiteral("-buildconf") })
                  .contains(QStringLiteral("enable-libass"));
        EncodeFunctions::ScreenSizeBuffer.clear();
    }

    void TearDown() override
    {
        EncodeFunctions::ScreenSizeBuffer.clear();
        CompilerFixture::TearDown();
    }

    QString writeText(const QString& name, const QByteArray& text)
    {
        const QString path = folder + QStringLiteral("/src/") + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(text);
        return path;
    }

    // The probe lines of one kind of stream, as ffmpeg lists them.
    static QString streamLines(const QString& source, const QString& kind)
    {
        const QString report = TestSupport::runProgram(
            QStringLiteral("ffmpeg"), { QStringLiteral("-hide_banner"), QStringLiteral("-i"), source });
        QString lines;
        for (const QString& line : report.split(u'\n'))
            if (line.contains(QStringLiteral("Stream #")) && line.contains(kind + u':'))
                lines += line + u'\n';
        return lines;
    }

    // Builds the item's line with fixed codec pieces and runs it as the
    // runner does (fonts.conf named in the environment). Returns the output
    // file, empty when the run failed.
    QString encode(qint64 itemIndex, const QString& videoCodecs, const QString& audioCodecs = QString())
    {
        EncodeFunctions::SectionCompilers& compilers = EncodeFunctions::sectionCompilers();
        compilers.video = [videoCodecs](qint64) { return videoCodecs; };
        compilers.audio = [audioCodecs](qint64) { return audioCodecs; };
        batchObject& item = *Properties::batchList.at(itemIndex);
        item.outputFile = FileRef();
        item.destinationPath = FileRef(folder + QStringLiteral("/out"));
        EXPECT_TRUE(EncodeFunctions::createCommandLine(itemIndex, QString()));
        const QString line = item.encode_FFmpegCommandLine;
        lastLine = line;
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -loglevel error") + line;
        command.environment << QStringLiteral("FONTCONFIG_PATH=") + EncodeFunctions::fontConfigFolder();
        const ProcessRunner::RunResult run = ProcessRunner::run(command, 120000);
        EXPECT_TRUE(run.succeeded()) << line.toStdString() << "\n" << run.output.toStdString();
        return run.succeeded() ? item.outputFile.path() : QString();
    }

    static QJsonArray streams(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
                QStringLiteral("-show_streams"), file });
        return QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("streams")).toArray();
    }

    // The frame at `seconds` as grey levels, one byte a pixel.
    QByteArray greyFrame(const QString& file, const QString& seconds)
    {
        const QString frame = folder + QStringLiteral("/frame.grey");
        int exitCode = -1;
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-ss"), seconds,
                QStringLiteral("-i"), file, QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
                QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("gray"), frame },
            &exitCode);
        QFile in(frame);
        EXPECT_EQ(exitCode, 0);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Pixels that differ clearly between two frames of the same size.
    static int changedPixels(const QByteArray& a, const QByteArray& b)
    {
        EXPECT_EQ(a.size(), b.size());
        EXPECT_FALSE(a.isEmpty());
        int changed = 0;
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            changed += std::abs(int(quint8(a[i])) - int(quint8(b[i]))) > 40;
        return changed;
    }

    // Encodes the item with and without its subtitle objects and counts the
    // pixels that the subtitles change in the frame at `seconds`.
    int burntInPixels(qint64 itemIndex, const QString& videoCodecs, const QString& seconds)
    {
        batchObject& item = *Properties::batchList.at(itemIndex);
        const QString burnt = encode(itemIndex, videoCodecs);
        const auto subtitles = item.EncodeSubtitleObjects;
        item.EncodeSubtitleObjects.clear();
        const QString plain = encode(itemIndex, videoCodecs);
        item.EncodeSubtitleObjects = subtitles;
        if (burnt.isEmpty() || plain.isEmpty())
            return -1;
        return changedPixels(greyFrame(burnt, seconds), greyFrame(plain, seconds));
    }

    // A PGS subtitle file (.sup) that shows a white box of 120x40 at (20,20)
    // on a 320x240 picture from 0 s to 2 s. Written by hand: ffmpeg encodes
    // picture subtitles only from picture subtitles, so none can be made
    // from text.
    QString pgsSubtitleFile()
    {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::BigEndian);
        auto segment = [&out](quint32 pts, quint8 type, const QByteArray& body) {
            out.writeRawData("PG", 2);
            out << pts << quint32(0) << type << quint16(body.size());
            out.writeRawData(body.constData(), int(body.size()));
        };
        auto bytes = [](std::initializer_list<int> values) {
            QByteArray b;
            for (int v : values)
                b.append(char(v));
            return b;
        };
        const int width = 120, height = 40;
        QByteArray rle; // each line: one run of colour 1, then the end of the line
        for (int y = 0; y < height; ++y)
            rle += bytes({ 0, 0xC0 | (width >> 8), width & 0xFF, 1, 0, 0 });
        const QByteArray window = bytes({ 1, 0, 0, 20, 0, 20, 0, width, 0, height });
        // Presentation (epoch start, one object at 20,20), window, palette, object, end.
        segment(0, 0x16, bytes({ 1, 64, 0, 240, 0x10, 0, 0, 0x80, 0, 0, 1, 0, 0, 0, 0, 0, 20, 0, 20 }));
        segment(0, 0x17, window);
        segment(0, 0x14, bytes({ 0, 0, 1, 235, 128, 128, 255 }));
        const int objectLength = int(rle.size()) + 4;
        segment(0, 0x15,
            bytes({ 0, 0, 0, 0xC0, (objectLength >> 16) & 0xFF, (objectLength >> 8) & 0xFF, objectLength & 0xFF, 0,
                width, 0, height })
                + rle);
        segment(0, 0x80, QByteArray());
        // At 2 s: a presentation without objects clears the screen.
        segment(180000, 0x16, bytes({ 1, 64, 0, 240, 0x10, 0, 1, 0, 0, 0, 0 }));
        segment(180000, 0x17, window);
        segment(180000, 0x80, QByteArray());
        return writeText(QStringLiteral("box.sup"), data);
    }

    QString lastLine;
};

TEST_F(SubtitleRunTest, BurnsInAFileWithAHostileNameAndAForcedStyle)
{
    if (!Properties::HardburnSupport)
        GTEST_SKIP() << "this ffmpeg renders no subtitles (no libass)";
    const QString source = TestSupport::makeMedia(QStringLiteral("burn source.mp4"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"), QStringLiteral("-c:v"),
            QStringLiteral("mpeg4") });
    ASSERT_FALSE(source.isEmpty());
    const QString srt = writeText(
        QStringLiteral("my subs/Joe's clip: part 1, [final].srt"), "1\n00:00:00,000 --> 00:00:01,000\nHELLO WORLD\n\n");
    batchObject& item = addItem(source);
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QStringLiteral("Hard");
    subtitle->HardburningUseExternalFile = true;
    subtitle->ExternalHardburningSubtitleFile = FileRef(srt);
    subtitle->CharsetEncoding = QStringLiteral("UTF-8");
    subtitle->HardburnForceStyle = true;
    subtitle->HardburningForceBackground = true;
    subtitle->HardburnForceTransparency = 0;
    subtitle->HardburnForceAlignment = 5; // top center
    item.EncodeSubtitleObjects.push_back(subtitle);

    EXPECT_GT(burntInPixels(lastIndex(), QStringLiteral(" -c:v mpeg4 -q:v 2"), QStringLiteral("0.5")), 300)
        << lastLine.toStdString();
}

TEST_F(SubtitleRunTest, BurnsInATextStreamOfTheSource)
{
    if (!Properties::HardburnSupport)
        GTEST_SKIP() << "this ffmpeg renders no subtitles (no libass)";
    const QString source = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(source.isEmpty());
    batchObject& item = addItem(source);
    item.EncodeContainer = QStringLiteral("MKV");
    item.EncodeFileExtension = QStringLiteral(".mkv");
    item.SubtitlesStreams = streamLines(source, QStringLiteral("Subtitle"));
    ASSERT_EQ(item.SubtitlesStreams.count(u'\n'), 2);
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QStringLiteral("Hard");
    subtitle->StreamHardBurnStreamID = 1; // the German one, from 0.5 s
    subtitle->HardburnForceStyle = true;
    subtitle->HardburnForceSize = QStringLiteral("40");
    item.EncodeSubtitleObjects.push_back(subtitle);

    EXPECT_GT(burntInPixels(lastIndex(), QStringLiteral(" -c:v mpeg4 -q:v 2"), QStringLiteral("0.75")), 100)
        << lastLine.toStdString();
    // The subtitle streams do not follow the picture into the output.
    const QString output = encode(lastIndex(), QStringLiteral(" -c:v mpeg4"));
    for (const QJsonValue& stream : streams(output))
        EXPECT_NE(stream.toObject().value(QStringLiteral("codec_type")).toString(), QStringLiteral("subtitle"));
}

TEST_F(SubtitleRunTest, LaysPictureSubtitlesOverTheVideoInEachForm)
{
    const QString video = TestSupport::makeMedia(QStringLiteral("overlay video.mkv"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=660:duration=1"),
            QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-map"), QStringLiteral("1"),
            QStringLiteral("-map"), QStringLiteral("2"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
            QStringLiteral("-c:a"), QStringLiteral("pcm_s16le") });
    ASSERT_FALSE(video.isEmpty());
    const QString source = folder + QStringLiteral("/src/with pgs.mkv");
    int exitCode = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), video,
            QStringLiteral("-i"), pgsSubtitleFile(), QStringLiteral("-map"), QStringLiteral("0"),
            QStringLiteral("-map"), QStringLiteral("1"), QStringLiteral("-c"), QStringLiteral("copy"), source },
        &exitCode);
    ASSERT_EQ(exitCode, 0);

    Properties::HardburnSupport = true; // the overlay needs no libass, only the check does
    batchObject& item = addItem(source);
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    item.VideoStreams = streamLines(source, QStringLiteral("Video"));
    item.AudioStreams = streamLines(source, QStringLiteral("Audio"));
    item.SubtitlesStreams = streamLines(source, QStringLiteral("Subtitle"));
    item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    ASSERT_TRUE(item.SubtitlesStreams.contains(QStringLiteral("hdmv_pgs_subtitle")))
        << item.SubtitlesStreams.toStdString();
    auto second = std::make_shared<AudioObject>();
    second->streamID = 1;
    item.EncodeAudioStreamsObjects = { second };
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QStringLiteral("Hard");
    item.EncodeSubtitleObjects.push_back(subtitle);

    struct Case {
        const char* name;
        QString videoFilters;
        bool scaled;
        int width;
    };
    const Case cases[] = {
        { "plain", QString(), false, 320 },
        { "after the item's filters", QStringLiteral(" -vf 'hflip,vflip'"), false, 320 },
        { "scaled", QString(), true, 160 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString filters = c.videoFilters;
        EncodeFunctions::sectionCompilers().videoFilter = [filters](qint64) { return filters; };
        subtitle->HardburningScaler = c.scaled;
        const QString size = c.scaled ? QStringLiteral(" -s 160x120") : QString();
        const QString codecs = QStringLiteral(" -c:v mpeg4 -q:v 2") + size;
        EncodeFunctions::ScreenSizeBuffer = size;

        const QString output = encode(lastIndex(), codecs, QStringLiteral(" -c:a aac"));
        ASSERT_FALSE(output.isEmpty());
        EXPECT_TRUE(lastLine.contains(QStringLiteral(" -map [out]  -map 0:a:1"))) << lastLine.toStdString();
        // The graph's video and the one chosen audio stream, nothing else.
        const QJsonArray result = streams(output);
        ASSERT_EQ(result.size(), 2) << lastLine.toStdString();
        EXPECT_EQ(result[0].toObject().value(QStringLiteral("width")).toInt(), c.width);
        EXPECT_EQ(result[1].toObject().value(QStringLiteral("codec_type")).toString(), QStringLiteral("audio"));

        // Against the same encode without the subtitles (the item's own
        // filters then run as a chain of their own).
        item.EncodeSubtitleObjects.clear();
        const QString plain = encode(lastIndex(), codecs, QStringLiteral(" -c:a aac"));
        item.EncodeSubtitleObjects.push_back(subtitle);
        ASSERT_FALSE(plain.isEmpty());
        const int changed
            = changedPixels(greyFrame(output, QStringLiteral("0.5")), greyFrame(plain, QStringLiteral("0.5")));
        // The box covers 4800 pixels at full size, a quarter when scaled.
        EXPECT_GT(changed, c.scaled ? 600 : 2400);
    }
}

// A soft subtitle beside a burnt-in one: the picture carries the burnt-in
// text and the soft track comes out too, from the source or from a file.
TEST_F(SubtitleRunTest, ASoftTrackStaysBesideBurntInSubtitles)
{
    if (!Properties::HardburnSupport)
        GTEST_SKIP() << "this ffmpeg renders no subtitles (no libass)";
    const QString source = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(source.isEmpty());
    const QString burnSrt = writeText(QStringLiteral("burn.srt"), "1\n00:00:00,000 --> 00:00:01,000\nHELLO WORLD\n\n");
    const QString softSrt = writeText(QStringLiteral("soft.srt"), "1\n00:00:00,000 --> 00:00:00,800\nHello there\n\n");
    for (const bool softFromFile : { false, true }) {
        SCOPED_TRACE(softFromFile ? "soft track from a file" : "soft track from the source");
        Properties::batchList.clear();
        clearModuleVariables();
        batchObject& item = addItem(source);
        item.EncodeContainer = QStringLiteral("MKV");
        item.EncodeFileExtension = QStringLiteral(".mkv");
        item.VideoStreams = streamLines(source, QStringLiteral("Video"));
        item.SubtitlesStreams = streamLines(source, QStringLiteral("Subtitle"));
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto soft = std::make_shared<SubtitleObject>();
        soft->Type = QStringLiteral("Soft");
        if (softFromFile) {
            soft->SoftUseExternalFile = true;
            soft->ExternalSoftSubtitleFile = FileRef(softSrt);
            soft->ExternalSubtitleCharEncoding = QStringLiteral("UTF-8");
        } else {
            soft->StreamCopy = 2;
        }
        item.EncodeSubtitleObjects.push_back(soft);
        auto burnt = std::make_shared<SubtitleObject>();
        burnt->Type = QStringLiteral("Hard");
        burnt->HardburningUseExternalFile = true;
        burnt->ExternalHardburningSubtitleFile = FileRef(burnSrt);
        burnt->CharsetEncoding = QStringLiteral("UTF-8");
        item.EncodeSubtitleObjects.push_back(burnt);

        const QString output = encode(lastIndex(), QStringLiteral(" -c:v mpeg4"));
        ASSERT_FALSE(output.isEmpty());
        EXPECT_TRUE(lastLine.contains(QStringLiteral(" -vf "))) << lastLine.toStdString();
        int subtitleTracks = 0;
        for (const QJsonValue& stream : streams(output))
            subtitleTracks += stream.toObject().value(QStringLiteral("codec_type")).toString() == u"subtitle";
        EXPECT_EQ(subtitleTracks, 1) << lastLine.toStdString();
    }
}

TEST_F(SubtitleRunTest, SoftStreamsFromFilesAndFromTheSource)
{
    const QString source = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(source.isEmpty());
    const QString srt
        = writeText(QStringLiteral("my subs/movie's $en.srt"), "1\n00:00:00,000 --> 00:00:00,800\nHello there\n\n");

    struct Case {
        const char* name;
        const char* container;
        const char* extension;
        bool fromFile;
        const char* codec;
        const char* language;
    };
    const Case cases[] = {
        { "file into MKV", "MKV", ".mkv", true, "subrip", "eng" },
        { "file into MP4", "MP4", ".mp4", true, "mov_text", "eng" },
        { "source stream into MKV", "MKV", ".mkv", false, "subrip", "ger" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        clearModuleVariables();
        batchObject& item = addItem(source);
        item.EncodeContainer = QString::fromLatin1(c.container);
        item.EncodeFileExtension = QString::fromLatin1(c.extension);
        item.VideoStreams = streamLines(source, QStringLiteral("Video"));
        item.SubtitlesStreams = streamLines(source, QStringLiteral("Subtitle"));
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto subtitle = std::make_shared<SubtitleObject>();
        subtitle->Type = QStringLiteral("Soft");
        subtitle->StreamName = QStringLiteral("Director's \"cut\"");
        subtitle->setasdefault = true;
        if (c.fromFile) {
            subtitle->SoftUseExternalFile = true;
            subtitle->ExternalSoftSubtitleFile = FileRef(srt);
            subtitle->ExternalSubtitleCharEncoding = QStringLiteral("UTF-8");
            subtitle->SubtitleOffset = QStringLiteral("0.2");
            subtitle->StreamLangauge = QStringLiteral("English [eng]");
        } else {
            subtitle->StreamCopy = 2;
            subtitle->StreamLangauge = QStringLiteral("German [ger]");
        }
        item.EncodeSubtitleObjects.push_back(subtitle);

        const QString output = encode(lastIndex(), QStringLiteral(" -c:v mpeg4"));
        ASSERT_FALSE(output.isEmpty());
        // Video and the subtitle stream (MP4 adds a data track for the chapters).
        QJsonArray result;
        for (const QJsonValue& s : streams(output))
            if (s.toObject().value(QStringLiteral("codec_type")).toString() != u"data")
                result.append(s);
        ASSERT_EQ(result.size(), 2) << lastLine.toStdString();
        const QJsonObject stream = result[1].toObject();
        EXPECT_EQ(stream.value(QStringLiteral("codec_name")).toString(), QLatin1String(c.codec));
        const QJsonObject tags = stream.value(QStringLiteral("tags")).toObject();
        EXPECT_EQ(tags.value(QStringLiteral("language")).toString(), QLatin1String(c.language));
        if (TextRules::equals(item.EncodeContainer, u"MKV")) // MP4 keeps no stream titles of subtitles
            EXPECT_EQ(tags.value(QStringLiteral("title")).toString(), subtitle->StreamName);
        EXPECT_EQ(stream.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("default")).toInt(), 1);
    }
}

} // namespace
