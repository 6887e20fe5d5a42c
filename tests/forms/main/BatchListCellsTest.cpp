// What a batch list row shows and where a press on it lands: captions,
// percent and bar, the target summaries, the action strip, the double press.

#include "forms/main/BatchListCells.h"
#include "model/AudioObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <limits>

using namespace BatchListCells;

TEST(BatchListCells, CaptionsFollowTheStatusAndTheLastRun)
{
    struct Case {
        Integer status;
        bool converted, preview;
        const char* text;
        int thinX, thickX; // in rows 734 and 504 wide
    };
    const Case cases[] = {
        { 0, true, false, "Again", 666, 435 },
        { 0, false, false, "Start", 668, 435 },
        { 1, false, false, "Queued", 659, 426 },
        { 2, false, false, "Cancel", 661, 430 },
        { 3, false, false, "Cancel", 661, 430 },
        { 1, false, true, "Start", 668, 435 }, // the thick row while the preview window is open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Caption shown = caption(c.status, c.converted, c.preview);
        EXPECT_EQ(captionText(shown), QLatin1String(c.text));
        EXPECT_EQ(thickCaptionX(shown, 504), c.thickX);
        if (!c.preview)
            EXPECT_EQ(thinCaptionX(shown, 734), c.thinX);
    }
}

TEST(BatchListCells, PercentAndBar)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double progress;
        const char* thin;
        const char* thick;
        int bar;
    };
    const Case cases[] = { { 45.4, "45", "45", 154 }, { 0.2, "0", "0", 0 }, { 99.6, "100", "100", 338 },
        { inf, "inf", "??", 336 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thin);
        EXPECT_EQ(thinPercentText(c.progress), QLatin1String(c.thin));
        EXPECT_EQ(thickPercentText(c.progress), QLatin1String(c.thick));
        EXPECT_EQ(progressBarWidth(c.progress), c.bar);
    }
}

TEST(BatchListCells, TargetSummariesOfTheFirstStreams)
{
    struct VideoCase {
        const char* codec;
        const char* resolution;
        const char* fps;
        Integer mode;
        Integer quality, crf, crfx265;
        const char* bitrate;
        const char* summary;
    };
    const VideoCase videoCases[] = {
        { "PassThru", "1280x720", "25", 0, 0, 0, 0, "5000", "PassThru" },
        { "H264", "1280x720", "25fps PAL", 0, 0, 0, 0, "5000", "H264 1280x720 25fps PAL 5000Kb/s" },
        { "H265", "Original", "Original", 2, 0, 0, 2850, "", "H265 1920x1080 25 CRF 28.5" },
        { "H265", "Original", "Original", 2, 0, 0, 2825, "", "H265 1920x1080 25 CRF 28.25" },
        { "H264", "Ignore", "Original", 2, 0, 23, 0, "", "H264 1920x1080 25 CRF 23" },
        { "XVID", "640x480", "25fps PAL", 1, 3, 0, 0, "", "XVID 640x480 25fps PAL Q 3" },
        { "PRORES", "Original", "Original", 0, 0, 0, 0, "", "PRORES 1920x1080 25" },
        { "MPEG4", "Original", "Original", 0, 0, 0, 0, "", "MPEG4 1920x1080 25 Kb/s" },
    };
    for (const VideoCase& c : videoCases) {
        SCOPED_TRACE(c.summary);
        batchObject item;
        item.VideoResolution = QStringLiteral("1920x1080");
        item.VideoFPS = QStringLiteral("25");
        auto video = std::make_shared<VideoObject>();
        video->codec = QLatin1String(c.codec);
        video->resolution = QLatin1String(c.resolution);
        const QStringList size = QString::fromLatin1(c.resolution).split(QLatin1Char('x'));
        video->resolutionX = size.value(0);
        video->resolutionY = size.value(1);
        video->fps = QLatin1String(c.fps);
        video->videomode = c.mode;
        video->videoquality = c.quality;
        video->CRF = c.crf;
        video->CRFx265 = c.crfx265;
        video->bitrateManual = QLatin1String(c.bitrate);
        item.EncodeVideoStreamsObjects.push_back(video);
        EXPECT_EQ(BuildVideoDisplayString(item), QLatin1String(c.summary));
    }

    struct AudioCase {
        const char* codec;
        const char* channels;
        const char* rate;
        const char* bitrate;
        const char* summary;
    };
    const AudioCase audioCases[] = {
        { "PassThru", "Stereo", "48000Hz", "128kbit/s", "PassThru" },
        { "AAC", "Stereo", "48000Hz", "128kbit/s", "AAC Stereo 48000Hz 128kbit/s" },
        { "AC3", "Original", "Original", "Original", "AC3 5.1 48000Hz 384kb/s" },
    };
    for (const AudioCase& c : audioCases) {
        SCOPED_TRACE(c.summary);
        batchObject item;
        item.AudioChannels = QStringLiteral("5.1");
        item.AudioSampleRate = QStringLiteral("48000 Hz");
        item.AudioBitrate = QStringLiteral("384 kb/s");
        auto audio = std::make_shared<AudioObject>();
        audio->codec = QLatin1String(c.codec);
        audio->channels = QLatin1String(c.channels);
        audio->sampelrate = QLatin1String(c.rate);
        audio->bitrate = QLatin1String(c.bitrate);
        item.EncodeAudioStreamsObjects.push_back(audio);
        // A second stream plays no part.
        item.EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        EXPECT_EQ(BuildAudioDisplayString(item), QLatin1String(c.summary));
    }
    batchObject item;
    item.AudioBitrate = QStringLiteral("128 kb/s (default)");
    auto audio = std::make_shared<AudioObject>();
    audio->codec = QStringLiteral("AAC");
    audio->channels = QStringLiteral("Stereo");
    audio->sampelrate = QStringLiteral("44100Hz");
    audio->bitrate = QStringLiteral("Original");
    item.EncodeAudioStreamsObjects.push_back(audio);
    EXPECT_EQ(BuildAudioDisplayString(item), "AAC Stereo 44100Hz 128kb/s ");
}

TEST(BatchListCells, ActionStripClicksAndLabelsHaveTheirOwnRanges)
{
    struct Case {
        int x;
        std::optional<StripTool> tool;
        const char* label; // with an output file; nullptr: none
    };
    const Case cases[] = {
        { 1, std::nullopt, "Analyse File" },
        { 9, StripTool::Analyse, "Analyse File" },
        { 38, StripTool::Analyse, nullptr },
        { 47, std::nullopt, "Show Source Detailed Information" },
        { 90, StripTool::SourceInFinder, nullptr },
        { 123, std::nullopt, "Show Source file in Folder" },
        { 250, StripTool::TargetInFinder, "Show Target file in Folder" },
        { 160, StripTool::QualityMetrics, "Video Quality Metrics" },
        { 300, StripTool::Preview, "Preview" },
        { 394, std::nullopt, nullptr },
        { 395, StripTool::StartCancel, nullptr },
        { 460, StripTool::StartCancel, nullptr },
        { 461, std::nullopt, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(stripToolAt(c.x), c.tool);
        const std::optional<QString> label = stripLabelAt(c.x, true);
        EXPECT_EQ(label.has_value(), c.label != nullptr);
        if (c.label && label)
            EXPECT_EQ(*label, QLatin1String(c.label));
    }
    // The target tools show no label without an output file.
    EXPECT_FALSE(stripLabelAt(200, false));
    EXPECT_TRUE(stripMoveCancelsLabel(350, false));
    EXPECT_FALSE(stripMoveCancelsLabel(20, false));
}

TEST(BatchListCells, ADoublePressIsMeasuredFromTheLastSinglePress)
{
    DoublePress press;
    const qint64 t = 10000;
    EXPECT_FALSE(press.WasDoubleClick(t));
    EXPECT_TRUE(press.WasDoubleClick(t + 20));
    EXPECT_FALSE(press.WasDoubleClick(t + 40)); // measured from t, not t + 20
    EXPECT_TRUE(press.WasDoubleClick(t + 40 + 30));
    EXPECT_FALSE(press.WasDoubleClick(t + 40 + 31));
}

TEST(BatchListCells, AnIdleRowShowsTheLastRunsOutcome)
{
    struct Case {
        const char* name;
        Integer status;
        bool converting;
        QString statusText;
        Outcome outcome;
    };
    const Case cases[] = {
        { "ready", batchObject::kStatusIdle, false, outcomeStatusText(Outcome::Ready), Outcome::Ready },
        { "cancelled", batchObject::kStatusIdle, false, outcomeStatusText(Outcome::Cancelled), Outcome::Cancelled },
        { "error", batchObject::kStatusIdle, false, outcomeStatusText(Outcome::Error, "Unknown encoder 'x'"),
            Outcome::Error },
        { "error without a line", batchObject::kStatusIdle, false, "Error", Outcome::Error },
        { "never started", batchObject::kStatusIdle, false, QString(), Outcome::None },
        { "a preview's text", batchObject::kStatusIdle, false, "Previewing", Outcome::None },
        { "queued again", batchObject::kStatusQueued, false, "Ready", Outcome::None },
        { "encoding", batchObject::kStatusEncoding, true, "Ready", Outcome::None },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeOf(c.status, c.converting, c.statusText), c.outcome);
    }
    EXPECT_EQ(outcomeStatusText(Outcome::Ready), "Ready");
    EXPECT_EQ(outcomeStatusText(Outcome::Cancelled), "Encoding cancelled by user.");
    EXPECT_EQ(outcomeStatusText(Outcome::Error, "Unknown encoder 'x'"), "Error: Unknown encoder 'x'");

    // The error's line, without the progress line before it on the same line.
    const QString output = QStringLiteral("ffmpeg version 5.1\nframe=  1 fps=0.0\rUnknown encoder 'x'\nConversion failed!\n");
    const qsizetype at = output.indexOf(QLatin1String("frame="));
    EXPECT_EQ(errorLineOf(output, at), "Unknown encoder 'x'");
    EXPECT_EQ(errorLineOf(output, -1), "Conversion failed!");
    EXPECT_EQ(errorLineOf(QString(), -1), QString());
}
