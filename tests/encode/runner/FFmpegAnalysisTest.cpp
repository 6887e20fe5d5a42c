// The measuring passes' texts: which passes an item asks for, the readers of
// ffmpeg's reports, and what takes the place of each placeholder.

#include "encode/runner/FFmpegAnalysis.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/FilterEscape.h"
#include "model/FilterObject.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

using namespace FFmpegAnalysis;

namespace {

std::shared_ptr<FilterObject> filter(const char* type, bool enabled = true)
{
    auto f = std::make_shared<FilterObject>();
    f->filterType = QString::fromLatin1(type);
    f->filterEnabled = enabled;
    return f;
}

} // namespace

TEST(FFmpegAnalysis, PlanTakesTheFirstEnabledFilterOfEachKind)
{
    batchObject item;
    item.sourcePath = FileRef(QStringLiteral("/films/my clip.mov"));
    auto disabledBlack = filter("Blackframe Detection", false);
    disabledBlack->BlackDetectFramesCount = 1;
    auto black = filter("blackframe detection"); // letter case does not matter
    black->BlackDetectFramesCount = 200;
    black->blackdetectMode = 2;
    auto laterBlack = filter("Blackframe Detection");
    laterBlack->BlackDetectFramesCount = 3;
    auto singlePass = filter("Loudness Normalization");
    singlePass->LoudNormMode = 0;
    singlePass->LoudNormI = 230;
    auto dualPass = filter("Loudness Normalization");
    dualPass->LoudNormMode = 1;
    dualPass->LoudNormI = 160;
    dualPass->LoudNormTP = 15;
    dualPass->LoudNormLRA = 110;
    item.EncodeFilterObjects = { disabledBlack, singlePass, black, laterBlack, dualPass };

    Plan plan = planFor(item);
    EXPECT_EQ(plan.source, QStringLiteral("/films/my\\ clip.mov"));
    ASSERT_TRUE(plan.blackFrames);
    EXPECT_EQ(plan.blackFrames->framesCount, 200);
    EXPECT_EQ(plan.blackFrames->mode, 2);
    ASSERT_TRUE(plan.loudNorm);
    EXPECT_EQ(plan.loudNorm->integrated, QStringLiteral("16"));
    EXPECT_EQ(plan.loudNorm->truePeak, QStringLiteral("1.5"));
    EXPECT_EQ(plan.loudNorm->range, QStringLiteral("11"));
    EXPECT_FALSE(plan.ebuR128Row);
    EXPECT_FALSE(plan.crop);
    EXPECT_FALSE(plan.peakTargetBelowFullScale);
    EXPECT_FALSE(plan.vidStabDetect);
    EXPECT_EQ(loudNormArguments(plan.source, *plan.loudNorm),
        QStringLiteral(
            " -i /films/my\\ clip.mov -af loudnorm=I=-16:TP=-1.5:LRA=11:print_format=summary -f null -vn -sn -"));

    // A chain with only a single-pass loudnorm asks for no measurement.
    item.EncodeFilterObjects = { singlePass };
    item.checkCropDetectSize = true;
    item.EncodeAudioNormalisation = true;
    item.EncodeAudioNormalisationTreshold = 3;
    plan = planFor(item);
    EXPECT_FALSE(plan.loudNorm);
    ASSERT_TRUE(plan.crop);
    EXPECT_EQ(plan.crop->modulus, 16);
    EXPECT_EQ(plan.peakTargetBelowFullScale, 3);
}

TEST(FFmpegAnalysis, StabilisationFilesAreTheItemsOwn)
{
    batchObject first;
    batchObject second;
    first.EncodeFilterObjects = { filter("Video Stabilization", false), filter("Video Stabilization") };
    const Plan plan = planFor(first);
    ASSERT_TRUE(plan.vidStabDetect);
    EXPECT_EQ(plan.stabilisationFile, EncodeFunctions::stabilisationFile(first));
    EXPECT_EQ(EncodeFunctions::stabilisationFile(first), EncodeFunctions::stabilisationFile(first));
    EXPECT_NE(EncodeFunctions::stabilisationFile(first), EncodeFunctions::stabilisationFile(second));
    EXPECT_TRUE(plan.vidStabDetect->endsWith(QStringLiteral("result=") + plan.stabilisationFile));
}

TEST(FFmpegAnalysis, VidStabDetectWritesOnlyChangedSettings)
{
    struct Case {
        const char* name;
        Integer shakiness, accuracy, stepsize, mincontrast, tripod;
        const char* expected;
    };
    const Case cases[] = {
        { "defaults", 5, 15, 6, 30, 0, "vidstabdetect=result=/t/m.trf" },
        { "shakiness and tripod", 8, 15, 6, 30, 2, "vidstabdetect=shakiness=8:tripod=2:result=/t/m.trf" },
        { "contrast in hundredths", 5, 15, 6, 25, 0, "vidstabdetect=mincontrast=0.25:result=/t/m.trf" },
        { "all", 1, 10, 50, 100, 10,
            "vidstabdetect=shakiness=1:accuracy=10:stepsize=50:mincontrast=1:tripod=10:result=/t/m.trf" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterObject f;
        f.VidStabShakiness = c.shakiness;
        f.VidStabAccuracy = c.accuracy;
        f.VidStabStepsize = c.stepsize;
        f.VidStabMincontrast = c.mincontrast;
        f.VidStabTripod = c.tripod;
        EXPECT_EQ(vidStabDetectFilter(f, QStringLiteral("/t/m.trf")), QString::fromLatin1(c.expected));
    }
    // The file is a value inside the filter, and the filter one word of the
    // line.
    FilterObject f;
    f.VidStabShakiness = 5;
    f.VidStabAccuracy = 15;
    f.VidStabStepsize = 6;
    f.VidStabMincontrast = 30;
    const QString detect = vidStabDetectFilter(f, QStringLiteral("/t: it's [x], a;b/m.trf"));
    EXPECT_EQ(detect, QStringLiteral("vidstabdetect=result=/t\\\\: it\\\\\\'s \\[x\\]\\, a\\;b/m.trf"));
    EXPECT_EQ(vidStabDetectArguments(QStringLiteral("/s.mp4"), detect),
        QStringLiteral(" -i /s.mp4 -vf ") + FilterEscape::argument(detect) + QStringLiteral(" -f null -sn -"));
}

TEST(FFmpegAnalysis, BlackFrameRuns)
{
    const BlackFrames settings { 0, 10, 98, 200 };
    EXPECT_EQ(blackStartArguments(QStringLiteral("/s.mp4"), settings),
        QStringLiteral(" -i /s.mp4 -vframes 200 -vf blackdetect=d=0:pix_th=0.1:pic_th=0.98 -f null -"));
    EXPECT_EQ(blackEndArguments(QStringLiteral("/s.mp4"), { 0, 255, 98, 200 }, 3592),
        QStringLiteral(" -ss 3592 -i /s.mp4 -vf blackdetect=d=0:pix_th=2.55:pic_th=0.98 -f null -"));

    struct Case {
        const char* playTime;
        const char* fps;
        Integer frames;
        Integer seek;
    };
    const Case cases[] = {
        { "01:00:00.50", "25", 200, 3592 }, // fractions of the duration are dropped
        { "01:00:00", "", 200, 3600 }, // no frame rate: no tail length
        { "00:00:03", "25", 0, 3 },
        { "00:00:03", "25", 200, 0 }, // a tail longer than the source starts at its beginning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playTime);
        EXPECT_EQ(blackTailSeekSeconds(QString::fromLatin1(c.playTime), QString::fromLatin1(c.fps), c.frames), c.seek);
    }

    const QString report = QStringLiteral("[blackdetect @ 0x5] black_start:0 black_end:2.002 black_duration:2.002");
    EXPECT_EQ(markedNumber(report, u"black_end:"), 2.002);
    EXPECT_EQ(markedNumber(report, u"black_start:"), 0.0);
    EXPECT_FALSE(markedNumber(QStringLiteral("frame=  50 fps=0.0"), u"black_end:"));
}

TEST(FFmpegAnalysis, EbuR128ReadsTheSummaryNotTheRunningValues)
{
    EbuR128Reader reader;
    for (const char* line : {
             "[Parsed_ebur128_0 @ 0x5] t: 0.9 TARGET:-23 LUFS M: -41.8 S:-120.7 I: -70.0 LUFS LRA: 0.0 LU",
             "size=N/A time=00:00:01.00 bitrate=N/A speed=95.9x",
             "[Parsed_ebur128_0 @ 0x5] Summary:",
             "",
             "  Integrated loudness:",
             "    I:         -27.2 LUFS",
             "    Threshold: -37.3 LUFS",
         }) {
        EXPECT_FALSE(reader.integrated() && *reader.integrated() == -70.0);
        reader.readLine(QString::fromLatin1(line));
    }
    EXPECT_EQ(reader.integrated(), -27.2);
    EXPECT_EQ(numberText(ebuR128TargetLufs(3) - *reader.integrated()), QStringLiteral("4.2"));
    EXPECT_EQ(ebuR128TargetLufs(0), -14);
    EXPECT_EQ(ebuR128TargetLufs(4), -24);
    EXPECT_EQ(ebuR128TargetLufs(5), 0);
    EXPECT_EQ(ebuR128TargetLufs(-1), 0);
}

TEST(FFmpegAnalysis, LoudNormSummaryBecomesTheMeasuredOptions)
{
    LoudNormReader reader;
    EXPECT_EQ(
        reader.measuredOptions(), QStringLiteral(":measured_I=:measured_LRA=:measured_TP=:measured_thresh=:offset="));
    for (const char* line : { "[Parsed_loudnorm_0 @ 0x5] ", "Input Integrated:    -27.2 LUFS",
             "Input True Peak:      -6.5 dBTP", "Input LRA:            +9.7 LU", "Input Threshold:     -37.7 LUFS", "",
             "Output Integrated:   -16.0 LUFS", "Output True Peak:     -1.5 dBTP", "Target Offset:        +0.2 LU" })
        reader.readLine(QString::fromLatin1(line));
    EXPECT_TRUE(reader.complete());
    EXPECT_EQ(reader.measuredOptions(),
        QStringLiteral(":measured_I=-27.2:measured_LRA=+9.7:measured_TP=-6.5:measured_thresh=-37.7:offset=+0.2"));
}

TEST(FFmpegAnalysis, CropSuggestionIsTheLastOneWithoutMinusSigns)
{
    EXPECT_EQ(cropDetectArguments(QStringLiteral("/s.mp4"), CropDetect {}, QStringLiteral("25")),
        QStringLiteral(" -i /s.mp4 -an -vf scale=iw*sar:ih,cropdetect=36:2:0 -vframes 1500 -f null -"));
    EXPECT_TRUE(cropDetectArguments(QStringLiteral("/s"), CropDetect {}, QStringLiteral("29.97")).contains(" 1798 "));
    EXPECT_TRUE(cropDetectArguments(QStringLiteral("/s"), CropDetect {}, QStringLiteral("23.976")).contains(" 1439 "));

    EXPECT_EQ(cropSuggestion(u"[cropdetect @ 0x1] x1:0 w:160 h:80 x:0 y:20 pts:2 t:0.08 crop=160:80:0:20"),
        QStringLiteral("crop=160:80:0:20"));
    EXPECT_EQ(cropSuggestion(u"crop=1:1:1:1 CROP=-1920:800:0:-140 frame=   50"), QStringLiteral("CROP=1920:800:0:140"));
    EXPECT_EQ(cropSuggestion(u"frame=  50 fps=0.0 q=-0.0"), QString());
}

TEST(FFmpegAnalysis, CropFilterFitsTheNearestRatioAndTheModulus)
{
    const QString kSquare = QStringLiteral("scale=iw*sar:ih,");
    struct Case {
        const char* detection;
        Integer modulus;
        bool borders;
        const char* expected; // after the square-pixel scale
    };
    const Case cases[] = {
        { "crop=1920:800:0:140", 16, true,
            R"x(crop=1920:800:0:140,crop=min(iw\,ih*(2.4)):ow/(2.4),scale=1920:800,setsar=1:1)x" },
        // 2.35: the first 26 widths give no height that fits; the 27th does.
        { "crop=1920:816:0:132", 16, true,
            R"x(crop=1920:816:0:132,crop=min(iw\,ih*(2.35)):ow/(2.35),scale=1504:640,setsar=1:1)x" },
        { "crop=1920:1080:0:0", 16, false, R"x(crop=min(iw\,ih*(dar)):ow/(dar))x" },
        { "crop=320:160:0:40", 16, true,
            R"x(crop=320:160:0:40,crop=min(iw\,ih*(2)):ow/(2),scale=320:160,setsar=1:1)x" },
        { "crop=1000:562:4:20", 16, true,
            R"x(crop=1000:562:4:20,crop=min(iw\,ih*(1.777778)):ow/(1.777778),scale=768:432,setsar=1:1)x" },
        // 2.76 fits even multiples of 16 only from a width of 1104: the start
        // width keeps the height nearest below its ratio.
        { "crop=1000:362:0:10", 16, true,
            R"x(crop=1000:362:0:10,crop=min(iw\,ih*(2.76)):ow/(2.76),scale=992:352,setsar=1:1)x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detection);
        const CropFilter f = cropFilter(QString::fromLatin1(c.detection), c.modulus);
        EXPECT_EQ(f.bordersFound, c.borders);
        EXPECT_EQ(f.text, kSquare + QString::fromLatin1(c.expected));
    }
}

TEST(FFmpegAnalysis, PeakNormalisationReachesTheTarget)
{
    struct Case {
        const char* report;
        Integer target;
        const char* expected;
    };
    const Case cases[] = {
        { "[Parsed_volumedetect_0 @ 0x5] max_volume: -6.3 dB", 1, " -af volume=5.3dB" },
        { "max_volume: 0.0 dB", 0, "" },
        { "max_volume: 0.0 dB", 2, " -af volume=-2dB" },
        { "max_volume: -0.4 dB", 3, " -af volume=-2.6dB" },
        // Above full scale: down by the excess and the target.
        { "max_volume: 1.5 dB", 2, " -af volume=-3.5dB" },
        { "max_volume: 6.0 dB", 0, " -af volume=-6dB" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const std::optional<double> gain = maxVolumeGain(QString::fromLatin1(c.report));
        ASSERT_TRUE(gain);
        EXPECT_EQ(normalisationText(*gain, c.target), QString::fromLatin1(c.expected));
    }
    EXPECT_FALSE(maxVolumeGain(u"mean_volume: -9.0 dB"));

    struct Line {
        const char* line;
        const char* normalisation;
        const char* expected;
    };
    const Line lines[] = {
        { " -c:a aac ***detectedaudionormalisation*** -y out.mp4", " -af volume=5.3dB",
            " -c:a aac  -af volume=5.3dB -y out.mp4" },
        { " -af aresample=48000 -c:a aac ***detectedaudionormalisation*** -y out.mp4", " -af volume=5.3dB",
            " -af volume=5.3dB,aresample=48000 -c:a aac  -y out.mp4" },
        { " -c:a aac ***detectedaudionormalisation*** -y out.mp4", "", " -c:a aac  -y out.mp4" },
        { " -an -f null /dev/null", " -af volume=1dB", " -an -f null /dev/null" },
        { " ***detectedaudionormalisation*** ***detectedaudionormalisation***", "",
            "  ***detectedaudionormalisation***" },
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.line);
        EXPECT_EQ(withNormalisation(QString::fromLatin1(l.line), QString::fromLatin1(l.normalisation)),
            QString::fromLatin1(l.expected));
    }
}

TEST(FFmpegAnalysis, NumbersHaveSevenSignificantDigits)
{
    EXPECT_EQ(numberText(16), QStringLiteral("16"));
    EXPECT_EQ(numberText(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(numberText(16.0 / 9.0), QStringLiteral("1.777778"));
    EXPECT_EQ(numberText(3598.5 - 2.002), QStringLiteral("3596.498"));
    EXPECT_EQ(numberText(-23 - (-27.2)), QStringLiteral("4.2"));
    EXPECT_EQ(fractionText(98, 100), QStringLiteral("0.98"));
    EXPECT_EQ(fractionText(5, 100), QStringLiteral("0.05"));
}
