// The item settings window's pages, edited as a user edits them, compiled
// into the item's command line and run through the real ffmpeg; the output
// is judged with ffprobe.

#include "encode/commandline/CompilerFixture.h"

#include "core/Functions.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowSettings.h"
#include "model/ChaptersObject.h"
#include "model/SubtitleObject.h"
#include "platform/ProcessRunner.h"
#include "support/ScriptedDialogService.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class ItemSettingsRunTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = QStringLiteral("ffmpeg");
    }

    static WindowSettings& window() { return FormWindow::instance<WindowSettings>(); }

    // The item as the batch holds it, selected, with the probe's lines.
    batchObject& selectItem(const QString& source, const QString& container, const QString& extension)
    {
        batchObject& item = addItem(source);
        item.EncodeContainer = container;
        item.EncodeFileExtension = extension;
        item.PlayTime = QStringLiteral("00:00:02.00");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        const QString report = TestSupport::runProgram(
            QStringLiteral("ffmpeg"), { QStringLiteral("-hide_banner"), QStringLiteral("-i"), source });
        for (const QString& line : report.split(u'\n')) {
            if (line.contains(QStringLiteral("Subtitle:")))
                item.SubtitlesStreams += line.trimmed() + u'\n';
            if (line.contains(QStringLiteral("Video:")))
                item.VideoStreams += line.trimmed() + u'\n';
        }
        Properties::selectedBatch = lastIndex();
        return item;
    }

    // Compiles the item's line with fixed codec pieces and runs it. Returns
    // the output, empty when ffmpeg failed.
    QString encode(const QString& videoCodecs, const QString& audioCodecs = QStringLiteral(" -an"))
    {
        EncodeFunctions::SectionCompilers& compilers = EncodeFunctions::sectionCompilers();
        compilers.video = [videoCodecs](qint64) { return videoCodecs; };
        compilers.audio = [audioCodecs](qint64) { return audioCodecs; };
        batchObject& item = *Properties::batchList.at(lastIndex());
        item.outputFile = FileRef();
        item.destinationPath = FileRef(folder + QStringLiteral("/out"));
        EXPECT_TRUE(EncodeFunctions::createCommandLine(lastIndex(), QString()));
        lastLine = item.encode_FFmpegCommandLine;
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -loglevel error ") + lastLine;
        command.environment << QStringLiteral("FONTCONFIG_PATH=") + EncodeFunctions::fontConfigFolder();
        const ProcessRunner::RunResult run = ProcessRunner::run(command, 120000);
        EXPECT_TRUE(run.succeeded()) << lastLine.toStdString() << "\n" << run.output.toStdString();
        return run.succeeded() ? item.outputFile.path() : QString();
    }

    static QJsonObject probe(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
                QStringLiteral("-show_format"), QStringLiteral("-show_streams"), QStringLiteral("-show_chapters"),
                file });
        return QJsonDocument::fromJson(json.toUtf8()).object();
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

    QString video(const QString& name, const QStringList& more = {})
    {
        return TestSupport::makeMedia(name,
            QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=320x240:rate=25:duration=2") }
                + more + QStringList { QStringLiteral("-c:v"), QStringLiteral("mpeg4") });
    }

    QString lastLine;
};

} // namespace

TEST_F(ItemSettingsRunTest, MuxingSwitchesAndTheUsersOwnOptionsReachFFmpeg)
{
    const QString source = video(QStringLiteral("general source.mp4"));
    ASSERT_FALSE(source.isEmpty());
    selectItem(source, QStringLiteral("MP4"), QStringLiteral(".mp4"));
    Functions::Load_WindowGeneralOptions(lastIndex());
    WindowSettings& w = window();
    w.VideobrandSelector.setString("MP42 (MP4 v2 ISO 14496-14)");
    w.VideoFOURCC.setText("mp4v");
    w.VideoMaxMuxingQueueSize.setText("1024");
    w.Convert_SetEncodeandTagedDate.setString("Current Time");
    w.Convert_FinishShortestStream.setValue(true);
    w.Convert_CopyAllDataStreams.setValue(true);
    w.Convert_Strict.setString("Allow unofficial extensions");
    w.VideoUserDecodeOptions.setText("-t 1");
    w.VideoUserencodeOptions.setText("-metadata \"comment=two words; and 'more'\"\n");

    const QString output = encode(QStringLiteral(" -c:v mpeg4"));
    ASSERT_FALSE(output.isEmpty());
    const QJsonObject result = probe(output);
    const QJsonObject format = result.value(QStringLiteral("format")).toObject();
    const QJsonObject tags = format.value(QStringLiteral("tags")).toObject();
    EXPECT_EQ(tags.value(QStringLiteral("major_brand")).toString(), "mp42") << lastLine.toStdString();
    EXPECT_EQ(tags.value(QStringLiteral("comment")).toString(), "two words; and 'more'");
    EXPECT_FALSE(tags.value(QStringLiteral("creation_time")).toString().isEmpty());
    EXPECT_NEAR(format.value(QStringLiteral("duration")).toString().toDouble(), 1.0, 0.1) << "the decode option";
    const QJsonObject stream = result.value(QStringLiteral("streams")).toArray().at(0).toObject();
    EXPECT_EQ(stream.value(QStringLiteral("codec_tag_string")).toString(), "mp4v");
}

TEST_F(ItemSettingsRunTest, SoftSubtitlesChosenOnThePageAreKeptInMatroskaAndMP4)
{
    const QString source = video(QStringLiteral("soft source.mp4"));
    ASSERT_FALSE(source.isEmpty());
    const QString srt
        = writeText(QStringLiteral("subs/it's [en] 1.srt"), "1\n00:00:00,000 --> 00:00:01,500\nHello\n\n");
    const struct {
        const char* container;
        const char* extension;
        const char* codec;
    } cases[] = { { "MKV", ".mkv", "subrip" }, { "MP4", ".mp4", "mov_text" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.container);
        Properties::batchList.clear();
        clearModuleVariables();
        batchObject& item = selectItem(source, QString::fromLatin1(c.container), QString::fromLatin1(c.extension));
        item.EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>());
        item.EncodeSubtitleObjects.back()->Type = QStringLiteral("Soft");
        ASSERT_TRUE(Functions::Load_WindowSoftSubtitleOptions(lastIndex(), 0));
        ScriptedDialogService dialogs;
        dialogs.answerFile(srt);
        window().PushButton1.press();
        window().Convert_SubtitleLanguage.setString("Swedish [swe]");
        window().Convert_SubtitleSetAsDefault.setValue(true);

        const QString output = encode(QStringLiteral(" -c:v mpeg4"));
        ASSERT_FALSE(output.isEmpty());
        QJsonObject subtitle;
        for (const QJsonValue& s : probe(output).value(QStringLiteral("streams")).toArray())
            if (s.toObject().value(QStringLiteral("codec_type")).toString() == u"subtitle")
                subtitle = s.toObject();
        EXPECT_EQ(subtitle.value(QStringLiteral("codec_name")).toString(), QLatin1String(c.codec))
            << lastLine.toStdString();
        EXPECT_EQ(
            subtitle.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString(), "swe");
    }
}

TEST_F(ItemSettingsRunTest, AFileWithAHostileNameChosenOnTheBurnInPageBurnsIn)
{
    Properties::HardburnSupport = TestSupport::runProgram(QStringLiteral("ffmpeg"), { QStringLiteral("-buildconf") })
                                      .contains(QStringLiteral("enable-libass"));
    if (!Properties::HardburnSupport)
        GTEST_SKIP() << "this ffmpeg renders no subtitles (no libass)";
    const QString source = video(QStringLiteral("burn source.mp4"));
    ASSERT_FALSE(source.isEmpty());
    const QString srt = writeText(QStringLiteral("my subs/Joe's clip: part\\1, [final].srt"),
        "1\n00:00:00,000 --> 00:00:02,000\nHELLO WORLD\n\n");
    batchObject& item = selectItem(source, QStringLiteral("MP4"), QStringLiteral(".mp4"));

    const auto frame = [this](const QString& file) {
        const QString raw = folder + QStringLiteral("/frame.grey");
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-ss"),
                QStringLiteral("0.5"), QStringLiteral("-i"), file, QStringLiteral("-frames:v"), QStringLiteral("1"),
                QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("gray"),
                raw });
        QFile in(raw);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const QByteArray plain = frame(encode(QStringLiteral(" -c:v mpeg4 -q:v 2")));

    ScriptedDialogService dialogs;
    dialogs.answerMenu({ QStringLiteral("Hardburn Subtitles") });
    Functions::showMenuSubtitles(0, 0);
    ASSERT_EQ(item.EncodeSubtitleObjects.size(), 1u);
    ASSERT_TRUE(Functions::Load_WindowHardSubtitleOptions(lastIndex(), 0));
    dialogs.answerFile(srt);
    window().PushButton2.press();
    EXPECT_EQ(item.EncodeSubtitleObjects.front()->ExternalHardburningSubtitleFile.path(), srt);
    const QByteArray burnt = frame(encode(QStringLiteral(" -c:v mpeg4 -q:v 2")));

    ASSERT_EQ(burnt.size(), plain.size());
    ASSERT_FALSE(burnt.isEmpty());
    int changed = 0;
    for (qsizetype i = 0; i < burnt.size(); ++i)
        changed += std::abs(int(quint8(burnt[i])) - int(quint8(plain[i]))) > 40;
    EXPECT_GT(changed, 300) << lastLine.toStdString();
}

TEST_F(ItemSettingsRunTest, AnEditedChapterListBecomesTheOutputsChapters)
{
    const QString metadata = writeText(QStringLiteral("three.txt"),
        ";FFMETADATA1\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=600\ntitle=One\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=600\nEND=1200\ntitle=Two\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1200\nEND=2000\ntitle=Three\n");
    const QString source = video(QStringLiteral("three chapters.mkv"),
        { QStringLiteral("-i"), metadata, QStringLiteral("-map_metadata"), QStringLiteral("1"),
            QStringLiteral("-map_chapters"), QStringLiteral("1") });
    ASSERT_FALSE(source.isEmpty());
    batchObject& item = selectItem(source, QStringLiteral("MKV"), QStringLiteral(".mkv"));
    item.EncodeChaptersObjects.push_back(std::make_shared<ChaptersObject>());

    // The source's chapters come into the chapter file, then the list.
    Functions::exportChapterTempFile(lastIndex());
    ASSERT_TRUE(Functions::Load_WindowChaptersOptions(lastIndex()));
    WindowSettings& w = window();
    ASSERT_EQ(w.Convert_ChapterListbox.rowCount(), 3);
    w.Convert_ChapterListbox.setCellText(1, 1, QStringLiteral("Middle; part=2 #\\ end"));
    w.Convert_ChapterListbox.setSelectedRowIndex(2);
    w.Canvas1.press(); // "Three" split at 1.6 s
    w.Convert_ChapterListbox.setSelectedRowIndex(0);
    w.Canvas2.press(); // "One" goes
    EXPECT_TRUE(item.EncodeChaptersObjects.front()->ChaptersCreateChapterMarkers);

    // Not closed: the encode itself takes the edits.
    const QString output = encode(QStringLiteral(" -c:v mpeg4"));
    ASSERT_FALSE(output.isEmpty());
    const QJsonArray chapters = probe(output).value(QStringLiteral("chapters")).toArray();
    QFile chapterFile(Paths::chapterMetadataFile(source));
    chapterFile.open(QIODevice::ReadOnly);
    ASSERT_EQ(chapters.size(), 3) << lastLine.toStdString() << "\n" << chapterFile.readAll().toStdString();
    const struct {
        const char* title;
        double start;
        double end;
    } expected[] = { { "Middle; part=2 #\\ end", 0.6, 1.2 }, { "Three", 1.2, 1.6 }, { "Chapter  4", 1.6, 2.0 } };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject chapter = chapters.at(i).toObject();
        EXPECT_EQ(chapter.value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString(),
            QString::fromUtf8(expected[i].title));
        EXPECT_NEAR(chapter.value(QStringLiteral("start_time")).toString().toDouble(), expected[i].start, 0.001);
        EXPECT_NEAR(chapter.value(QStringLiteral("end_time")).toString().toDouble(), expected[i].end, 0.001);
    }
}

TEST_F(ItemSettingsRunTest, ChapterMarkersAPresetGaveTakeTheSourcesChapters)
{
    const QString metadata = writeText(QStringLiteral("two.txt"),
        ";FFMETADATA1\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=900\ntitle=Early\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=900\nEND=2000\ntitle=Late\n");
    const QString source = video(QStringLiteral("preset chapters.mkv"),
        { QStringLiteral("-i"), metadata, QStringLiteral("-map_metadata"), QStringLiteral("1"),
            QStringLiteral("-map_chapters"), QStringLiteral("1") });
    ASSERT_FALSE(source.isEmpty());
    batchObject& item = selectItem(source, QStringLiteral("MKV"), QStringLiteral(".mkv"));
    // As a user preset leaves it: markers on, and no chapter file was ever made.
    auto chapters = std::make_shared<ChaptersObject>();
    chapters->ChaptersCreateChapterMarkers = true;
    item.EncodeChaptersObjects.push_back(chapters);
    QFile::remove(Paths::chapterMetadataFile(source));

    const QString output = encode(QStringLiteral(" -c:v mpeg4"));
    ASSERT_FALSE(output.isEmpty());
    const QJsonArray found = probe(output).value(QStringLiteral("chapters")).toArray();
    ASSERT_EQ(found.size(), 2) << lastLine.toStdString();
    EXPECT_EQ(found.at(1).toObject().value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString(),
        "Late");
}
