// The measuring passes with the real ffmpeg on small generated clips whose
// properties are known: the encode that follows each pass must show its
// effect when the output is measured again.

#include "encode/runner/RunnerFixture.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderControl.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using Outcome = FFmpegEngine::Outcome;

class AnalysisRun : public RunnerFixture {
protected:
    // One second of black, one of a test picture, one of black.
    static QString blackColourBlack()
    {
        return TestSupport::makeMedia(QStringLiteral("analysis-black-colour-black.mp4"),
            { "-f", "lavfi", "-i", "color=black:s=160x120:r=25:d=1", "-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=1",
                "-f", "lavfi", "-i", "color=black:s=160x120:r=25:d=1", "-filter_complex", "[0][1][2]concat=n=3:v=1:a=0",
                "-c:v", "mpeg4", "-q:v", "2" });
    }

    // A 320x160 picture between black bars of 40 lines, 320x240 in all.
    static QString letterboxed()
    {
        return TestSupport::makeMedia(QStringLiteral("analysis-letterboxed.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=s=320x160:r=25:d=1", "-vf", "pad=320:240:0:40:black", "-c:v", "mpeg4",
                "-q:v", "2" });
    }

    // Two seconds of a 1 kHz tone peaking 28.1 dB below full scale
    // (integrated loudness -31.1 LUFS).
    static QString quietTone()
    {
        return TestSupport::makeMedia(QStringLiteral("analysis-quiet-tone.wav"),
            { "-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:duration=2,volume=-10dB", "-c:a",
                "pcm_s16le" });
    }

    // The same tone clipped at full scale.
    static QString loudTone()
    {
        return TestSupport::makeMedia(QStringLiteral("analysis-loud-tone.wav"),
            { "-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:duration=2,volume=24dB", "-c:a",
                "pcm_s16le" });
    }

    // Two seconds of a picture that jumps about as from a shaking camera.
    static QString shakyPan()
    {
        return TestSupport::makeMedia(QStringLiteral("analysis-shaky-pan.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=s=320x240:r=25:d=2", "-vf",
                "crop=256:192:32+24*sin(n*1.7)+n/2:24+20*cos(n*2.3)", "-c:v", "mpeg4", "-q:v", "2" });
    }

    // A queued item for `source` whose main line is `line`; "CLIP" and "OUT"
    // in a line stand for the source and the output file.
    BatchItem makeItem(const QString& source, const QString& line, const QString& outName,
        const QString& playTime = QStringLiteral("00:00:02.00"))
    {
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->sourcePath = FileRef(source);
        item->outputFile = FileRef(folder + QLatin1Char('/') + outName);
        item->PlayTime = playTime;
        item->VideoFPS = QStringLiteral("25");
        item->EncodePresetName = QStringLiteral("Test");
        item->encode_FFmpegCommandLine = expand(*item, line);
        item->status = batchObject::kStatusQueued;
        Properties::batchList.append(item);
        return item;
    }

    static QString expand(const batchObject& item, QString line)
    {
        return line.replace(QStringLiteral("CLIP"), ShellWords::escape(item.sourcePath.path()))
            .replace(QStringLiteral("OUT"), ShellWords::escape(item.outputFile.path()));
    }

    static std::shared_ptr<FilterObject> addFilter(batchObject& item, const char* type)
    {
        auto f = std::make_shared<FilterObject>();
        f->filterType = QString::fromLatin1(type);
        item.EncodeFilterObjects.push_back(f);
        return f;
    }

    static std::unique_ptr<FFmpegEngine> start(const BatchItem& item)
    {
        auto engine = std::make_unique<FFmpegEngine>();
        engine->batchNumber = Properties::batchList.indexOf(item);
        EXPECT_TRUE(engine->Run());
        return engine;
    }

    // Waits for the outcome as the batch engine's timer would, keeping every
    // status text shown; `tick` runs on every poll.
    static Outcome finish(FFmpegEngine& engine, const BatchItem& item, QStringList* statusTexts = nullptr,
        const std::function<void()>& tick = {})
    {
        QDeadlineTimer deadline(60000);
        while (engine.outcome() == Outcome::Running && !deadline.hasExpired()) {
            const QString text = item->statusText();
            if (statusTexts && (statusTexts->isEmpty() || statusTexts->last() != text))
                *statusTexts << text;
            if (tick)
                tick();
            QThread::msleep(5);
        }
        EXPECT_TRUE(engine.wait(5000));
        return engine.outcome();
    }

    static QString ffmpegSays(const QStringList& args)
    {
        QStringList all { QStringLiteral("-hide_banner"), QStringLiteral("-nostats") };
        return TestSupport::runProgram(QStringLiteral("ffmpeg"), all << args);
    }

    static double duration(const QString& path)
    {
        return TestSupport::runProgram(
            QStringLiteral("ffprobe"), { "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path })
            .trimmed()
            .toDouble();
    }

    // A number that ffmpeg printed after `label` in `text`.
    static double numberAfter(const QString& text, const QString& label)
    {
        const QRegularExpression number(QRegularExpression::escape(label) + QStringLiteral("\\s*(-?[0-9.]+)"));
        const QRegularExpressionMatch m = number.match(text);
        EXPECT_TRUE(m.hasMatch()) << label.toStdString() << " in " << text.toStdString();
        return m.captured(1).toDouble();
    }

    static double integratedLoudness(const QString& path)
    {
        const QString said = ffmpegSays({ "-i", path, "-af", "ebur128", "-f", "null", "-" });
        return numberAfter(said.mid(said.indexOf(QStringLiteral("Summary:"))), QStringLiteral("I:"));
    }

    static double peakLevel(const QString& path)
    {
        return numberAfter(
            ffmpegSays({ "-i", path, "-af", "volumedetect", "-f", "null", "-" }), QStringLiteral("max_volume:"));
    }
};

TEST_F(AnalysisRun, BlackFramesAreCutFromTheEncode)
{
    ASSERT_FALSE(blackColourBlack().isEmpty());
    struct Case {
        Integer mode;
        double duration; // of the output
        const char* line; // the main line as the runner ran it
    };
    const Case cases[] = {
        { 0, 1.0, " -t 1 -ss 1 -i " },
        { 1, 2.0, " -ss 1 -i " },
        { 2, 2.0, " -t 2 -i " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QString out = QStringLiteral("black-%1.mp4").arg(c.mode);
        const BatchItem item = makeItem(blackColourBlack(), QStringLiteral(" -i CLIP -c:v mpeg4 -q:v 2 -y OUT"), out,
            QStringLiteral("00:00:03.00"));
        addFilter(*item, "Blackframe Detection")->filterEnabled = false;
        auto black = addFilter(*item, "Blackframe Detection");
        black->blackdetectMode = c.mode;
        black->BlackDetectPixThreshold = 10;
        black->BlackDetectPicThreshold = 98;
        black->BlackDetectFramesCount = 25;
        auto engine = start(item);
        QStringList texts;
        ASSERT_EQ(finish(*engine, item, &texts), Outcome::Succeeded) << item->terminalOutput().toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Detecting blackframes..")));
        EXPECT_TRUE(item->encode_FFmpegCommandLine.startsWith(QString::fromLatin1(c.line)))
            << item->encode_FFmpegCommandLine.toStdString();
        EXPECT_NEAR(duration(item->outputFile.path()), c.duration, 0.1);
        if (c.mode == 0) {
            const QString said = ffmpegSays({ "-i", item->outputFile.path(), "-vf",
                "blackdetect=d=0.1:pix_th=0.1:pic_th=0.98", "-f", "null", "-" });
            EXPECT_FALSE(said.contains(QStringLiteral("black_start"))) << said.toStdString();
        }
    }
}

// Seven seconds: two of black, three of a picture, two of black. With the
// usual 200 frames the tail run would cover the whole clip.
TEST_F(AnalysisRun, TrailingBlackIsCutFromAShortClip)
{
    const QString clip = TestSupport::makeMedia(QStringLiteral("analysis-short-black-picture-black.mp4"),
        { "-f", "lavfi", "-i", "color=black:s=160x120:r=25:d=2", "-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=3",
            "-f", "lavfi", "-i", "color=black:s=160x120:r=25:d=2", "-filter_complex", "[0][1][2]concat=n=3:v=1:a=0",
            "-c:v", "mpeg4", "-q:v", "2" });
    ASSERT_FALSE(clip.isEmpty());
    struct Case {
        Integer mode;
        double duration; // of the output
        const char* line; // the main line as the runner ran it
    };
    const Case cases[] = { { 0, 3.0, " -t 3 -ss 2 -i " }, { 2, 5.0, " -t 5 -i " } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const BatchItem item = makeItem(clip, QStringLiteral(" -i CLIP -c:v mpeg4 -q:v 2 -y OUT"),
            QStringLiteral("short-black-%1.mp4").arg(c.mode), QStringLiteral("00:00:07.00"));
        auto black = addFilter(*item, "Blackframe Detection");
        black->blackdetectMode = c.mode;
        black->BlackDetectPixThreshold = 10;
        black->BlackDetectPicThreshold = 98;
        black->BlackDetectFramesCount = 200;
        auto engine = start(item);
        ASSERT_EQ(finish(*engine, item), Outcome::Succeeded) << item->terminalOutput().toStdString();
        EXPECT_TRUE(item->encode_FFmpegCommandLine.startsWith(QString::fromLatin1(c.line)))
            << item->encode_FFmpegCommandLine.toStdString();
        EXPECT_NEAR(duration(item->outputFile.path()), c.duration, 0.1);
        const QString said = ffmpegSays({ "-sseof", "-1", "-i", item->outputFile.path(), "-vf",
            "blackdetect=d=0.1:pix_th=0.1:pic_th=0.98", "-f", "null", "-" });
        EXPECT_FALSE(said.contains(QStringLiteral("black_start"))) << "the output ends in black";
    }
}

// A measurement that is killed, fails or prints no figures fails the job;
// the encode never runs on a guess. The stand-in runs the real ffmpeg for
// everything but the measurement it breaks.
TEST_F(AnalysisRun, AFailedMeasurementFailsTheJob)
{
    ASSERT_FALSE(quietTone().isEmpty());
    ASSERT_FALSE(letterboxed().isEmpty());
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    struct Case {
        const char* name;
        const char* marker; // what the broken measurement's arguments hold
        const char* breakage; // what the stand-in does instead
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        { "EBU R128 killed", "ebur128", "kill -KILL $$", " -i CLIP -af ***LUFS*** -c:a pcm_s16le -y OUT",
            "The EBU R128 loudness measurement failed: ffmpeg was ended by a signal." },
        { "EBU R128 failing", "ebur128", "exit 1", " -i CLIP -af ***LUFS*** -c:a pcm_s16le -y OUT",
            "The EBU R128 loudness measurement failed: ffmpeg ended with exit status 1." },
        { "EBU R128 without a summary", "ebur128", "exit 0", " -i CLIP -af ***LUFS*** -c:a pcm_s16le -y OUT",
            "The EBU R128 loudness measurement failed: ffmpeg reported no integrated loudness." },
        { "loudnorm without a summary", "loudnorm", "exit 0",
            " -i CLIP -af loudnorm=I=-16***LOUDNORM*** -c:a pcm_s16le -y OUT",
            "The loudness measurement failed: ffmpeg reported no complete loudness summary." },
        { "peak killed", "volumedetect", "kill -KILL $$",
            " -i CLIP -c:a pcm_s16le ***detectedaudionormalisation*** -y OUT",
            "The audio peak measurement failed: ffmpeg was ended by a signal." },
        { "peak without a level", "volumedetect", "exit 0",
            " -i CLIP -c:a pcm_s16le ***detectedaudionormalisation*** -y OUT",
            "The audio peak measurement failed: ffmpeg reported no peak level." },
        { "crop failing", "cropdetect", "exit 1", " -i CLIP -vf ***detectedcropsize*** -c:v mpeg4 -y OUT",
            "The crop detection failed: ffmpeg ended with exit status 1." },
        { "crop without a size", "cropdetect", "exit 0", " -i CLIP -vf ***detectedcropsize*** -c:v mpeg4 -y OUT",
            "The crop detection failed: ffmpeg suggested no crop size." },
        { "black frames killed", "blackdetect", "kill -KILL $$", " -i CLIP -c:v mpeg4 -y OUT",
            "The black frame detection failed: ffmpeg was ended by a signal." },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::FFmpegPath = FileRef(TestSupport::writeScript(folder + QStringLiteral("/broken-%1").arg(++n),
            QStringLiteral("case \"$*\" in *%1*) %2 ;; esac\nexec %3 \"$@\"")
                .arg(QLatin1String(c.marker), QLatin1String(c.breakage), ffmpeg)));
        const bool video = QByteArray(c.marker) == "cropdetect" || QByteArray(c.marker) == "blackdetect";
        const BatchItem item = makeItem(video ? letterboxed() : quietTone(), QString::fromLatin1(c.line),
            QStringLiteral("measured-%1.%2").arg(n).arg(video ? "mp4" : "wav"));
        if (QByteArray(c.marker) == "ebur128")
            addFilter(*item, "EBU R128")->EBUR128 = 3;
        if (QByteArray(c.marker) == "loudnorm") {
            auto f = addFilter(*item, "Loudness Normalization");
            f->LoudNormMode = 1;
            f->LoudNormI = 160;
        }
        item->EncodeAudioNormalisation = QByteArray(c.marker) == "volumedetect";
        item->checkCropDetectSize = QByteArray(c.marker) == "cropdetect";
        if (QByteArray(c.marker) == "blackdetect")
            addFilter(*item, "Blackframe Detection")->BlackDetectFramesCount = 25;
        auto engine = start(item);
        EXPECT_EQ(finish(*engine, item), Outcome::Failed);
        EXPECT_TRUE(item->terminalOutput().contains(QString::fromLatin1(c.message)))
            << item->terminalOutput().toStdString();
        EXPECT_FALSE(QFileInfo::exists(item->outputFile.path()));
    }
}

// An item whose lines hold no place for a loudness or peak result (a source
// without audio) has nothing to measure: the job runs as it is.
TEST_F(AnalysisRun, NoMeasurementForLinesWithoutItsPlace)
{
    ASSERT_FALSE(letterboxed().isEmpty());
    const BatchItem item
        = makeItem(letterboxed(), QStringLiteral(" -i CLIP -c:v mpeg4 -an -y OUT"), QStringLiteral("silent.mp4"));
    addFilter(*item, "EBU R128")->EBUR128 = 3;
    item->EncodeAudioNormalisation = true;
    auto engine = start(item);
    QStringList texts;
    ASSERT_EQ(finish(*engine, item, &texts), Outcome::Succeeded) << item->terminalOutput().toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Retrieving LUFS values..")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Scanning audio streams for Audio Normalisation..")));
}

TEST_F(AnalysisRun, CropDetectionFindsThePicture)
{
    ASSERT_FALSE(letterboxed().isEmpty());
    const BatchItem item = makeItem(letterboxed(),
        QStringLiteral(" -i CLIP -vf '***detectedcropsize***' -c:v mpeg4 -y OUT"), QStringLiteral("crop.mp4"));
    item->checkCropDetectSize = true;
    auto engine = start(item);
    QStringList texts;
    ASSERT_EQ(finish(*engine, item, &texts), Outcome::Succeeded) << item->terminalOutput().toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Detecting crop size..")));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(QStringLiteral("crop=320:160:0:40,")))
        << item->encode_FFmpegCommandLine.toStdString();
    const QString size = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height", "-of", "csv=p=0",
            item->outputFile.path() });
    EXPECT_EQ(size.trimmed(), QStringLiteral("320,160"));
}

TEST_F(AnalysisRun, LoudnessReachesTheTarget)
{
    ASSERT_FALSE(quietTone().isEmpty());
    struct Case {
        const char* name;
        const char* type;
        const char* chain;
        double target;
        const char* statusText;
    };
    const Case cases[] = {
        { "EBU R128 at -23 LUFS", "EBU R128", "***LUFS***", -23, "Retrieving LUFS values.." },
        { "loudnorm in two passes at -16 LUFS", "Loudness Normalization", "loudnorm=I=-16:TP=-1.5:LRA=11***LOUDNORM***",
            -16, "Retrieving Loudness values.." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchItem item = makeItem(quietTone(),
            QStringLiteral(" -i CLIP -af %1 -ar 48000 -c:a pcm_s16le -y OUT").arg(QLatin1String(c.chain)),
            QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".wav"));
        auto f = addFilter(*item, c.type);
        f->EBUR128 = 3;
        f->LoudNormMode = 1;
        f->LoudNormI = 160;
        f->LoudNormTP = 15;
        f->LoudNormLRA = 110;
        auto engine = start(item);
        QStringList texts;
        ASSERT_EQ(finish(*engine, item, &texts), Outcome::Succeeded) << item->terminalOutput().toStdString();
        EXPECT_TRUE(texts.contains(QString::fromLatin1(c.statusText)));
        EXPECT_FALSE(item->encode_FFmpegCommandLine.contains(QStringLiteral("***")));
        EXPECT_NEAR(integratedLoudness(item->outputFile.path()), c.target, 0.5);
    }
}

TEST_F(AnalysisRun, PeakNormalisationReachesTheTarget)
{
    ASSERT_FALSE(quietTone().isEmpty());
    ASSERT_FALSE(loudTone().isEmpty());
    struct Case {
        QString source;
        Integer target; // dB below full scale
    };
    const Case cases[] = { { quietTone(), 1 }, { quietTone(), 0 }, { loudTone(), 3 } };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to -%2 dB").arg(QFileInfo(c.source).fileName()).arg(c.target).toStdString());
        const BatchItem item
            = makeItem(c.source, QStringLiteral(" -i CLIP -c:a pcm_s16le ***detectedaudionormalisation*** -y OUT"),
                QStringLiteral("peak-%1.wav").arg(++n));
        item->EncodeAudioNormalisation = true;
        item->EncodeAudioNormalisationTreshold = c.target;
        auto engine = start(item);
        QStringList texts;
        ASSERT_EQ(finish(*engine, item, &texts), Outcome::Succeeded) << item->terminalOutput().toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Scanning audio streams for Audio Normalisation..")));
        EXPECT_NEAR(peakLevel(item->outputFile.path()), -double(c.target), 0.5);
    }
}

TEST_F(AnalysisRun, TwoStabilisedItemsRunAtOnceWithTheirOwnMotionFiles)
{
    ASSERT_FALSE(shakyPan().isEmpty());
    if (!ffmpegSays({ "-filters" }).contains(QStringLiteral("vidstabdetect")))
        GTEST_SKIP() << "this ffmpeg has no vidstab filters";
    std::vector<BatchItem> items;
    std::vector<std::unique_ptr<FFmpegEngine>> engines;
    for (int i = 0; i < 2; ++i) {
        const BatchItem item = makeItem(shakyPan(), QString(), QStringLiteral("stable-%1.mp4").arg(i));
        item->encode_FFmpegCommandLine = expand(*item,
            QStringLiteral(" -i CLIP -vf vidstabtransform=input=\"%1\" -c:v mpeg4 -y OUT")
                .arg(EncodeFunctions::stabilisationFile(*item)));
        auto f = addFilter(*item, "Video Stabilization");
        f->VidStabShakiness = 5 + i;
        f->VidStabAccuracy = 15;
        f->VidStabStepsize = 6;
        f->VidStabMincontrast = 30;
        items.push_back(item);
    }
    QStringList texts[2];
    // Each start is watched until its first step shows, so a quick analysis
    // pass is not missed while the other item starts.
    for (size_t i = 0; i < items.size(); ++i) {
        engines.push_back(start(items[i]));
        QDeadlineTimer shown(10000);
        while (items[i]->statusText().isEmpty() && engines[i]->outcome() == Outcome::Running && !shown.hasExpired())
            QThread::msleep(1);
        texts[i] << items[i]->statusText();
    }
    // Both run at once: the second one's texts are watched while the first finishes.
    auto watchSecond = [&] {
        if (texts[1].isEmpty() || texts[1].last() != items[1]->statusText())
            texts[1] << items[1]->statusText();
    };
    for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_EQ(finish(*engines[i], items[i], &texts[i], i == 0 ? watchSecond : std::function<void()>()),
            Outcome::Succeeded)
            << items[i]->terminalOutput().toStdString();
        EXPECT_TRUE(texts[i].contains(QStringLiteral("Analyzing video stabilization/deshaking (First pass)..")))
            << i << ": " << texts[i].join(u'|').toStdString();
        EXPECT_GT(QFileInfo(EncodeFunctions::stabilisationFile(*items[i])).size(), 0);
        EXPECT_NEAR(duration(items[i]->outputFile.path()), 2.0, 0.1);
    }
    EXPECT_NE(EncodeFunctions::stabilisationFile(*items[0]), EncodeFunctions::stabilisationFile(*items[1]));
}

TEST_F(AnalysisRun, TheCompiledStabilisationChainReadsTheMotionFileOfTheAnalysis)
{
    ASSERT_FALSE(shakyPan().isEmpty());
    if (!ffmpegSays({ "-filters" }).contains(QStringLiteral("vidstabtransform")))
        GTEST_SKIP() << "this ffmpeg has no vidstab filters";
    Properties::LibVidStabAvailable = true;
    // The usual temporary folder, and one whose name has characters of the
    // filter syntax.
    const QString roots[] = { folder + QStringLiteral("/tmp"), folder + QStringLiteral("/tmp: it's [x], a;b") };
    int n = 0;
    for (const QString& root : roots) {
        SCOPED_TRACE(root.toStdString());
        QDir().mkpath(root);
        Paths::setTemporaryRootOverride(root);
        const BatchItem item = makeItem(shakyPan(), QString(), QStringLiteral("stabilised-%1.mp4").arg(++n));
        auto f = addFilter(*item, "Video Stabilization");
        f->filterEnabled = true;
        f->VidStabShakiness = 5;
        f->VidStabAccuracy = 15;
        f->VidStabStepsize = 6;
        f->VidStabMincontrast = 30;
        // Smoothing, zoom, optimal zoom and interpolation off their defaults.
        f->VidStabSmoothing = 15;
        f->VidStabMaxshift = -1;
        f->VidStabMaxangle = -1;
        f->VidStabCrop = 1;
        f->VidStabZoom = 105;
        f->VidStabZoomspeed = 25;
        f->VidStabOptZoom = 0;
        f->VidStabInterpol = 3;
        const QString chain = EncodeFunctions::compileVideoFilterOptions(Properties::batchList.indexOf(item));
        ASSERT_TRUE(chain.contains(
            QStringLiteral("vidstabtransform=smoothing=15:crop=black:zoom=5:optzoom=0:interpol=3:input=")))
            << chain.toStdString();
        item->encode_FFmpegCommandLine
            = expand(*item, QStringLiteral(" -i CLIP") + chain + QStringLiteral(" -c:v mpeg4 -y OUT"));
        auto engine = start(item);
        QStringList texts;
        ASSERT_EQ(finish(*engine, item, &texts), Outcome::Succeeded) << item->terminalOutput().toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Analyzing video stabilization/deshaking (First pass)..")));
        EXPECT_GT(QFileInfo(EncodeFunctions::stabilisationFile(*item)).size(), 0);
        EXPECT_NEAR(duration(item->outputFile.path()), 2.0, 0.1);
    }
}

TEST_F(AnalysisRun, AFailedStabilisationAnalysisFailsTheEncodeThatNeedsIt)
{
    // A source without video gives vidstabdetect nothing to analyse.
    ASSERT_FALSE(quietTone().isEmpty());
    const BatchItem item = makeItem(quietTone(), QString(), QStringLiteral("unstable.mp4"));
    item->encode_FFmpegCommandLine = expand(*item,
        QStringLiteral(" -i CLIP -vf vidstabtransform=input=\"%1\" -y OUT")
            .arg(EncodeFunctions::stabilisationFile(*item)));
    auto f = addFilter(*item, "Video Stabilization");
    f->VidStabShakiness = 5;
    auto engine = start(item);
    EXPECT_EQ(finish(*engine, item), Outcome::Failed);
    EXPECT_TRUE(engine->hasError());
    EXPECT_TRUE(
        item->terminalOutput().contains(QStringLiteral("The video stabilization analysis wrote no motion data")));
    EXPECT_FALSE(QFileInfo::exists(item->outputFile.path()));
}

TEST_F(AnalysisRun, AllThreeLinesOfAThreePassEncodeAreFilled)
{
    const QString clip = TestSupport::makeMedia(QStringLiteral("analysis-av.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=2", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=2", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" });
    ASSERT_FALSE(clip.isEmpty());
    const QString passLog = ShellWords::escape(folder + QStringLiteral("/kivoset_three"));
    const QString common = QStringLiteral(" -i CLIP -c:v libx264 -b:v 200k -af ***LUFS***");
    const BatchItem item = makeItem(clip,
        common
            + QStringLiteral(" -pass 2 -passlogfile %1 -c:a aac ***detectedaudionormalisation*** -y OUT").arg(passLog),
        QStringLiteral("three.mp4"));
    item->encode_FFmpegCommandLinePass1
        = expand(*item, common + QStringLiteral(" -pass 1 -passlogfile %1 -an -f mp4 -y /dev/null").arg(passLog));
    item->encode_FFmpegCommandLinePass3
        = expand(*item, common + QStringLiteral(" -pass 3 -passlogfile %1 -an -f mp4 -y /dev/null").arg(passLog));
    item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding = 2;
    item->EncodeAudioNormalisation = true;
    item->EncodeAudioNormalisationTreshold = 1;
    addFilter(*item, "EBU R128")->EBUR128 = 3;
    auto engine = start(item);
    ASSERT_EQ(finish(*engine, item), Outcome::Succeeded) << item->terminalOutput().toStdString();
    for (const Text* line :
        { &item->encode_FFmpegCommandLinePass1, &item->encode_FFmpegCommandLinePass3, &item->encode_FFmpegCommandLine })
        EXPECT_FALSE(line->contains(QStringLiteral("***"))) << line->toStdString();
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(QStringLiteral(" -af volume=")));
    EXPECT_NEAR(duration(item->outputFile.path()), 2.0, 0.1);
}

TEST_F(AnalysisRun, AStopEndsAMeasurementAtOnce)
{
    // A stand-in for ffmpeg that would measure for half a minute.
    const QString slow
        = TestSupport::writeScript(folder + QStringLiteral("/slow-ffmpeg"), QStringLiteral("exec sleep 30\n"));
    Properties::FFmpegPath = FileRef(slow);
    const BatchItem item
        = makeItem(folder + QStringLiteral("/any.wav"), QStringLiteral(" -i CLIP -af ***LUFS*** -y OUT"),
            QStringLiteral("never.wav"));
    addFilter(*item, "EBU R128");
    item->EncodeAudioNormalisation = true;
    auto engine = start(item);
    QElapsedTimer clock;
    bool stopped = false;
    QStringList texts;
    const Outcome outcome = finish(*engine, item, &texts, [&] {
        if (!stopped && item->statusText() == QStringLiteral("Retrieving LUFS values..")
            && !engine->getFFmpegPID().isEmpty()) {
            stopped = item->requestStop();
            clock.start();
        }
    });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(outcome, Outcome::Stopped);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(Process::processGroupExists(engine->FFmpegPID().toLongLong()));
    EXPECT_FALSE(texts.contains(QStringLiteral("Scanning audio streams for Audio Normalisation..")))
        << "no pass starts after a stop";
}

TEST_F(AnalysisRun, APipePreviewIsPreparedWithTheMeasurements)
{
    ASSERT_FALSE(blackColourBlack().isEmpty());
    const BatchItem item
        = makeItem(blackColourBlack(), QStringLiteral(" -i CLIP -vf '***detectedcropsize***' -f nut pipe:1"),
            QStringLiteral("unused.nut"), QStringLiteral("00:00:03.00"));
    item->checkCropDetectSize = true;
    auto black = addFilter(*item, "Blackframe Detection");
    black->blackdetectMode = 1;
    black->BlackDetectPixThreshold = 10;
    black->BlackDetectPicThreshold = 98;
    black->BlackDetectFramesCount = 25;
    FFmpegEngine engine;
    engine.batchNumber = Properties::batchList.indexOf(item);
    engine.preview = true;
    engine.PipePreviewPreparation = true;
    ASSERT_TRUE(engine.Run());
    ASSERT_TRUE(TestSupport::waitFor([&] { return engine.PipePreviewPrepared(); }, 30000));
    const QString command = engine.PreparedPipePreviewCommand();
    EXPECT_TRUE(command.startsWith(QStringLiteral(" -ss 1 -i "))) << command.toStdString();
    EXPECT_TRUE(command.contains(QStringLiteral("scale=iw*sar:ih,crop="))) << command.toStdString();
    EXPECT_FALSE(command.contains(QStringLiteral("***")));
}

TEST_F(AnalysisRun, AStabilisationSetOnItsPageRunsBothPasses)
{
    ASSERT_FALSE(shakyPan().isEmpty());
    if (!ffmpegSays({ "-filters" }).contains(QStringLiteral("vidstabdetect")))
        GTEST_SKIP() << "this ffmpeg has no vidstab filters";
    Properties::LibVidStabAvailable = true;
    const BatchItem item = makeItem(shakyPan(), QString(), QStringLiteral("stabilised-on-page.mp4"));
    addFilter(*item, "Video Stabilization")->filterEnabled = true;
    Properties::selectedBatch = Properties::batchList.indexOf(item);
    Properties::selectedFilterStream = 0;
    ASSERT_TRUE(Functions::Load_WindowFilterOptions(Properties::selectedBatch, 0));
    auto& page = FormWindow::instance<WindowFilterSettings>();
    // Both passes' controls, as a user sets them.
    const struct {
        const char* control;
        Integer value;
    } settings[] { { "Convert_FilterVidStabShakiness", 8 }, { "Convert_FilterVidStabAccuracy", 9 },
        { "Convert_FilterVidStabStepsize", 4 }, { "Convert_FilterVidStabMincontrast", 25 },
        { "Convert_FilterVidStabSmoothing", 20 }, { "Convert_FilterVidStabZoom", 110 },
        { "Convert_FilterVidStabZoomspeed", 25 }, { "Convert_FilterVidStabMaxshift", -1 },
        { "Convert_FilterVidStabMaxangle", -1 } };
    for (const auto& s : settings)
        page.control<SliderControl>(QLatin1String(s.control))->setValue(s.value);
    page.control<PopupMenu>(QStringLiteral("Convert_FilterVidStabCrop"))->setSelectedRowIndex(1);
    page.control<PopupMenu>(QStringLiteral("Convert_FilterVidStabOptZoom"))->setSelectedRowIndex(0);
    page.control<PopupMenu>(QStringLiteral("Convert_FilterVidStabInterpol"))->setSelectedRowIndex(3);

    const QString chain = EncodeFunctions::compileVideoFilterOptions(Properties::selectedBatch);
    EXPECT_TRUE(chain.contains(QStringLiteral("smoothing=20:crop=black:zoom=10:optzoom=0:interpol=3")))
        << chain.toStdString();
    item->encode_FFmpegCommandLine
        = expand(*item, QStringLiteral(" -i CLIP") + chain + QStringLiteral(" -c:v mpeg4 -y OUT"));
    auto engine = start(item);
    QStringList texts;
    ASSERT_EQ(finish(*engine, item, &texts), Outcome::Succeeded) << item->terminalOutput().toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Analyzing video stabilization/deshaking (First pass)..")));
    EXPECT_GT(QFileInfo(EncodeFunctions::stabilisationFile(*item)).size(), 0);
    EXPECT_NEAR(duration(item->outputFile.path()), 2.0, 0.1);
}

} // namespace
