// The timecode, draw text and overlay builders: their exact text with the
// installed fonts, the messages of an ffmpeg without drawtext, and the real
// ffmpeg drawing a hostile text and laying two logos over a clip.

#include "encode/commandline/CompilerFixture.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"
#include "model/FilterObject.h"
#include "platform/Fonts.h"
#include "support/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace {

using namespace EncodeFunctions;

class VideoFilterTextAndOverlay : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        Properties::drawtextsupport = true;
    }

    static FilterObject& addFilter(batchObject& item, const QString& type)
    {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterKind = QStringLiteral("Video");
        item.EncodeFilterObjects.push_back(filter);
        return *filter;
    }

    // "fontfile=<file>:" for a font name, as the builders write it.
    static QString fontOption(const char* name)
    {
        const QString file = Fonts::fontFileFor(QString::fromLatin1(name));
        return file.isEmpty() ? QString() : "fontfile=" + FilterEscape::filePath(file) + ":";
    }

    static QString chainOf(batchObject&)
    {
        compileVideoFilterOptions(lastIndex());
        return videoFilterChain;
    }

    ScriptedDialogService dialogs;
};

TEST_F(VideoFilterTextAndOverlay, RenderTimecodeStampAndCountingTimecode)
{
    batchObject& item = addItem();
    item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item.EncodeVideoStreamsObjects[0]->fps = "25fps PAL";
    FilterObject& f = addFilter(item, "Render Timecode");
    f.RenderTimecodeFrameNumber = true;
    f.RenderTimecodeReal = true;
    f.RenderTimecodeFontSize = "24";
    f.RenderTimecodeFontColor = Colour { 0xFFFFFF };
    f.RenderTimecodeOpacity = 100;
    const QString head = "drawtext=fontsize=24:" + fontOption("Arial Unicode");
    const QString stamp
        = head + " text=frame %{n} %{pts\\\\:hms}: r=25 :x=20: y=20:fontcolor=0xFFFFFF: box=1: boxcolor=0x00000000@1";
    EXPECT_EQ(chainOf(item), stamp);

    f.RenderTimecodeCustom = true;
    f.RenderTimecodeType = 4;
    f.RenderTimeCodeStart = "09:57:00;00";
    EXPECT_EQ(chainOf(item),
        stamp + "," + head
            + " timecode=09\\\\:57\\\\:00\\;00: r=29.97: x=20: y=44:fontcolor=0xFFFFFF: box=1: boxcolor=0x00000000@1");

    // Placements with and without a stamp, the rates, the MXF timecode and
    // the opacity.
    struct Case {
        bool stamp;
        Integer row, rate, opacity;
        const char* fontSize;
        const char* source;
        const char* expected; // after the head
    };
    const Case cases[] = {
        { true, 4, 0, 50, "24", "clip.MXF",
            " text=frame %{n} %{metadata\\\\:timecode\\\\:hms}: r=25 :x=20: y=main_h-34:fontcolor=0xFFFFFF: box=1: "
            "boxcolor=0x00000000@0.5" },
        { false, 4, 0, 7, "12.5", "clip.mov",
            " timecode=09\\\\:57\\\\:00\\;00: r=25: x=20: y=main_h-22.5:fontcolor=0xFFFFFF: box=1: "
            "boxcolor=0x00000000@0.07" },
        { false, 3, 1, 0, "24", "clip.mov",
            " timecode=09\\\\:57\\\\:00\\;00: r=30: "
            "x=(main_w/2)-(text_w/2):y=(main_h/2)-(text_h/2):fontcolor=0xFFFFFF: "
            "box=1: boxcolor=0x00000000@0" },
        { false, 5, 2, 100, "24", "clip.mov",
            " timecode=09\\\\:57\\\\:00\\;00: r=23.976: x=(main_w/2)-(tw/2): y=main_h-34:fontcolor=0xFFFFFF: box=1: "
            "boxcolor=0x00000000@1" },
        { false, 2, 3, 100, "24", "clip.mov",
            " timecode=09\\\\:57\\\\:00\\;00: r=24: x=main_w-20-text_w: y=20:fontcolor=0xFFFFFF: box=1: "
            "boxcolor=0x00000000@1" },
        { false, 1, 5, 100, "24", "clip.mov",
            " timecode=09\\\\:57\\\\:00\\;00: r=29.97: x=(main_w/2)-(text_w/2): y=20:fontcolor=0xFFFFFF: box=1: "
            "boxcolor=0x00000000@1" },
        { false, 6, 0, 100, "24", "clip.mov",
            " timecode=09\\\\:57\\\\:00\\;00: r=25: x=main_w-20-text_w: y=main_h-34:fontcolor=0xFFFFFF: box=1: "
            "boxcolor=0x00000000@1" },
        // A rate row the window does not offer writes no counting timecode.
        { false, 0, 6, 100, "24", "clip.mov", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "no rate");
        item.sourcePath = FileRef(QStringLiteral("/media/") + c.source);
        f.RenderTimecodeReal = c.stamp;
        f.RenderTimecodeFrameNumber = c.stamp;
        f.RenderTimecodeCustom = !c.stamp;
        f.RenderTimecodePos = c.row;
        f.RenderTimecodeType = c.rate;
        f.RenderTimecodeOpacity = c.opacity;
        f.RenderTimecodeFontSize = c.fontSize;
        const QString h = "drawtext=fontsize=" + QString::fromLatin1(c.fontSize) + ":" + fontOption("Arial Unicode");
        EXPECT_EQ(chainOf(item), c.expected ? h + c.expected : QString());
    }

    // The second placement beside a stamp, at the bottom; the stamp's parts.
    f.RenderTimecodeFontSize = "24";
    f.RenderTimecodeCustom = true;
    f.RenderTimecodeType = 0;
    f.RenderTimecodePos = 4;
    f.RenderTimecodeFrameNumber = false;
    f.RenderTimecodeReal = false;
    f.RenderTimecodeFrameType = true;
    f.RenderTimecodeOpacity = 100;
    f.RenderTimecodeFontColor = Colour { 0x0A00FF };
    item.EncodeVideoStreamsObjects[0]->fps = "Original";
    item.VideoFPS = "29.97fps NTSC";
    EXPECT_EQ(chainOf(item),
        head + " text=%{pict_type}: r=29.97 :x=20: y=main_h-34:fontcolor=0x0A00FF: box=1: boxcolor=0x00000000@1," + head
            + " timecode=09\\\\:57\\\\:00\\;00: r=25: x=20: y=main_h-10-48:fontcolor=0x0A00FF: box=1: "
              "boxcolor=0x00000000@1");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(VideoFilterTextAndOverlay, DrawTextPieces)
{
    batchObject& item = addItem();
    item.outputFile = FileRef("/out/Summer: 100%.mp4");
    FilterObject& f = addFilter(item, "Draw Text");
    f.DrawTextFont = "Courier New";
    f.DrawTextSize = "24";
    f.DrawTextColor = Colour { 0xFFFFFF };
    f.DrawTextAlpha = 100;
    f.DrawTextText = "Hello";
    f.DrawTextPosXSet = 2;
    f.DrawTextPosYSet = 3;
    f.DrawTextShadowX = 2;
    f.DrawTextShadowY = 2;
    f.DrawTextShadowColor = Colour { 0x000000 };
    const QString courier = "drawtext=" + fontOption("Courier New");
    EXPECT_EQ(chainOf(item),
        courier
            + "fontsize=24:fontcolor=0xFFFFFF@1:text=Hello:x=main_w/2-tw/2:y=main_h-30:shadowx=2:shadowy=2:"
              "shadowcolor=000000@1");

    using Prepare = std::function<void(FilterObject&)>;
    struct Case {
        const char* name;
        Prepare setup;
        const char* tail; // after "fontsize=24:fontcolor=0xFFFFFF@1"
    };
    const Case cases[] = {
        { "a hostile text is drawn as typed", [](FilterObject& f) { f.DrawTextText = "Don't stop: 100% \\ $x"; },
            ":text=Don\\\\\\'t stop\\\\: 100\\\\\\\\% \\\\\\\\\\\\\\\\ "
            "$x:x=main_w/2-tw/2:y=main_h-30:shadowx=2:shadowy=2:"
            "shadowcolor=000000@1" },
        { "the output file's name", [](FilterObject& f) { f.DrawTextsetText = 1; },
            ":text=Summer\\\\: 100\\\\\\\\%.mp4:x=main_w/2-tw/2:y=main_h-30:shadowx=2:shadowy=2:shadowcolor=000000@1" },
        { "frame number", [](FilterObject& f) { f.DrawTextsetText = 3; },
            ":text=%{n}:x=main_w/2-tw/2:y=main_h-30:shadowx=2:shadowy=2:shadowcolor=000000@1" },
        { "seconds", [](FilterObject& f) { f.DrawTextsetText = 4; },
            ":text=%{pts}:x=main_w/2-tw/2:y=main_h-30:shadowx=2:shadowy=2:shadowcolor=000000@1" },
        { "hours, minutes, seconds", [](FilterObject& f) { f.DrawTextsetText = 5; },
            ":text=%{pts\\\\:hms}:x=main_w/2-tw/2:y=main_h-30:shadowx=2:shadowy=2:shadowcolor=000000@1" },
        { "custom and edge positions",
            [](FilterObject& f) {
                f.DrawTextPosXSet = 0;
                f.DrawTextPosX = "min(10,w)";
                f.DrawTextPosYSet = 1;
            },
            ":text=Hello:x=min(10\\,w):y=20:shadowx=2:shadowy=2:shadowcolor=000000@1" },
        { "left and centre; unknown rows write nothing",
            [](FilterObject& f) {
                f.DrawTextPosXSet = 1;
                f.DrawTextPosYSet = 2;
            },
            ":text=Hello:x=20:y=(main_h-text_h)/2:shadowx=2:shadowy=2:shadowcolor=000000@1" },
        { "right, and no vertical row",
            [](FilterObject& f) {
                f.DrawTextPosXSet = 3;
                f.DrawTextPosYSet = 4;
            },
            ":text=Hello:x=main_w-30:shadowx=2:shadowy=2:shadowcolor=000000@1" },
        { "scrolling right to left, box and cycle",
            [](FilterObject& f) {
                f.DrawTextScrolling = true;
                f.DrawTextScrollSpeed = 50;
                f.DrawTextBox = true;
                f.DrawTextBoxColor = Colour { 0x0A00FF };
                f.DrawTextBoxBorderW = 5;
                f.DrawTextTimed = true;
                f.DrawTextDelay = "5";
                f.DrawTextShowTime = "3";
            },
            ":text=Hello:x=w-t*w/5:shadowx=2:shadowy=2:shadowcolor=000000@1:box=1:boxcolor=0A00FF@1:borderw=5:"
            "enable=lt(mod(t\\,5)\\,3)" },
        { "scrolling bottom to top",
            [](FilterObject& f) {
                f.DrawTextScrolling = true;
                f.DrawTextScrollingDirection = 1;
                f.DrawTextScrollSpeed = 50;
            },
            ":text=Hello:y=h-16.6666666666667*t:shadowx=2:shadowy=2:shadowcolor=000000@1" },
        { "timed without a cycle: shown throughout",
            [](FilterObject& f) {
                f.DrawTextTimed = true;
                f.DrawTextDelay = "";
                f.DrawTextShowTime = "3";
            },
            ":text=Hello:x=main_w/2-tw/2:y=main_h-30:shadowx=2:shadowy=2:shadowcolor=000000@1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterObject saved = f;
        c.setup(f);
        EXPECT_EQ(chainOf(item), courier + "fontsize=24:fontcolor=0xFFFFFF@1" + c.tail);
        f = saved;
    }
    // drawtext refuses to start without a text: the row of no text writes
    // no filter at all.
    const FilterObject saved = f;
    f.DrawTextsetText = 6;
    EXPECT_EQ(chainOf(item), QString());
    // Without a size drawtext keeps its own.
    f.DrawTextsetText = 0;
    f.DrawTextSize = "";
    EXPECT_TRUE(chainOf(item).startsWith(courier + "fontcolor=0xFFFFFF@1:text=Hello:")) << chainOf(item).toStdString();
    f = saved;

    // Font names by letter case; an unknown one draws with the first font.
    f.DrawTextFont = "verdana";
    EXPECT_TRUE(chainOf(item).startsWith("drawtext=" + fontOption("Verdana") + "fontsize=24:"));
    f.DrawTextFont = "Helvetica";
    EXPECT_TRUE(chainOf(item).startsWith("drawtext=" + fontOption("Arial Unicode") + "fontsize=24:"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(VideoFilterTextAndOverlay, WithoutDrawtextBothAreLeftOutWithAMessage)
{
    Properties::drawtextsupport = false;
    batchObject& item = addItem();
    addFilter(item, "Fieldorder");
    addFilter(item, "Render Timecode").RenderTimecodeCustom = true;
    addFilter(item, "Draw Text");
    addFilter(item, "Fieldorder").FieldOrder = 1;
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()), " -vf 'fieldorder=tff,fieldorder=bff'");
    EXPECT_EQ(dialogs.messages(),
        QStringList({ "The selected FFmpeg version does not support the DrawText video filter.\n\nRender Timecode is "
                      "now disabled.",
            "The selected FFmpeg version does not support the DrawText video filter.\n\nDraw Text is now disabled." }));
}

TEST_F(VideoFilterTextAndOverlay, OverlayGraphGoesInFrontOfTheChain)
{
    batchObject& item = addItem();
    addFilter(item, "Fieldorder");
    addFilter(item, "Overlay"); // no file: nothing, and the labels skip its index
    FilterObject& logo = addFilter(item, "Overlay");
    logo.WatermarkFile = FileRef("/Users/a/logo.png");
    logo.WatermarkPosition = 4;
    logo.WatermarkXOffset = "10";
    logo.WatermarkYOffset = "20";
    logo.WatermarkRescale = true;
    logo.WatermarkKeepAspectRatio = true;
    logo.WatermarkScaleX = "200";
    logo.watermarkTransparency = 25;
    const QString first = "scale=iw*sar:ih[i2];movie=/Users/a/logo.png[wm];[wm]scale=200:-1[wm];[wm]lut=a=val*0.75[wm];"
                          "[i2][wm]overlay=x=main_w-overlay_w-10:y=main_h-overlay_h-20";
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()), " -vf '" + first + ",fieldorder=tff'");

    addFilter(item, "Yadif");
    addFilter(item, "Overlay").WatermarkPosition = 5;
    FilterObject& clip = addFilter(item, "Overlay");
    clip.WatermarkFile = FileRef("/Users/a/it's [clip].mov");
    clip.WatermarkXOffset = "10";
    clip.WatermarkYOffset = "10";
    clip.WatermarkLoop = true;
    const QString second = "[o5];[o5]scale=iw*sar:ih[i5];movie=/Users/a/it\\\\\\'s \\[clip\\].mov:loop=0,setpts=N/"
                           "FRAME_RATE/TB[wm];[i5][wm]overlay=shortest=1:x=10:y=10";
    compileVideoFilterOptions(lastIndex());
    EXPECT_EQ(videoFilterChain, first + second + ",fieldorder=tff,yadif=mode=0:parity=-1:deint=0");

    // Every position, scaling without keep-aspect, full transparency.
    struct Case {
        Integer position;
        const char* anchor;
    };
    const Case cases[] = {
        { 0, "x=1:y=2" },
        { 1, "x=main_w-overlay_w-1:y=2" },
        { 2, "x=main_w/2-overlay_w/2-1:y=main_h/2-overlay_h/2-2" },
        { 3, "x=1:y=main_h-overlay_h-2" },
        { 4, "x=main_w-overlay_w-1:y=main_h-overlay_h-2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Properties::batchList.clear();
        batchObject& one = addItem();
        FilterObject& f = addFilter(one, "Overlay");
        f.WatermarkFile = FileRef("/l.png");
        f.WatermarkPosition = c.position;
        f.WatermarkXOffset = "1";
        f.WatermarkYOffset = "2";
        f.WatermarkRescale = true;
        f.WatermarkScaleX = "64";
        f.WatermarkScaleY = "48";
        f.watermarkTransparency = 100;
        compileVideoFilterOptions(lastIndex());
        EXPECT_EQ(videoFilterChain,
            "scale=iw*sar:ih[i0];movie=/l.png[wm];[wm]scale=64:48[wm];[wm]lut=a=val*0[wm];[i0][wm]overlay="
                + QString::fromLatin1(c.anchor));
    }
}

// Real ffmpeg: the builders' defaults and a non-default row on a short clip,
// a hostile text drawn, and two logos laid over the picture.
TEST_F(VideoFilterTextAndOverlay, FfmpegRunsTheChains)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is needed";
    const QString clip = TestSupport::makeMedia(QStringLiteral("video-builders.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=1", "-c:v", "mpeg4", "-q:v", "2" });
    ASSERT_FALSE(clip.isEmpty());
    const QString logo = folder + QStringLiteral("/it's: a [logo].png");
    int rc = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-hide_banner", "-y", "-f", "lavfi", "-i", "color=red:s=32x32", "-frames:v", "1", logo }, &rc);
    ASSERT_EQ(rc, 0);

    // The first frame as a PNG's digest, after the item's filters.
    auto frameDigest = [&](const QString& option) {
        const QString out = folder + QStringLiteral("/frame.png");
        QFile::remove(out);
        const auto split = ShellWords::split(QStringLiteral(" -i ") + ShellWords::escape(clip) + option);
        EXPECT_TRUE(split.ok()) << split.error.toStdString();
        int code = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            QStringList { "-hide_banner", "-nostdin", "-v", "error", "-y" } + split.words
                + QStringList { "-frames:v", "1", out },
            &code);
        EXPECT_EQ(code, 0) << option.toStdString() << "\n" << said.toStdString();
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5)
                                              : QByteArray();
    };
    const QByteArray plain = frameDigest(QString());

    using Prepare = std::function<void(batchObject&)>;
    struct Case {
        const char* name;
        Prepare setup;
    };
    const Case cases[] = {
        { "hostile text",
            [](batchObject& item) {
                FilterObject& f = addFilter(item, "Draw Text");
                f.DrawTextSize = "20";
                f.DrawTextColor = Colour { 0xFFFFFF };
                f.DrawTextAlpha = 100;
                f.DrawTextText = "Don't stop: 100% \\ $(x) [a], b; c";
                f.DrawTextPosXSet = 1;
                f.DrawTextPosYSet = 1;
                f.DrawTextBox = true;
                f.DrawTextTimed = true;
                f.DrawTextDelay = "5";
                f.DrawTextShowTime = "3";
            } },
        { "timecode stamp and counter",
            [](batchObject& item) {
                FilterObject& f = addFilter(item, "Render Timecode");
                f.RenderTimecodeFrameNumber = true;
                f.RenderTimecodeFrameType = true;
                f.RenderTimecodeReal = true;
                f.RenderTimecodeCustom = true;
                f.RenderTimecodeType = 1;
                f.RenderTimeCodeStart = "09:57:00;00";
                f.RenderTimecodeFontSize = "12";
                f.RenderTimecodeFontColor = Colour { 0xFFFFFF };
                f.RenderTimecodeOpacity = 50;
                item.VideoFPS = "10 fps";
            } },
        { "two logos",
            [&](batchObject& item) {
                for (const Integer position : { 0, 4 }) {
                    FilterObject& f = addFilter(item, "Overlay");
                    f.WatermarkFile = FileRef(logo);
                    f.WatermarkPosition = position;
                    f.WatermarkXOffset = "10";
                    f.WatermarkYOffset = "10";
                    f.WatermarkRescale = true;
                    f.WatermarkScaleX = "16";
                    f.WatermarkKeepAspectRatio = true;
                    f.watermarkTransparency = 30;
                }
                addFilter(item, "Yadif");
            } },
        { "field and colour filters",
            [](batchObject& item) {
                addFilter(item, "Telecine2").Telecine2Pattern = "2332 (preferred)";
                addFilter(item, "(De)interleave Fields").ILluma_mode = 1;
                addFilter(item, "Temporal Field Interlacing").TInterlacedMode = 4;
                addFilter(item, "Kernel Deinterlacing").Kerndeintthres = 10;
                addFilter(item, "W3F Deinterlacing Filter").w3fdifFilter = 1;
                addFilter(item, "Color Balance").ColorBalanceRS = 30;
                addFilter(item, "Convert Color Matrix").ColorMatrixDestination = 1;
                addFilter(item, "Color Curves").CurvesPreset = 10;
                FilterObject& h = addFilter(item, "Color Histogram EQ");
                h.HisteqStrength = 20;
                h.HisteqIntensity = 21;
                addFilter(item, "Vignette").VignetteAngle = 36;
                addFilter(item, "Dejudder");
            } },
        { "denoise and edges",
            [](batchObject& item) {
                addFilter(item, "Denoise Frames (2D DCT)").dctdnoizSigma = 4;
                FilterObject& b = addFilter(item, "Boxblur");
                b.BoxBlurLumaRadius = 2;
                b.BoxBlurLumaPower = 1;
                FilterObject& u = addFilter(item, "(Un)Sharpen");
                u.Unsharpenlumamsizex = u.Unsharpenlumamsizey = 5;
                u.UnsharpenLumaAmount = 60;
                u.UnsharpenChromaAmount = 15;
                addFilter(item, "3D Denoise").hqdn3dLumaSpatial = 4;
                addFilter(item, "Overcompl.Wavelet Denoiser").OwDenoiseDepth = 8;
                FilterObject& e = addFilter(item, "Enhanced LBG");
                e.elbgLength = 16;
                e.elbgSteps = 1;
                e.elbgSeed = -1;
                FilterObject& d = addFilter(item, "Edge Detect");
                d.EdgeDetectLow = 10;
                d.EdgeDetectHigh = 30;
            } },
        { "stereo conversion",
            [](batchObject& item) { addFilter(item, "Convert Stereo 3D").Stereo3dOutputFormat = 17; } },
        { "background blur",
            [](batchObject& item) { addFilter(item, "Background Blur").BlurBackgroundBlurStrength = 20; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        batchObject& item = addItem(clip);
        item.outputFile = FileRef(folder + QStringLiteral("/out.mp4"));
        c.setup(item);
        const QString option = compileVideoFilterOptions(lastIndex());
        ASSERT_FALSE(option.isEmpty());
        EXPECT_NE(frameDigest(option), plain) << option.toStdString();
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The centre rows put the middle of the drawn text at the middle of the
// frame, as the real ffmpeg draws it on a black frame.
TEST_F(VideoFilterTextAndOverlay, CentredTextSitsInTheMiddleOfTheFrame)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is needed";
    const QString clip = TestSupport::makeMedia(QStringLiteral("black-frame.mp4"),
        { "-f", "lavfi", "-i", "color=black:size=320x240:rate=10:duration=1", "-c:v", "mpeg4", "-q:v", "2" });
    ASSERT_FALSE(clip.isEmpty());
    batchObject& item = addItem(clip);
    FilterObject& f = addFilter(item, "Draw Text");
    f.DrawTextSize = "60";
    f.DrawTextColor = Colour { 0xFFFFFF };
    f.DrawTextAlpha = 100;
    f.DrawTextText = "HEHE";
    f.DrawTextPosXSet = 2;
    f.DrawTextPosYSet = 2;
    f.DrawTextShadowX = 0;
    f.DrawTextShadowY = 0;
    const QString option = compileVideoFilterOptions(lastIndex());
    const QString out = folder + QStringLiteral("/centre.gray");
    const auto split = ShellWords::split(QStringLiteral(" -i ") + ShellWords::escape(clip) + option);
    ASSERT_TRUE(split.ok()) << split.error.toStdString();
    int code = -1;
    const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"),
        QStringList { "-hide_banner", "-nostdin", "-v", "error", "-y" } + split.words
            + QStringList { "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "gray", out },
        &code);
    ASSERT_EQ(code, 0) << option.toStdString() << "\n" << said.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray frame = file.readAll();
    ASSERT_EQ(frame.size(), 320 * 240);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (uchar(frame[y * 320 + x]) > 128) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    ASSERT_GE(top, 0) << "no text was drawn: " << option.toStdString();
    // Capital letters without descenders: their ink is the text's box, less
    // a few rows of the font's own margins.
    EXPECT_NEAR((top + bottom) / 2.0, 120.0, 8.0) << "text from row " << top << " to " << bottom;
}

} // namespace

// A file a filter names that is gone (a preset of another machine) stays in
// the line, so that ffmpeg names it too, and is logged when the item is
// compiled; a file that is there is not.
TEST_F(VideoFilterTextAndOverlay, MissingFilesStayInTheLineAndAreLogged)
{
    struct Case {
        const char* type;
        FileRef FilterObject::* file;
        const char* logged;
    };
    const Case cases[] {
        { "Overlay", &FilterObject::WatermarkFile, "The watermark file" },
        { "Color Curves", &FilterObject::CurvesASVFile, "The curves file" },
        { "LUT 3D", &FilterObject::LUT3DFile, "The LUT file" },
        { "Deinterlace Neural Network", &FilterObject::NnediWeightsFile, "The weights file" },
    };
    const QString gone = QStringLiteral("/Users/someone else/gone.file");
    const QString there = QCoreApplication::applicationFilePath();
    for (const Case& c : cases) {
        for (const QString& path : { gone, there }) {
            SCOPED_TRACE(std::string(c.type) + " " + path.toStdString());
            Properties::batchList.clear();
            Properties::KivosetLog.clear();
            batchObject& item = addItem();
            addFilter(item, QString::fromLatin1(c.type)).*c.file = FileRef(path);
            const QString section = compileVideoFilterOptions(lastIndex());
            EXPECT_TRUE(section.contains(FilterEscape::filePath(path).section(u'/', -1))) << section.toStdString();
            if (path == gone) {
                EXPECT_TRUE(Properties::KivosetLog.contains(QString::fromLatin1(c.logged) + QStringLiteral(" \"")
                    + gone + QStringLiteral("\" does not exist")))
                    << Properties::KivosetLog.toStdString();
            } else {
                EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("does not exist")));
            }
        }
    }
}
