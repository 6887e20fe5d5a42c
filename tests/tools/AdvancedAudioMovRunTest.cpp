// The audio, MOV/MP4 and GIF/APNG pages of the advanced window on the main
// road: an item imported and set up for its container, the user's changes
// made on the pages, the compiled line run by the real ffmpeg (side by
// side), the finished output given its cover as the engine does, and the
// file judged by ffprobe and by its own bytes.

#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "core/NewBatchItem.h"
#include "encode/batch/MainEngine.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "platform/ProcessRunner.h"
#include "tools/PageRunFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>

namespace {

enum class Clip { VideoAndSound, Sound, Video };

struct RunCase {
    QString name;
    QString container;
    Clip clip;
    // The user's changes: the video and audio windows' codecs (empty: as
    // set up), then the advanced window's controls.
    QString videoCodec;
    QString audioCodec;
    std::function<void(WindowAdvancedSettings&)> change;
    QStringList lineHolds;
    // What the output must show: a problem, or empty.
    std::function<QString(const QString& output)> judge;
    // A picture beside the source, named after it.
    bool pictureBeside = false;
};

struct Compiled {
    const RunCase* c = nullptr;
    BatchItem item;
    QString line;
    QString output;
};

// The streams of a file: "codec_type,codec_name,profile,bits_per_raw_sample,
// codec_tag_string,attached_pic" per line.
QStringList streams(const QString& file)
{
    return TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-show_entries",
            "stream=codec_type,codec_name,profile,bits_per_raw_sample,codec_tag_string:stream_disposition=attached_pic",
            "-of", "csv=p=0", file })
        .split(u'\n', Qt::SkipEmptyParts);
}

QByteArray bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The problem when no stream line of `file` holds every one of `parts`.
QString needStream(const QString& file, const QStringList& parts)
{
    const QStringList found = streams(file);
    for (const QString& line : found) {
        const QStringList fields = line.split(u',');
        if (std::all_of(parts.begin(), parts.end(), [&fields](const QString& part) { return fields.contains(part); }))
            return {};
    }
    return QStringLiteral("no stream with %1 among %2").arg(parts.join(u' '), found.join(QStringLiteral(" | ")));
}

// The APNG's play count from its animation control chunk; -1 without one.
int apngPlays(const QString& file)
{
    const QByteArray data = bytes(file);
    const qsizetype at = data.indexOf("acTL");
    if (at < 0 || at + 12 > data.size())
        return -1;
    const auto byte = [&data](qsizetype i) { return quint32(quint8(data.at(i))); };
    return int(byte(at + 8) << 24 | byte(at + 9) << 16 | byte(at + 10) << 8 | byte(at + 11));
}

class AdvancedAudioMovRunTest : public PageRunFixture {
protected:
    static QString clip(Clip kind)
    {
        switch (kind) {
        case Clip::VideoAndSound:
            return TestSupport::makeMedia(QStringLiteral("audio mov clip.mkv"),
                { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                    "sine=frequency=440:duration=1", "-c:v", "ffv1", "-c:a", "pcm_s16le", "-shortest" });
        case Clip::Sound:
            return TestSupport::makeMedia(
                QStringLiteral("audio mov song.wav"), { "-f", "lavfi", "-i", "sine=frequency=440:duration=1" });
        case Clip::Video:
            return TestSupport::makeMedia(QStringLiteral("audio mov picture.mkv"),
                { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=1", "-c:v", "ffv1" });
        }
        return {};
    }

    // The case's item, imported from a copy of its clip, changed as the user
    // would, and its line.
    Compiled compile(const RunCase& c, int number)
    {
        FormWindow::destroyAllInstances();
        const QString base = QStringLiteral("case %1").arg(number);
        if (c.pictureBeside) {
            TestSupport::runProgram(QStringLiteral("ffmpeg"),
                { "-v", "error", "-y", "-f", "lavfi", "-i", "color=red:size=64x64", "-frames:v", "1",
                    folder + QStringLiteral("/src/") + base + QStringLiteral(".jpg") });
        }
        const BatchItem item = importCopy(clip(c.clip), base, c.container);

        if (!c.videoCodec.isEmpty()) {
            auto& video = FormWindow::instance<WindowVideoSettings>();
            EXPECT_TRUE(Functions::Load_WindowVideoOptions(0));
            video.Convert_VideoCodec.setString(c.videoCodec);
            EXPECT_EQ(video.Convert_VideoCodec.text(), c.videoCodec) << c.name.toStdString();
        }
        if (!c.audioCodec.isEmpty()) {
            auto& audio = FormWindow::instance<WindowAudioSettings>();
            EXPECT_TRUE(Functions::Load_WindowAudioOptions(0, 0));
            audio.Convert_AudioCodec.setString(c.audioCodec);
            EXPECT_EQ(audio.Convert_AudioCodec.text(), c.audioCodec) << c.name.toStdString();
        }
        auto& advanced = FormWindow::instance<WindowAdvancedSettings>();
        EXPECT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        c.change(advanced);

        const BuiltLine built = buildLine(*item, c.name, c.lineHolds);
        return Compiled { &c, item, built.line, built.output };
    }

    // Compiles every case, runs the lines side by side, gives each finished
    // output its cover as the engine does after a run, and judges it.
    QStringList compileAndRun(const QList<RunCase>& cases)
    {
        QList<Compiled> compiled;
        int number = 0;
        for (const RunCase& c : cases)
            compiled << compile(c, ++number);
        const std::function<QString(const Compiled&)> run
            = [](const Compiled& c) -> QString { return runLine(c.c->name, c.line); };
        const QStringList ran = QtConcurrent::blockingMapped(compiled, run);
        QStringList problems;
        for (qsizetype i = 0; i < compiled.size(); ++i) {
            const Compiled& c = compiled[i];
            if (!ran[i].isEmpty()) {
                problems << ran[i];
                continue;
            }
            Properties::batchList = { c.item };
            MainEngine engine;
            bool done = false;
            engine.addCoverArt([&done] { done = true; });
            if (!TestSupport::waitFor([&done] { return done; }, 60000)) {
                problems << c.c->name + QStringLiteral(": the cover step did not finish");
                continue;
            }
            const QString problem = c.c->judge(c.output);
            if (!problem.isEmpty())
                problems << c.c->name + QStringLiteral(": ") + problem + u'\n' + c.line;
        }
        return problems;
    }
};

} // namespace

TEST_F(AdvancedAudioMovRunTest, AudioMovAndApngOptionsReachTheFiles)
{
    const QList<RunCase> cases {
        { "AAC with its coder switches", "MP4", Clip::VideoAndSound, {}, "AAC",
            [](WindowAdvancedSettings& w) {
                choose(w, "Convert_AudioAACProfile", "AAC-MAIN");
                tick(w, "Convert_AudioAACForceMS");
                tick(w, "Convert_AudioAACIntensity", false);
                tick(w, "Convert_AudioAACPerceptualNoise", false);
                tick(w, "Convert_AudioAACTemporalNoise", false);
                tick(w, "Convert_AudioAACMainPrediction");
            },
            { " -profile:a aac_main", " -aac_ms 1", " -aac_is 0", " -aac_pns 0", " -aac_tns 0", " -aac_pred 1" },
            [](const QString& out) {
                return needStream(out, { "audio", "aac", "Main" });
            } },
        { "FLAC of 24 bits", "FLAC", Clip::Sound, {}, {},
            [](WindowAdvancedSettings& w) { choose(w, "Convert_AudioFLACBits", "24bit"); },
            { " -sample_fmt s32 -bits_per_raw_sample 24" },
            [](const QString& out) {
                return needStream(out, { "audio", "flac", "24" });
            } },
        { "MP4 with the moov first and a cover", "MP4", Clip::VideoAndSound, {}, "AAC",
            [](WindowAdvancedSettings& w) {
                tick(w, "Convert_WriteMoovAtom");
                tick(w, "Convert_AudioMP3AddCoverart");
                EXPECT_TRUE(in<TextField>(w, "TextFieldCoverArtFile").text().endsWith(QStringLiteral(".jpg")));
            },
            { " -movflags faststart" },
            [](const QString& out) {
                const QString cover = needStream(out, { "video", "mjpeg", "1" });
                if (!cover.isEmpty())
                    return cover;
                const QByteArray data = bytes(out);
                return data.indexOf("moov") < data.indexOf("mdat") ? QString()
                                                                   : QStringLiteral("the moov atom comes last");
            },
            true },
        { "APNG that plays five times", "APNG", Clip::Video, "APNG", {},
            [](WindowAdvancedSettings& w) { in<ComboBox>(w, "Convert_APNGLoop").setString(QStringLiteral("5")); },
            { " -plays 5" },
            [](const QString& out) {
                const int plays = apngPlays(out);
                return plays == 5 ? QString() : QStringLiteral("plays %1 times").arg(plays);
            } },
        { "APNG that plays for ever", "APNG", Clip::Video, "APNG", {}, [](WindowAdvancedSettings&) {}, { " -plays 0" },
            [](const QString& out) {
                const int plays = apngPlays(out);
                return plays == 0 ? QString() : QStringLiteral("plays %1 times").arg(plays);
            } },
        { "WAV with a BEXT chunk", "WAV", Clip::Sound, {}, {},
            [](WindowAdvancedSettings& w) { tick(w, "Convert_AudioWAVWriteBEXTchunk"); }, { " -write_bext 1" },
            [](const QString& out) {
                return bytes(out).left(4096).contains("bext") ? QString() : QStringLiteral("no bext chunk");
            } },
        { "MOV with a gamma and a timecode track", "MOV", Clip::Video, {}, {},
            [](WindowAdvancedSettings& w) {
                choose(w, "Convert_mov_gamma", "2.2");
                tick(w, "Convert_Forcewritingtimecode");
                tick(w, "Convert_AdvancedWriteTimeCode");
                in<TextField>(w, "VideoTimeCodeStart").setText(QStringLiteral("01:00:00:00"));
            },
            { "write_colr+write_gama", " -mov_gamma 2.2", " -write_tmcd 1" },
            [](const QString& out) {
                const QString track = needStream(out, { "data", "tmcd" });
                if (!track.isEmpty())
                    return track;
                return bytes(out).contains("gama") ? QString() : QStringLiteral("no gama atom");
            } },
        { "fragmented MP4", "MP4", Clip::Video, {}, {},
            [](WindowAdvancedSettings& w) {
                tick(w, "Convert_frag_keyframe");
                tick(w, "Convert_empty_moov");
                tick(w, "Convert_empty_hdlr_name");
            },
            { "empty_moov+frag_keyframe", " -empty_hdlr_name 1" },
            [](const QString& out) {
                return bytes(out).contains("moof") ? QString() : QStringLiteral("no movie fragment");
            } },
    };
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}
