// The builders of the video filter chain's geometry, logo removal, fades,
// timestamps and stream parameters, as exact text through the frame.

#include "encode/commandline/CompilerFixture.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "model/FilterObject.h"

namespace {

using namespace EncodeFunctions;

class VideoFilterBuilders : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        batchObject& created = addItem();
        created.VideoResolution = QStringLiteral("1920x1080");
        created.VideoFPS = QStringLiteral("25");
        created.PlayTime = QStringLiteral("00:01:00.00");
        created.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        itemPointer = &created;
        videoSection = QStringLiteral(" -c:v libx264 -s 1280x720 -aspect 16:9");
        ScreenSizeBuffer = QStringLiteral(" -s 1280x720");
        ScreenAspectRatioBuffer = QStringLiteral(" -aspect 16:9");
    }

    batchObject& item() { return *itemPointer; }
    VideoObject& stream() { return *item().EncodeVideoStreamsObjects[0]; }

    FilterObject& add(const char* type)
    {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QString::fromLatin1(type);
        filter->filterKind = QStringLiteral("Video");
        item().EncodeFilterObjects.push_back(filter);
        return *filter;
    }

    // The bare chain the frame compiles for the item.
    QString chain()
    {
        compileVideoFilterOptions(lastIndex());
        return videoFilterChain;
    }

    batchObject* itemPointer = nullptr;
};

TEST_F(VideoFilterBuilders, PaddingPresetsAndCustomBorders)
{
    FilterObject& pad = add("Padding");
    preOptionSection = QStringLiteral(" -noautorotate -probesize 50M -noautorotate");
    EXPECT_EQ(chain(), QString());
    EXPECT_EQ(addLaterText, QString());
    EXPECT_EQ(preOptionSection, QStringLiteral("  -probesize 50M -noautorotate"));

    pad.PadAutoto196 = true;
    pad.PadBorderColor = Colour { 0xFFFFFF };
    EXPECT_EQ(chain(), QStringLiteral("scale=iw*sar:ih,pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2"
                                      ":color=0xFFFFFF"));
    EXPECT_EQ(addLaterText, QStringLiteral(" -aspect 16:9"));
    // The presets leave the video options alone.
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v libx264 -s 1280x720 -aspect 16:9"));

    // Both presets, then the custom borders; black writes no colour, a very
    // dark blue does.
    pad.PadAutoto43 = true;
    pad.PadCustom = true;
    pad.PadLeft = 10;
    pad.PadRight = 20;
    pad.PadTop = 30;
    pad.PadBottom = 40;
    pad.PadBorderColor = Colour { 0x000001 };
    EXPECT_EQ(chain(),
        QStringLiteral("scale=iw*sar:ih,pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2:color=0x000001,"
                       "scale=iw*sar:ih,pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2:color=0x000001,"
                       "pad=in_w+30:in_h+70:10:30:color=0x000001"));
    EXPECT_EQ(addLaterText, QStringLiteral(" -aspect 16:9 -aspect 4:3"));
    // Custom borders cut the frame size; the aspect stays for a chosen ratio.
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v libx264 -aspect 16:9"));

    pad.PadAutoto196 = pad.PadAutoto43 = false;
    pad.PadBorderColor = Colour {};
    EXPECT_EQ(chain(), QStringLiteral("pad=in_w+30:in_h+70:10:30"));

    // The rescale behind the custom pad: the output size, else the source's,
    // else (keeping the aspect) none.
    pad.PadRescaleResolution = true;
    stream().resolutionX = QStringLiteral("1280");
    stream().resolutionY = QStringLiteral("720");
    EXPECT_EQ(chain(), QStringLiteral("pad=in_w+30:in_h+70:10:30,scale=1280:720"));
    stream().resolutionX = QStringLiteral("Original");
    EXPECT_EQ(chain(), QStringLiteral("pad=in_w+30:in_h+70:10:30,scale=1920:1080"));
    pad.PadKeepAspectRatio = true;
    EXPECT_EQ(chain(), QStringLiteral("pad=in_w+30:in_h+70:10:30"));
}

TEST_F(VideoFilterBuilders, CroppingModes)
{
    FilterObject& crop = add("Cropping");
    // A new cropping filter: manual, square pixels first, nothing cut.
    EXPECT_EQ(chain(), QStringLiteral("scale=iw*sar:ih,crop=in_w-0:in_h-0:0:0"));
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v libx264 -aspect 16:9"));

    crop.CropSquareType = 1;
    crop.CropLeft = 8;
    crop.CropRight = 8;
    crop.CropTop = 20;
    crop.CropBottom = 24;
    EXPECT_EQ(chain(), QStringLiteral("crop=in_w-16:in_h-44:8:20"));
    EXPECT_EQ(addLaterText, QString());
    EXPECT_FALSE(item().checkCropDetectSize);

    struct Case {
        Integer mode;
        Integer square;
        const char* chain;
        const char* later;
    };
    const Case cases[] = {
        { 2, 0, "scale=iw*sar:ih,crop=min(iw\\,ih*(4/3)):ow/(4/3)", " -aspect 4:3" },
        { 2, 1, "crop=min(iw\\,ih*(4/3)):ow/(4/3)", " -aspect 4:3" },
        { 3, 0, "scale=iw*sar:ih,crop=min(iw\\,ih*(16/9)):ow/(16/9)", " -aspect 16:9" },
        { 0, 0, "***detectedcropsize***", "" },
        { 7, 0, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        crop.CropMode = c.mode;
        crop.CropSquareType = c.square;
        EXPECT_EQ(chain(), QString::fromLatin1(c.chain));
        EXPECT_EQ(addLaterText, QString::fromLatin1(c.later));
    }

    // A size the video settings chose applies behind a crop without the
    // rescale switch too: the crop takes the size option's place.
    stream().resolutionX = QStringLiteral("1280");
    stream().resolutionY = QStringLiteral("720");
    crop.CropMode = 4;
    EXPECT_EQ(chain(), QStringLiteral("scale=iw*sar:ih,crop=in_w-16:in_h-44:8:20,scale=1280:720"));
    stream().resolutionX.clear();
    stream().resolutionY.clear();

    // The automatic modes hand their settings to the runner.
    crop.CropMode = 1;
    crop.CropSquareType = 1;
    crop.CropModulus = 8;
    crop.CropModeThreshold = 24;
    crop.CropModeReset = 3;
    crop.CropRescaleResolution = true;
    stream().resolutionX = QStringLiteral("1280");
    stream().resolutionY = QStringLiteral("720");
    EXPECT_EQ(chain(), QStringLiteral("***detectedcropsize***,scale=1280:720"));
    EXPECT_TRUE(item().checkCropDetectSize);
    EXPECT_EQ(item().checkMode, 1);
    EXPECT_EQ(item().checkCropAutoType, 1);
    EXPECT_EQ(item().checkSquareType, 1);
    EXPECT_EQ(item().checkCropModulus, 8);
    EXPECT_EQ(item().checkCropThreshold, 24);
    EXPECT_EQ(item().checkCropReset, 3);

    // With the "Original" aspect the aspect option goes too; an unknown mode
    // still scales, without a stray comma.
    stream().aspectratio = 1;
    stream().resolutionX = QStringLiteral("Original");
    crop.CropMode = 9;
    EXPECT_EQ(chain(), QStringLiteral("scale=1920:1080"));
    crop.CropMode = 4;
    EXPECT_EQ(chain(), QStringLiteral("crop=in_w-16:in_h-44:8:20,scale=1920:1080"));
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v libx264"));
}

// Editor rows added but not yet used hold no choice: they write nothing,
// and the chosen size stays; the first use makes them count.
TEST_F(VideoFilterBuilders, EditorRowsNotYetUsedChangeNothing)
{
    stream().resolutionX = QStringLiteral("1280");
    stream().resolutionY = QStringLiteral("720");
    for (const char* type : { "Cropping", "Delogo", "Overlay", "ImageFX" })
        add(type).EditorUnused = true;
    EXPECT_EQ(chain(), QString());
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v libx264 -s 1280x720 -aspect 16:9"));
    item().EncodeFilterObjects.front()->EditorUnused = false;
    EXPECT_EQ(chain(), QStringLiteral("scale=iw*sar:ih,crop=in_w-0:in_h-0:0:0,scale=1280:720"));
}

TEST_F(VideoFilterBuilders, ScaleOptionsInTableOrder)
{
    FilterObject& scale = add("Scale");
    scale.ScaleWidth = 1280;
    scale.ScaleHeight = 720;
    EXPECT_EQ(chain(), QStringLiteral("scale=w=1280:h=720"));
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v libx264 -aspect 16:9"));

    scale.ScaleHeight = -1;
    scale.ScaleInterlacingMode = 2;
    scale.ScaleInColorMatrix = 3;
    scale.ScaleOutColorMatrix = 1;
    scale.ScaleInRange = 2;
    scale.ScaleOutRange = 1;
    scale.ScaleforceOriginalAspectRatio = 1;
    scale.ScaleDither = 4;
    EXPECT_EQ(chain(),
        QStringLiteral("scale=w=1280:h=-1:interl=-1:in_color_matrix=bt601:out_color_matrix=bt709:in_range=mpeg"
                       ":out_range=full:force_original_aspect_ratio=decrease:sws_dither=a_dither"));

    // Rows outside their tables add nothing; the later rows still come.
    scale.ScaleWidth = scale.ScaleHeight = 0;
    scale.ScaleInterlacingMode = 0;
    scale.ScaleInColorMatrix = 0;
    scale.ScaleOutColorMatrix = 0;
    scale.ScaleInRange = 9;
    scale.ScaleOutRange = 5;
    scale.ScaleforceOriginalAspectRatio = 2;
    scale.ScaleDither = 6;
    EXPECT_EQ(chain(), QStringLiteral("scale=w=0:h=0:out_range=pc:force_original_aspect_ratio=increase"));
}

TEST_F(VideoFilterBuilders, RotateFlipsAngleAndQuarterTurns)
{
    FilterObject& rotate = add("Rotate");
    EXPECT_EQ(chain(), QString());
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v libx264 -s 1280x720 -aspect 16:9"));

    rotate.RotateFlipHorizontal = rotate.RotateFlipVertical = true;
    rotate.RotateAngle = 90;
    rotate.RotateTurn = 1;
    EXPECT_EQ(chain(), QStringLiteral("hflip,vflip,rotate=90*PI/180:0,transpose=1"));
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v libx264 -aspect 16:9"));

    struct Case {
        Integer angle;
        bool bilinear;
        Integer turn;
        const char* chain;
    };
    const Case cases[] = {
        { 45, true, 0, "rotate=45*PI/180" },
        { 0, false, 2, "transpose=2" },
        { -30, false, 3, "transpose=0" },
        { 0, false, 4, "transpose=3" },
        { 0, false, 5, "" },
    };
    rotate.RotateFlipHorizontal = rotate.RotateFlipVertical = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        rotate.RotateAngle = c.angle;
        rotate.RotateBilinearInterpolation = c.bilinear;
        rotate.RotateTurn = c.turn;
        EXPECT_EQ(chain(), QString::fromLatin1(c.chain));
    }
}

TEST_F(VideoFilterBuilders, DelogoKeepsTheRectangleInsideAndCompilesTheSameTwice)
{
    FilterObject& logo = add("Delogo");
    // No rectangle yet: nothing to remove.
    EXPECT_EQ(chain(), QString());

    logo.DelogoLeft = QStringLiteral("1800");
    logo.DelogoTop = QStringLiteral("1000");
    logo.DelogoWidth = QStringLiteral("120");
    logo.DelogoHeight = QStringLiteral("80");
    const QString expected = QStringLiteral("scale=iw*sar:ih,delogo=x=1799:y=999:w=120:h=80");
    EXPECT_EQ(chain(), expected);
    EXPECT_EQ(logo.DelogoLeft, QStringLiteral("1799"));
    EXPECT_EQ(logo.DelogoTop, QStringLiteral("999"));
    // The stored settings do not drift.
    EXPECT_EQ(chain(), expected);
    EXPECT_EQ(logo.DelogoTop, QStringLiteral("999"));

    struct Case {
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        bool show;
        const char* chain;
    };
    const Case cases[] = {
        // Past the edge: moved to end one pixel inside, and kept there.
        { "1900", "1050", "100", "100", false, "scale=iw*sar:ih,delogo=x=1819:y=979:w=100:h=100" },
        { "0", "-5", "10", "10", true, "scale=iw*sar:ih,delogo=x=1:y=1:w=10:h=10:show=1" },
        { "12.5", "7", "10", "10", false, "scale=iw*sar:ih,delogo=x=12.5:y=7:w=10:h=10" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        logo.DelogoLeft = QString::fromLatin1(c.left);
        logo.DelogoTop = QString::fromLatin1(c.top);
        logo.DelogoWidth = QString::fromLatin1(c.width);
        logo.DelogoHeight = QString::fromLatin1(c.height);
        logo.DelogoShow = c.show;
        EXPECT_EQ(chain(), QString::fromLatin1(c.chain));
        EXPECT_EQ(chain(), QString::fromLatin1(c.chain));
    }
}

TEST_F(VideoFilterBuilders, FadesCountTheFramesThatReachThem)
{
    FilterObject& fade = add("Video Fade-In/Out");
    EXPECT_EQ(chain(), QString());
    fade.FadeIn = 2;
    fade.FadeOut = 3;
    EXPECT_EQ(chain(), QStringLiteral("fade=in:0:50,fade=out:1425:75"));

    struct Case {
        const char* name;
        double in;
        double out;
        Integer alpha;
        const char* fps;
        const char* start;
        const char* length;
        const char* playTime;
        const char* chain;
    };
    const Case cases[] = {
        // ffmpeg's alpha switch is on or off.
        { "alpha 50", 2, 3, 50, "25", "", "", "00:01:00.00", "fade=in:0:50:1,fade=out:1425:75:1" },
        { "alpha 1", 2, 0, 1, "25", "", "", "00:01:00.00", "fade=in:0:50:1" },
        { "29.97 rounds", 0.5, 0, 0, "29.97 fps", "", "", "00:01:00.00", "fade=in:0:15" },
        { "trimmed length", 0, 3, 0, "25", "00:00:20.00", "00:00:10.00", "00:01:00.00", "fade=out:175:75" },
        { "trimmed start", 0, 3, 0, "25", "00:00:20.00", "", "00:01:00.00", "fade=out:925:75" },
        { "longer than the clip", 0, 3, 0, "25", "", "", "00:00:02.00", "fade=out:0:75" },
        { "no frame rate", 2, 3, 0, "", "", "", "00:01:00.00", "fade=t=in:st=0:d=2,fade=t=out:st=57:d=3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fade.FadeIn = c.in;
        fade.FadeOut = c.out;
        fade.FadeAlpha = c.alpha;
        item().VideoFPS = QString::fromLatin1(c.fps);
        item().EncodeTrimmingStart = QString::fromLatin1(c.start);
        item().EncodeTrimmingLength = QString::fromLatin1(c.length);
        item().PlayTime = QString::fromLatin1(c.playTime);
        EXPECT_EQ(chain(), QString::fromLatin1(c.chain));
    }

    // A frame-rate filter in front of the fade sets the rate it counts; one
    // behind it, or disabled, does not.
    item().VideoFPS = QStringLiteral("25");
    item().PlayTime = QStringLiteral("00:01:00.00");
    fade.FadeIn = 2;
    fade.FadeOut = 0;
    fade.FadeAlpha = 0;
    auto rate = std::make_shared<FilterObject>();
    rate->filterType = QStringLiteral("FPS");
    rate->FPS = QStringLiteral("50");
    item().EncodeFilterObjects.push_back(rate);
    EXPECT_TRUE(chain().startsWith(QStringLiteral("fade=in:0:50")));
    std::swap(item().EncodeFilterObjects[0], item().EncodeFilterObjects[1]);
    EXPECT_TRUE(chain().endsWith(QStringLiteral("fade=in:0:100")));
    rate->filterEnabled = false;
    EXPECT_EQ(chain(), QStringLiteral("fade=in:0:50"));
}

TEST_F(VideoFilterBuilders, SetPtsTakesTheExpressionBeforeItsNote)
{
    FilterObject& pts = add("Set Video PTS");
    const struct {
        const char* value;
        const char* chain;
    } cases[] = {
        { "", "" },
        { "2.0*PTS  [Slow down x2]", "setpts=2.0*PTS" },
        { "PTS-STARTPTS", "setpts=PTS-STARTPTS" },
        { " [only a note]", "" },
        { "   ", "" },
        { "0.5*PTS [a] [b]", "setpts=0.5*PTS" },
        // Typed commas and quotes reach ffmpeg as typed.
        { "if(eq(N,0),0,PTS)", "setpts=if(eq(N\\,0)\\,0\\,PTS)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        pts.SetPTSValue = QString::fromLatin1(c.value);
        EXPECT_EQ(chain(), QString::fromLatin1(c.chain));
    }
}

TEST_F(VideoFilterBuilders, SetParamsWritesAllSixOptions)
{
    Properties::setparamsChromaLocationSupport = true;
    FilterObject& params = add("Set Params");
    params.SetParamsAlphaMode = 2; // not written
    EXPECT_EQ(chain(),
        QStringLiteral("setparams=field_mode=auto:range=auto:color_primaries=auto:color_trc=auto:colorspace=auto"
                       ":chroma_location=auto"));
    params.SetParamsColorTransfer = 15;
    EXPECT_EQ(chain(),
        QStringLiteral("setparams=field_mode=auto:range=auto:color_primaries=auto:color_trc=smpte2084"
                       ":colorspace=auto:chroma_location=auto"));
    params.SetParamsFieldMode = 3;
    params.SetParamsRange = 3;
    params.SetParamsColorprimaries = 13; // outside the table: left out
    params.SetParamsColorTransfer = 17;
    params.SetParamsColorspace = 12;
    params.SetParamsChromeLocation = 1;
    EXPECT_EQ(chain(),
        QStringLiteral("setparams=field_mode=prog:range=full:color_trc=arib-std-b67:colorspace=chroma-derived-nc"
                       ":chroma_location=unspecified"));
    params.SetParamsFieldMode = 7;
    EXPECT_TRUE(chain().startsWith(QStringLiteral("setparams=field_mode=auto:range=full")));

    // An ffmpeg whose filter cannot set the chroma location (5.1): the
    // option stays out, and a chosen location is noted in the log.
    Properties::setparamsChromaLocationSupport = false;
    EXPECT_EQ(chain(),
        QStringLiteral("setparams=field_mode=auto:range=full:color_trc=arib-std-b67:colorspace=chroma-derived-nc"));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("cannot set the chroma location")));
}

TEST_F(VideoFilterBuilders, TheFrameJoinsBuildersInListOrder)
{
    item().EncodeGeneralObject[0]->EncodeOption_CustomFilteroptions = QStringLiteral("hqdn3d");
    FilterObject& pad = add("PADDING"); // letter case does not matter
    pad.PadAutoto196 = true;
    add("Rotate").filterEnabled = false;
    add("Adjust Volume");
    FilterObject& flip = add("Rotate");
    flip.RotateFlipHorizontal = true;
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()),
        QStringLiteral(" -vf 'hqdn3d,scale=iw*sar:ih,pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2,hflip'"));
    EXPECT_EQ(addLaterText, QStringLiteral(" -aspect 16:9"));
}

TEST_F(VideoFilterBuilders, ASecondCompileGivesTheSameLineAndSettings)
{
    FilterObject& logo = add("Delogo");
    logo.DelogoLeft = QStringLiteral("1900");
    logo.DelogoTop = QStringLiteral("1075");
    logo.DelogoWidth = QStringLiteral("40");
    logo.DelogoHeight = QStringLiteral("30");
    add("Cropping").CropMode = 0;
    FilterObject& fade = add("Video Fade-In/Out");
    fade.FadeIn = 1;
    fade.FadeOut = 90; // longer than the clip
    add("Set Params");
    const QString first = compileVideoFilterOptions(lastIndex());
    const QString left = logo.DelogoLeft;
    const QString top = logo.DelogoTop;
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()), first);
    EXPECT_EQ(logo.DelogoLeft, left);
    EXPECT_EQ(logo.DelogoTop, top);
    EXPECT_TRUE(first.contains(QStringLiteral("fade=out:0:2250"))) << first.toStdString();
}

} // namespace
