// The import wizard: the passthru tables, the window's title and place, the
// steps that apply its choice, and a real import through the wizard driven
// as a user would, encoded and judged with ffprobe.

#include "core/Preferences.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/RecentItems.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"
#include "tools/WindowWizzard.h"
#include "tools/WizardPassThru.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(WizardPassThru, ContainerTable)
{
    struct Case {
        const char* container;
        const char* video;
        const char* audio;
        bool videoCopy;
        bool audioCopy;
        const char* defaultVideo;
        const char* defaultAudio;
    };
    const Case cases[] = {
        { "MP4", "H264 (HIGH)", "AAC (LC)", true, true, "H264", "AAC" },
        { "mp4", "HEVC", "ALAC", true, false, "H264", "AAC" }, // no alac in this table
        { "MP4", "MSMPEG4", "", false, false, "H264", "AAC" }, // "mpeg4" is not "msmpeg4"
        { "MP4", "MSMPEG4V3", "", false, false, "H264", "AAC" },
        { "MPEG TS", "MPEG2VIDEO", "PCM_DVD", true, true, "mpeg2video", "aac" }, // pcm_dvd through "mpeg"
        { "MPEG PS", "H264RGB", "OPUS", true, false, "mpeg2video", "aac" },
        { "AVI", "MSMPEG4", "EAC3", true, true, "MSMPEG4", "AC3" }, // the ac3 family
        { "AVI", "MPEG4", "OPUS", true, false, "MSMPEG4", "AC3" },
        { "WEBP", "VP8", "OPUS", true, true, "vp8", "ogg" },
        { "MKV", "", "", false, false, "H264", "AAC" }, // no stream of either kind
        // No row: the codec set-up's defaults, never those of the row before.
        { "OGG", "THEORA", "VORBIS", false, false, "THEORA", "OGG" },
        { "3GP", "H264", "AAC", false, false, "H264", "AAC" },
        { "MP3", "", "MP3", false, false, "", "MP3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.video + " " + c.audio);
        const WizardPassThru::Verdict v = WizardPassThru::judgeContainer(
            QString::fromUtf8(c.container), QString::fromUtf8(c.video), QString::fromUtf8(c.audio));
        EXPECT_EQ(v.videoCopyable, c.videoCopy);
        EXPECT_EQ(v.audioCopyable, c.audioCopy);
        EXPECT_EQ(v.defaultVideoCodec, c.defaultVideo);
        EXPECT_EQ(v.defaultAudioCodec, c.defaultAudio);
    }
}

TEST(WizardPassThru, AudioRecheckTableReadsTheStreamRow)
{
    struct Case {
        const char* container;
        const char* row;
        bool copy;
        const char* defaultAudio;
    };
    const Case cases[] = {
        { "MP4", "Stream #0:1(eng): Audio: alac (alac / 0x63616C61), 44100 Hz, stereo, s16p", true, "AAC" },
        { "MOV", "Stream #0:1: Audio: mp2, 48000 Hz, stereo, fltp, 192 kb/s", true, "AAC" },
        { "AVI", "Stream #0:2(fre): Audio: eac3, 48000 Hz, 5.1(side), fltp, 384 kb/s", true, "AC3" },
        { "MPEG TS", "Stream #0:1: Audio: pcm_dvd, 48000 Hz, stereo, s16", true, "aac" },
        { "FLV", "Stream #0:1: Audio: adpcm_swf, 22050 Hz, mono, s16", true, "AAC" },
        { "MP4", "Stream #0:1: Audio: opus, 48000 Hz, stereo, fltp", false, "AAC" },
        { "OGG", "Stream #0:1: Audio: vorbis, 48000 Hz, stereo, fltp", false, "OGG" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.row);
        const WizardPassThru::Verdict v
            = WizardPassThru::judgeAudioRow(QString::fromUtf8(c.container), QString::fromUtf8(c.row));
        EXPECT_EQ(v.audioCopyable, c.copy);
        EXPECT_EQ(v.defaultAudioCodec, c.defaultAudio);
    }
}

class ImportWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = TestSupport::testFolder(QStringLiteral("wizard"));
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/appdata"));
        Properties::resetToProgramStart();
        Properties::applyStartupValues(FileRef(m_folder + QStringLiteral("/out")));
        QDir().mkpath(m_folder + QStringLiteral("/out"));
        Preferences::shared() = Preferences();
        Preferences::shared().PrefSubsAutoAdding = 0;
        RecentItems::clear();
        DialogService::install(&m_dialogs);
    }
    void TearDown() override
    {
        TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000);
        FormWindow::destroyAllInstances();
        DialogService::install(nullptr);
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setTemporaryRootOverride(QString());
        Paths::setApplicationDataFolderOverride(QString());
    }

    // An item as the import leaves it, without running a probe.
    static BatchItem fixtureItem(const QString& container, const QString& presetName)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
        item->EncodeContainer = container;
        item->EncodePresetName = presetName;
        item->EncodePreset = presetName;
        item->EncodePresetLoadMethode = 1;
        item->VideoCodec = QStringLiteral("H264 (HIGH)");
        item->AudioCodec = QStringLiteral("AAC (LC)");
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264 (High), yuv420p, 320x240, 25 fps\n");
        item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp\n"
                                            "Stream #0:2(fre): Audio: ac3, 48000 Hz, stereo, fltp\n"
                                            "Stream #0:3(ger): Audio: opus, 48000 Hz, stereo, fltp\n");
        item->SubtitlesStreams = QStringLiteral("Stream #0:4(eng): Subtitle: subrip\n"
                                                "Stream #0:5(fra): Subtitle: subrip\n");
        item->SubtitlesStreamsLanguages = QStringLiteral("(eng) (fra)");
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        item->EncodeVideoStreamsObjects.push_back(video);
        auto audio = std::make_shared<AudioObject>();
        audio->codec = QStringLiteral("AAC");
        audio->EncodeAudioSetAsDefault = true;
        item->EncodeAudioStreamsObjects.push_back(audio);
        auto other = std::make_shared<SubtitleObject>();
        other->Type = QString(); // neither soft nor burnt in: stays
        item->EncodeSubtitleObjects.push_back(other);
        auto old = std::make_shared<SubtitleObject>();
        old->Type = QStringLiteral("Hard");
        item->EncodeSubtitleObjects.push_back(old);
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        return item;
    }

    static WindowWizzard& wizard() { return FormWindow::instance<WindowWizzard>(); }

    ScriptedDialogService m_dialogs;
    QString m_folder;
};

TEST_F(ImportWizard, TitlePlaceAndTheRowsItOffers)
{
    const BatchItem item = fixtureItem(QStringLiteral("MP4"), QStringLiteral("MP4 Container [.mp4]"));
    FormWindow::instance<MainWindowForm>().filecountLabel.setText(QStringLiteral("Scanning file .. 3/10"));
    QString title;
    QStringList audioRows, subtitleRows;
    bool videoBox = false, audioBox = false;
    wizard().runModal = [&](WindowWizzard& w) {
        EXPECT_TRUE(w.shown());
        title = w.title();
        audioRows = w.PopupMenuSelectAudioStream.rows();
        subtitleRows = w.PopupMenuSelectSubtitleStream.rows();
        videoBox = w.RadioButtonVideoPassthru.value() && w.RadioButtonVideoPassthru.enabled();
        audioBox = w.RadioButtonAudioPassthru.value();
        w.PushButton2.press(); // Skip
    };
    wizard().InitialiseWizard(true);
    EXPECT_EQ(title, "3/10   Wizard for clip.mov  to  MP4 Container [.mp4]");
    ASSERT_EQ(audioRows.size(), 5);
    EXPECT_EQ(audioRows.at(1), "All Audio Streams");
    EXPECT_EQ(subtitleRows.at(1), "All Subtitles");
    EXPECT_TRUE(videoBox);
    EXPECT_TRUE(audioBox);
    // Skip: nothing applied, nothing copied.
    EXPECT_FALSE(wizard().shown());
    EXPECT_FALSE(Properties::doVideoPassThru);
    EXPECT_EQ(item->EncodeVideoStreamsObjects.front()->codec, "H264");
    EXPECT_EQ(item->EncodeSubtitleObjects.size(), 2u);

    // The wizard's bottom edge at the main window's middle, centred over the table.
    EXPECT_EQ(WindowWizzard::placement(QRect(100, 50, 1200, 800), 900), QPoint(100 + 450 - 399, 50 + 400 - 343));
    EXPECT_EQ(WindowWizzard::placement(QRect(0, 0, 801, 701), 799, QSize(10, 11)), QPoint(394, 339));
}

TEST_F(ImportWizard, ContinueAppliesTheChoiceToTheItem)
{
    struct Case {
        const char* name;
        int audioRow; // 1 = all
        int subtitleRow; // 1 = all
        bool hardburn;
        bool untickVideoCopy;
        QList<Integer> audioStreams;
        QStringList audioCodecs;
        QStringList subtitles; // type:stream:language
        const char* videoCodec;
    };
    const Case cases[] = {
        { "all audio copied, all subtitles soft", 1, 1, false, false, { 0, 1, 2 },
            { "PassThru", "PassThru", "PassThru" }, { ":0:", "Soft:1:English [eng]", "Soft:2:French [fra]" },
            "PassThru" },
        { "third audio (opus cannot be copied), second subtitle soft", 4, 3, false, false, { 2 }, { "AAC" },
            { ":0:", "Soft:2:French [fra]" }, "PassThru" },
        { "hardburn refused while video is copied", 2, 2, true, false, { 0 }, { "PassThru" }, { ":0:", "Hard:0:" },
            "PassThru" },
        { "hardburn once the video is re-encoded", 2, 2, true, true, { 0 }, { "PassThru" }, { ":0:", "Hard:0:" },
            "H264" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchItem item = fixtureItem(QStringLiteral("MP4"), QStringLiteral("MP4 Container [.mp4]"));
        m_dialogs.clear();
        wizard().runModal = [&](WindowWizzard& w) {
            if (c.untickVideoCopy)
                w.RadioButtonVideoPassthru.setValue(false);
            w.PopupMenuSelectAudioStream.setSelectedRowIndex(c.audioRow);
            w.PopupMenuSelectSubtitleStream.setSelectedRowIndex(c.subtitleRow);
            if (c.hardburn)
                w.RadioButtonSubHard.setValue(true);
            w.PushButton1.press(); // Continue
        };
        EXPECT_FALSE(wizard().InitialiseWizard(true));
        QList<Integer> streams;
        QStringList codecs;
        for (const auto& a : item->EncodeAudioStreamsObjects) {
            streams << a->streamID;
            codecs << a->codec;
        }
        EXPECT_EQ(streams, c.audioStreams);
        EXPECT_EQ(codecs, c.audioCodecs);
        // Copies of the first stream keep its settings but not its default mark.
        for (size_t i = 1; i < item->EncodeAudioStreamsObjects.size(); ++i)
            EXPECT_FALSE(item->EncodeAudioStreamsObjects.at(i)->EncodeAudioSetAsDefault);
        QStringList subtitles;
        for (const auto& s : item->EncodeSubtitleObjects)
            subtitles << s->Type + u':' + QString::number(s->Type == "Hard" ? s->StreamHardBurnStreamID : s->StreamCopy)
                    + u':' + s->StreamLangauge;
        const bool refused = c.hardburn && !c.untickVideoCopy;
        if (refused) {
            // The refusal falls back to "None": the old burnt-in entry stays.
            EXPECT_EQ(m_dialogs.messages().size(), 1);
            EXPECT_EQ(subtitles, QStringList({ ":0:", "Hard:0:" }));
        } else {
            EXPECT_EQ(subtitles, c.subtitles);
        }
        EXPECT_EQ(item->EncodeVideoStreamsObjects.front()->codec, c.videoCodec);
        FormWindow::destroyAllInstances();
        DialogService::install(&m_dialogs);
    }
}

TEST_F(ImportWizard, RealImportKeepsTheChosenStreamsAndCopiesThem)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    Properties::FFmpegPath = FileRef(ffmpeg);
    EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
    const QString subsA = m_folder + QStringLiteral("/a.srt");
    const QString subsB = m_folder + QStringLiteral("/b.srt");
    for (const QString& path : { subsA, subsB }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    }
    const QString source = TestSupport::makeMedia(QStringLiteral("wizard source.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=1", "-f", "lavfi", "-i", "sine=frequency=660:duration=1", "-i", subsA, "-i",
            subsB, "-map", "0", "-map", "1", "-map", "2", "-map", "3", "-map", "4", "-c:v", "libx264", "-c:a:0", "aac",
            "-c:a:1", "ac3", "-c:s", "srt", "-metadata:s:a:0", "language=eng", "-metadata:s:a:1", "language=fre",
            "-metadata:s:s:0", "language=eng", "-metadata:s:s:1", "language=ger", "-shortest" });
    ASSERT_FALSE(source.isEmpty());

    Preferences::shared().PrefShowPassthruWizard = true;
    Properties::CurrentEncodeContainer = QStringLiteral("MKV");
    Properties::CurrentEncodepreset = QStringLiteral("MATROSKA Container [.mkv]");
    Properties::CurrentEncodepresetName = QStringLiteral("MATROSKA Container [.mkv]");
    Properties::currentEncodeLoadMethode = 1;
    FormWindow::instance<MainWindowForm>().show();
    int shown = 0;
    wizard().runModal = [&](WindowWizzard& w) {
        ++shown;
        // The second audio stream (AC-3) and the second subtitle stream, soft.
        w.PopupMenuSelectAudioStream.setSelectedRowIndex(3);
        w.PopupMenuSelectSubtitleStream.setSelectedRowIndex(3);
        EXPECT_TRUE(w.RadioButtonVideoPassthru.value());
        EXPECT_TRUE(w.RadioButtonAudioPassthru.value());
        w.PushButton1.press();
    };
    Properties::bestanden = { FileRef(source) };
    Functions::ProcesDroppedFiles();
    ASSERT_TRUE(TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 120000));
    ASSERT_EQ(shown, 1);
    ASSERT_EQ(Properties::batchList.size(), 1);
    const BatchItem item = Properties::batchList.first();

    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
    Command command;
    command.program = ffmpeg;
    command.arguments = QStringLiteral("-hide_banner -nostdin -loglevel error") + item->encode_FFmpegCommandLine;
    const ProcessRunner::RunResult run = ProcessRunner::run(command, 120000);
    ASSERT_TRUE(run.succeeded()) << item->encode_FFmpegCommandLine.toStdString() << "\n" << run.output.toStdString();

    const QJsonArray streams
        = QJsonDocument::fromJson(TestSupport::runProgram(QStringLiteral("ffprobe"),
                                      { "-v", "error", "-print_format", "json", "-show_streams",
                                          item->outputFile.path() })
                                      .toUtf8())
              .object()
              .value(QStringLiteral("streams"))
              .toArray();
    QStringList found;
    for (const QJsonValue& value : streams) {
        const QJsonObject s = value.toObject();
        found << s.value(QStringLiteral("codec_type")).toString() + u':' + s.value(QStringLiteral("codec_name")).toString()
                + u':' + s.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString();
    }
    EXPECT_EQ(found, QStringList({ "video:h264:", "audio:ac3:fre", "subtitle:subrip:ger" }))
        << item->encode_FFmpegCommandLine.toStdString();
    // Copied, as the wizard said: the encoder was never asked for.
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(QStringLiteral("-c:v copy"))
        || item->encode_FFmpegCommandLine.contains(QStringLiteral("-vcodec copy")))
        << item->encode_FFmpegCommandLine.toStdString();
    EXPECT_FALSE(item->encode_FFmpegCommandLine.contains(QStringLiteral("libx264")));
    EXPECT_FALSE(item->encode_FFmpegCommandLine.contains(QStringLiteral("-c:a aac")));
}

} // namespace
