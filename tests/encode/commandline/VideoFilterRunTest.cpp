// The video filter chain through the real ffmpeg: every kind of the
// geometry, logo, fade, timestamp and stream-parameter builders, with its
// defaults and with other rows, on a one-second lavfi clip; and a rotated
// source encoded upright.

#include "encode/commandline/CompilerFixture.h"
#include "encode/runner/FFmpegAnalysis.h"
#include "model/FilterObject.h"
#include "core/TextRules.h"
#include "model/FilterTables.h"
#include "support/MediaClips.h"
#include "support/ScriptedDialogService.h"

#include <functional>

namespace {

using namespace EncodeFunctions;

class VideoFilterRealRun : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        // The flags as the probe finds them for this ffmpeg.
        Properties::setparamsChromaLocationSupport
            = TestSupport::runProgram(QStringLiteral("ffmpeg"),
                { QStringLiteral("-hide_banner"), QStringLiteral("-h"), QStringLiteral("filter=setparams") })
                  .contains(QStringLiteral("chroma_location"));
    }

    static batchObject& clipItem()
    {
        batchObject& item = addItem();
        item.VideoResolution = QStringLiteral("64x48");
        item.VideoFPS = QStringLiteral("25");
        item.PlayTime = QStringLiteral("00:00:01.00");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        return item;
    }

    // ffmpeg's exit code for the compiled section on a one-second clip; the
    // text run goes into `line`.
    static int runOnClip(qint64 itemIndex, QString& line)
    {
        QString section = compileVideoFilterOptions(itemIndex);
        // What the runner's detection pass would put in place of the crop.
        section = TextRules::replaceFirst(section, QString::fromLatin1(FilterTables::kDetectedCropPlaceholder),
            FFmpegAnalysis::cropFilter(QStringLiteral("crop=64:40:0:4"), 16).text);
        line = QStringLiteral("-hide_banner -loglevel error -f lavfi -i testsrc2=size=64x48:rate=25:duration=1")
            + section + addLaterText + QStringLiteral(" -f null -");
        const auto split = ShellWords::split(line);
        if (!split.ok())
            return -2;
        int code = -1;
        line += QLatin1Char('\n') + TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        return code;
    }

    // Encodes `source` with the video filter section (and what must follow
    // it) into `output` as MPEG-4; the line run, with ffmpeg's output when it
    // failed, goes into `line`.
    static int encode(const QString& source, const QString& section, const QString& output, QString& line)
    {
        line = QStringLiteral("-hide_banner -loglevel error -y -i ") + ShellWords::escape(source) + section
            + QStringLiteral(" -c:v mpeg4 -an ") + ShellWords::escape(output);
        const auto split = ShellWords::split(line);
        if (!split.ok())
            return -2;
        int code = -1;
        const QString out = TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        if (code != 0)
            line += QLatin1Char('\n') + out;
        return code;
    }

    static QString frameSize(const QString& file)
    {
        return TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                QStringLiteral("-show_entries"), QStringLiteral("stream=width,height"), QStringLiteral("-of"),
                QStringLiteral("csv=p=0:s=x"), file })
            .trimmed();
    }
};

TEST_F(VideoFilterRealRun, FfmpegAcceptsEveryKindWithItsDefaultsAndOtherRows)
{
    struct Case {
        const char* name;
        const char* type;
        std::function<void(FilterObject&)> set; // null: the filter as the menu makes it
    };
    const Case cases[] = {
        { "padding", "Padding", nullptr },
        { "padding 16:9 white", "Padding",
            [](FilterObject& f) {
                f.PadAutoto196 = true;
                f.PadBorderColor = Colour { 0xFFFFFF };
            } },
        { "padding 4:3 and custom rescaled", "Padding",
            [](FilterObject& f) {
                f.PadAutoto43 = true;
                f.PadCustom = true;
                f.PadLeft = 10;
                f.PadRight = 20;
                f.PadTop = 4;
                f.PadBottom = 6;
                f.PadBorderColor = Colour { 0x336699 };
                f.PadRescaleResolution = true;
            } },
        { "cropping", "Cropping", nullptr },
        { "cropping manual", "Cropping",
            [](FilterObject& f) {
                f.CropSquareType = 1;
                f.CropLeft = 8;
                f.CropRight = 8;
                f.CropTop = 4;
                f.CropBottom = 6;
                f.CropRescaleResolution = true;
            } },
        { "cropping 4:3", "Cropping", [](FilterObject& f) { f.CropMode = 2; } },
        { "cropping 16:9", "Cropping", [](FilterObject& f) { f.CropMode = 3; } },
        { "cropping automatic", "Cropping", [](FilterObject& f) { f.CropMode = 0; } },
        { "scale", "Scale", nullptr },
        { "scale with options", "Scale",
            [](FilterObject& f) {
                f.ScaleWidth = 32;
                f.ScaleHeight = -2;
                f.ScaleInterlacingMode = 2;
                f.ScaleInColorMatrix = 3;
                f.ScaleOutColorMatrix = 1;
                f.ScaleInRange = 2;
                f.ScaleOutRange = 1;
                f.ScaleforceOriginalAspectRatio = 1;
                f.ScaleDither = 2;
            } },
        { "rotate", "Rotate", nullptr },
        { "rotate everything", "Rotate",
            [](FilterObject& f) {
                f.RotateFlipHorizontal = f.RotateFlipVertical = true;
                f.RotateAngle = 45;
                f.RotateTurn = 4;
            } },
        { "rotate bilinear", "Rotate",
            [](FilterObject& f) {
                f.RotateAngle = 90;
                f.RotateBilinearInterpolation = true;
                f.RotateTurn = 3;
            } },
        { "delogo", "Delogo", nullptr },
        { "delogo at the corner, shown", "Delogo",
            [](FilterObject& f) {
                f.DelogoLeft = QStringLiteral("50");
                f.DelogoTop = QStringLiteral("30");
                f.DelogoWidth = QStringLiteral("14");
                f.DelogoHeight = QStringLiteral("18");
                f.DelogoShow = true;
            } },
        { "fade", "Video Fade-In/Out", nullptr },
        { "fades with alpha", "Video Fade-In/Out",
            [](FilterObject& f) {
                f.FadeIn = 0.25;
                f.FadeOut = 0.5;
                f.FadeAlpha = 50;
            } },
        { "fade longer than the clip", "Video Fade-In/Out", [](FilterObject& f) { f.FadeOut = 3; } },
        { "set pts", "Set Video PTS", nullptr },
        { "set pts slow", "Set Video PTS", [](FilterObject& f) { f.SetPTSValue = QStringLiteral("2.0*PTS  [Slow down x2]"); } },
        { "set pts with commas", "Set Video PTS",
            [](FilterObject& f) { f.SetPTSValue = QStringLiteral("if(eq(N,0),0,PTS-STARTPTS)"); } },
        { "set params", "Set Params", nullptr },
        { "set params chosen", "Set Params",
            [](FilterObject& f) {
                f.SetParamsFieldMode = 2;
                f.SetParamsRange = 2;
                f.SetParamsColorprimaries = 8;
                f.SetParamsColorTransfer = 13;
                f.SetParamsColorspace = 9;
                f.SetParamsChromeLocation = 2;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        batchObject& item = clipItem();
        item.EncodeVideoStreamsObjects[0]->resolutionX = QStringLiteral("48");
        item.EncodeVideoStreamsObjects[0]->resolutionY = QStringLiteral("36");
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QString::fromLatin1(c.type);
        filter->filterKind = QStringLiteral("Video");
        if (c.set)
            c.set(*filter);
        item.EncodeFilterObjects.push_back(filter);
        QString line;
        EXPECT_EQ(runOnClip(lastIndex(), line), 0) << line.toStdString();
    }
}

TEST_F(VideoFilterRealRun, LogoAreasAreRemovedWhereTheyWereDrawnBeforeTheFrameChanges)
{
    // The logo window draws the area on the source picture; a crop, scale
    // or turn earlier in the list must not move the picture under it. Each
    // area lies where the changed frame no longer reaches.
    const QString source = TestSupport::makeMedia(QStringLiteral("logo source.mp4"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"), QStringLiteral("-c:v"),
            QStringLiteral("mpeg4") });
    ASSERT_FALSE(source.isEmpty());
    struct Case {
        const char* name;
        std::function<void(FilterObject&)> before; // the filter in front of the logo area
        const char* beforeType;
        const char* size;
    };
    const Case cases[] = {
        { "manual crop", [](FilterObject& f) {
             f.CropMode = int(FilterTables::CropMode::Manual);
             f.CropLeft = 8;
             f.CropRight = 40;
             f.CropTop = 16;
             f.CropBottom = 48;
         },
            "Cropping", "272x176" },
        { "crop to 16:9", [](FilterObject& f) { f.CropMode = int(FilterTables::CropMode::To16By9); }, "Cropping",
            "320x180" },
        { "scale to half", [](FilterObject& f) {
             f.ScaleWidth = 160;
             f.ScaleHeight = 120;
         },
            "Scale", "160x120" },
        { "turned a quarter", [](FilterObject& f) { f.RotateTurn = 1; }, "Rotate", "240x320" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        batchObject& item = addItem(source);
        item.VideoResolution = QStringLiteral("320x240");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        item.EncodeVideoStreamsObjects[0]->codec = QStringLiteral("MPEG4");
        auto changer = std::make_shared<FilterObject>();
        changer->filterType = QString::fromLatin1(c.beforeType);
        changer->filterKind = QStringLiteral("Video");
        c.before(*changer);
        item.EncodeFilterObjects.push_back(changer);
        auto logo = std::make_shared<FilterObject>();
        logo->filterType = QStringLiteral("Delogo");
        logo->filterKind = QStringLiteral("Video");
        logo->DelogoLeft = QStringLiteral("262");
        logo->DelogoTop = QStringLiteral("196");
        logo->DelogoWidth = QStringLiteral("50");
        logo->DelogoHeight = QStringLiteral("36");
        item.EncodeFilterObjects.push_back(logo);

        const QString section = compileVideoFilterOptions(lastIndex());
        EXPECT_TRUE(section.startsWith(QStringLiteral(" -vf 'scale=iw*sar:ih,delogo=x=262:y=196:w=50:h=36,")))
            << section.toStdString();
        const QString output = TestSupport::scratchDir() + QStringLiteral("/logo-%1.mp4").arg(lastIndex());
        QString line;
        ASSERT_EQ(encode(source, section + addLaterText, output, line), 0) << line.toStdString();
        EXPECT_EQ(frameSize(output), QString::fromLatin1(c.size)) << line.toStdString();
    }
}

TEST_F(VideoFilterRealRun, RotatedSourcesAreEncodedUpright)
{
    const QString rotated = MediaClips::rotatedVideo();
    const QString plainSource = TestSupport::makeMedia(QStringLiteral("plain upright.mp4"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"), QStringLiteral("-c:v"),
            QStringLiteral("mpeg4") });
    ASSERT_FALSE(rotated.isEmpty());
    ASSERT_FALSE(plainSource.isEmpty());
    Properties::displayRotationSupport = false;

    struct Case {
        const char* name;
        QString source;
        Integer rotationRow; // the video settings' rotation popup
        bool withPadding;
        const char* size;
    };
    const Case cases[] = {
        // The source's own rotation: ffmpeg turns the frames while decoding,
        // also in front of the item's filters.
        { "rotated source", rotated, 0, false, "240x320" },
        { "rotated source with padding", rotated, 0, true, "250x330" },
        // A turn chosen in the video settings, for an encoded stream.
        { "chosen 90 degrees", plainSource, 2, false, "240x320" },
        { "chosen 180 degrees", plainSource, 3, true, "330x250" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        batchObject& item = addItem(c.source);
        item.VideoResolution = QStringLiteral("320x240");
        auto stream = std::make_shared<VideoObject>();
        stream->codec = QStringLiteral("MPEG4");
        stream->VideoRotation = c.rotationRow;
        item.EncodeVideoStreamsObjects.push_back(stream);
        if (c.withPadding) {
            auto pad = std::make_shared<FilterObject>();
            pad->filterType = QStringLiteral("Padding");
            pad->PadCustom = true;
            pad->PadLeft = pad->PadRight = pad->PadTop = pad->PadBottom = 5;
            item.EncodeFilterObjects.push_back(pad);
        }
        const QString output = TestSupport::scratchDir() + QStringLiteral("/upright-%1.mp4").arg(lastIndex());
        QString line;
        ASSERT_EQ(encode(c.source, compileVideoFilterOptions(lastIndex()), output, line), 0) << line.toStdString();
        EXPECT_EQ(frameSize(output), QString::fromLatin1(c.size)) << line.toStdString();
    }

    // A copied stream keeps the rotation as metadata and gets no filter.
    Properties::batchList.clear();
    batchObject& copied = addItem(plainSource);
    auto stream = std::make_shared<VideoObject>();
    stream->codec = QStringLiteral("Passthru");
    stream->VideoRotation = 2;
    copied.EncodeVideoStreamsObjects.push_back(stream);
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()), QString());
}

} // namespace
