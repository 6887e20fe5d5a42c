// The second half of the video filter chain through the real ffmpeg: every
// branch with its usual values and with other rows, on a one-second clip
// whose colours are tagged (zscale needs to know them), and the time
// trimmer's pieces around the input and the output.

#include "encode/commandline/CompilerFixture.h"
#include "model/FilterObject.h"
#include "support/ScriptedDialogService.h"

#include <QFile>

#include <functional>

namespace {

using namespace EncodeFunctions;

class VideoFilterBranchRealRun : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is needed";
        const QString filters = TestSupport::runProgram(
            QStringLiteral("ffmpeg"), { QStringLiteral("-hide_banner"), QStringLiteral("-filters") });
        Properties::zscalesupport = filters.contains(QStringLiteral(" zscale "));
        Properties::LibVidStabAvailable = filters.contains(QStringLiteral(" vidstabtransform "));
    }

    // One second of 64x48 at 25 frames a second, tagged as BT.709.
    static QString taggedClip()
    {
        return TestSupport::makeMedia(QStringLiteral("branches-bt709.mkv"),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=64x48:rate=25:duration=1"), QStringLiteral("-pix_fmt"),
                QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("ffv1"),
                QStringLiteral("-colorspace"), QStringLiteral("bt709"), QStringLiteral("-color_trc"),
                QStringLiteral("bt709"), QStringLiteral("-color_primaries"), QStringLiteral("bt709"),
                QStringLiteral("-color_range"), QStringLiteral("tv") });
    }

    static batchObject& clipItem(const QString& clip)
    {
        batchObject& item = addItem(clip);
        item.VideoResolution = QStringLiteral("64x48");
        item.VideoFPS = QStringLiteral("25");
        item.PlayTime = QStringLiteral("00:00:01.00");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        return item;
    }

    // ffmpeg's exit code for the item's trimming pieces and compiled chain;
    // the line and ffmpeg's words go into `line`.
    static int runOnClip(qint64 itemIndex, QString& line)
    {
        const QString section = compileVideoFilterOptions(itemIndex);
        const batchObject& item = *Properties::batchList[itemIndex];
        line = QStringLiteral("-hide_banner -loglevel error") + TrimSSValue + QStringLiteral(" -i ")
            + ShellWords::escape(item.sourcePath.path()) + section + TrimTValue + QStringLiteral(" -f null -");
        const auto split = ShellWords::split(line);
        if (!split.ok())
            return -2;
        int code = -1;
        line += QLatin1Char('\n') + TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        return code;
    }

    struct Case {
        const char* name;
        const char* type;
        std::function<void(FilterObject&)> set; // null: a new filter
    };

    // An identity lookup table under a name that needs ffmpeg's escaping.
    static QString lutFile()
    {
        const QString path = TestSupport::scratchDir() + QStringLiteral("/Film Look: it's [v1], a;b.cube");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
        return path;
    }

    // An nnedi weights file of the size ffmpeg expects (its weights all 0).
    static QString weightsFile()
    {
        const QString path = TestSupport::scratchDir() + QStringLiteral("/nnedi weights, it's [3].bin");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(13574928));
        return path;
    }

    // Each case alone on the tagged clip: ffmpeg takes the chain, and every
    // kind but the trimmer writes one.
    static void runCases(const std::vector<Case>& cases)
    {
        const QString clip = taggedClip();
        ASSERT_FALSE(clip.isEmpty());
        ASSERT_TRUE(Properties::zscalesupport) << "this ffmpeg has no zscale";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Properties::batchList.clear();
            clearModuleVariables();
            batchObject& item = clipItem(clip);
            auto filter = std::make_shared<FilterObject>();
            filter->filterType = QString::fromLatin1(c.type);
            filter->filterKind = QStringLiteral("Video");
            if (c.set)
                c.set(*filter);
            item.EncodeFilterObjects.push_back(filter);
            QString line;
            EXPECT_EQ(runOnClip(lastIndex(), line), 0) << line.toStdString();
            EXPECT_EQ(videoFilterChain.isEmpty(), QLatin1String(c.type) == QLatin1String("Time Trimmer"))
                << line.toStdString();
        }
    }
};

TEST_F(VideoFilterBranchRealRun, EqualiserBlurMagnificationFrameRatesAndDeshake)
{
    // Equaliser, smart blur, hqx, frame rates, deshake and the trimmer.
    runCases({
        { "eq", "Color EQ Adjustment",
            [](FilterObject& f) {
                f.EQContrast = 250;
                f.EQBrightness = -10;
                f.EQGamma = 50;
            } },
        { "eq saturation", "Color EQ Adjustment",
            [](FilterObject& f) {
                f.EQContrast = 200;
                f.EQSaturation = -100;
            } },
        { "smart blur", "Smart Blur",
            [](FilterObject& f) {
                f.SmartblurLumaStrength = f.SmartblurChromaStrength = 100;
                f.SmartblurLumaThreshold = f.SmartblurChromaThreshold = 30;
            } },
        { "smart blur wide", "Smart Blur",
            [](FilterObject& f) {
                f.SmartblurLumaRadius = 150;
                f.SmartblurLumaStrength = -25;
                f.SmartblurChromaRadius = 50;
                f.SmartblurChromaStrength = 50;
            } },
        { "hqx", "HQ magnification/scaling", nullptr },
        { "hqx 4", "HQ magnification/scaling", [](FilterObject& f) { f.hqxScale = 2; } },
        { "framerate", "Frame Rate (by Interpolating)",
            [](FilterObject& f) {
                f.FramerateFPS = QStringLiteral("50fps");
                f.FramerateInterpStart = 15;
                f.FramerateInterpEnd = 240;
                f.FramerateScene = 8;
            } },
        { "framerate NTSC", "Frame Rate (by Interpolating)",
            [](FilterObject& f) {
                f.FramerateFPS = QStringLiteral("29.97fps NTSC");
                f.FramerateInterpEnd = 255;
            } },
        { "deshake", "Deshake",
            [](FilterObject& f) {
                f.DeShakeLeft = f.DeShakeTop = f.DeShakeWidth = f.DeShakeHeight = QStringLiteral("-1");
                f.DeShakeBlockSize = 8;
                f.DeShakeContrast = 125;
            } },
        { "deshake mirrored", "Deshake",
            [](FilterObject& f) {
                f.DeShakeLeft = f.DeShakeTop = QStringLiteral("4");
                f.DeShakeWidth = QStringLiteral("32");
                f.DeShakeHeight = QStringLiteral("24");
                f.DeShakeEdge = 3;
                f.DeShakeBlockSize = 4;
                f.DeShakeContrast = 200;
                f.DeShakeSearch = 1;
            } },
        { "time trimmer", "Time Trimmer",
            [](FilterObject& f) {
                f.CutTimerStart = QStringLiteral("0.2");
                f.CutTimerEnd = QStringLiteral("0.5");
            } },
        { "framestep", "Framestep", [](FilterObject& f) { f.FramestepStep = QStringLiteral("1"); } },
        { "framestep 10", "Framestep", [](FilterObject& f) { f.FramestepStep = QStringLiteral("10"); } },
        { "minterpolate", "Frame Rate Motion Interpolation",
            [](FilterObject& f) {
                f.minterpolateFPS = QStringLiteral("25");
                f.minterpolatemimode = 2;
                f.minterpolatememode = 1;
                f.minterpolatememe = 7;
                f.minterpolatembsize = 2;
                f.minterpolatesearchparam = 3;
                f.minterpolatescd = 1;
                f.minterpolatescdthreshold = 5;
            } },
        { "minterpolate blend", "Frame Rate Motion Interpolation",
            [](FilterObject& f) {
                f.minterpolateFPS = QStringLiteral("59.94fps");
                f.minterpolatemimode = 1;
                f.minterpolatescdthreshold = 10;
            } },
        { "minterpolate aobmc", "Frame Rate Motion Interpolation",
            [](FilterObject& f) {
                f.minterpolateFPS = QStringLiteral("50fps");
                f.minterpolatemimode = 2;
                f.minterpolatemcmode = 1;
                f.minterpolatememe = 8;
                f.minterpolatembsize = 1;
                f.minterpolatesearchparam = 0;
                f.minterpolatevsmbc = true;
                f.minterpolatescdthreshold = 5;
            } },
        { "fps", "FPS", [](FilterObject& f) { f.FPS = QStringLiteral("25"); } },
        { "fps NTSC", "FPS", [](FilterObject& f) { f.FPS = QStringLiteral("23.976fps NTSC"); } },
    });
}

TEST_F(VideoFilterBranchRealRun, LutDenoisersAspectColourSpaceAndDeblocking)
{
    // LUT, temporal averaging, debanding, aspect, detelecine, colour space, reverse, format, field, deblock, nlmeans,
    // normalize, mpdecimate.
    const QString lut = lutFile();
    runCases({
        { "lut", "LUT 3D", [=](FilterObject& f) { f.LUT3DFile = FileRef(lut); } },
        { "lut tetrahedral", "LUT 3D",
            [=](FilterObject& f) {
                f.LUT3DFile = FileRef(lut);
                f.LUT3DMode = 2;
            } },
        { "atadenoise", "Ad.Temp.Averaging Denoiser",
            [](FilterObject& f) {
                f.atadenoiseA1 = f.atadenoiseA2 = f.atadenoiseA3 = 2;
                f.atadenoiseB1 = f.atadenoiseB2 = f.atadenoiseB3 = 4;
                f.atadenoiseS = 33;
            } },
        { "atadenoise strong", "Ad.Temp.Averaging Denoiser",
            [](FilterObject& f) {
                f.atadenoiseA1 = 30;
                f.atadenoiseB1 = 500;
                f.atadenoiseS = 5;
            } },
        { "gradfun", "Gradfun",
            [](FilterObject& f) {
                f.GradfunStrength = 120;
                f.GradfunRadius = 1600;
            } },
        { "gradfun strong", "Gradfun",
            [](FilterObject& f) {
                f.GradfunStrength = 1200;
                f.GradfunRadius = 1650;
            } },
        { "set sar", "Set SAR", [](FilterObject& f) { f.SetSAR = QStringLiteral("1:1"); } },
        { "set sar 64:45", "Set SAR", [](FilterObject& f) { f.SetSAR = QStringLiteral("64:45"); } },
        { "set dar", "Set DAR", [](FilterObject& f) { f.SetDAR = QStringLiteral("1:1"); } },
        { "set dar 2.35", "Set DAR", [](FilterObject& f) { f.SetDAR = QStringLiteral("2.35:1"); } },
        { "detelecine", "Detelecine", [](FilterObject& f) { f.DeTelecinePatern = QStringLiteral("23"); } },
        { "detelecine bottom", "Detelecine",
            [](FilterObject& f) {
                f.DeTelecineFirstField = 1;
                f.DeTelecinePatern = QStringLiteral("2332");
                f.DeTelecineStartFrame = 2;
            } },
        { "colour space all zero", "Color Space", nullptr },
        { "colour space presets", "Color Space",
            [](FilterObject& f) {
                f.ColorSpaceInAll = 5;
                f.ColorSpaceOutAll = 8;
                f.ColorSpaceOutFormat = 2;
                f.ColorSpaceFast = true;
            } },
        { "colour space to BT.2020 non-constant", "Color Space",
            [](FilterObject& f) {
                f.ColorSpaceInAll = 5;
                f.ColorspaceOutputColorSpace = 6;
                f.ColorSpaceoutputtransfer = 11;
                f.ColorSpaceOutPrimaries = 8;
                f.ColorSpaceOutRange = 2;
                f.ColorSpaceDither = 1;
                f.ColorSpaceWPadapt = 1;
            } },
        { "reverse", "Video Reverse", [](FilterObject& f) { f.VideoReverse = true; } },
        { "pixel format", "Pixel Format", [](FilterObject& f) { f.FormatPixelFormat = QStringLiteral("yuv420p"); } },
        { "pixel format 10 bit", "Pixel Format",
            [](FilterObject& f) { f.FormatPixelFormat = QStringLiteral("YUV422p10le"); } },
        { "field", "Extract Field", nullptr },
        { "field bottom", "Extract Field", [](FilterObject& f) { f.Field = 1; } },
        { "deblock", "Deblock",
            [](FilterObject& f) {
                f.deblockfiltertype = 1;
                f.deblockBlockSize = 8;
                f.deblockAlphaThreshold = 98;
                f.deblockBetaThreshold = f.deblockGammaThreshold = f.deblockDeltaThreshold = 5;
            } },
        { "deblock weak", "Deblock",
            [](FilterObject& f) {
                f.deblockBlockSize = 16;
                f.deblockAlphaThreshold = 1000;
            } },
        { "nlmeans", "Denoise NL Means", nullptr },
        { "nlmeans strong", "Denoise NL Means",
            [](FilterObject& f) {
                f.NLMeansDenoising = 10;
                f.NLMeansPatchsize = 5;
                f.NLMeansResearchsize = 9;
            } },
        { "normalize", "Normalize", nullptr },
        { "normalize smoothed", "Normalize",
            [](FilterObject& f) {
                f.NormalizeSmoothing = 10;
                f.NormalizeRatio = 50;
                f.NormalizeStrength = 25;
            } },
        { "mpdecimate", "MPDecimate", nullptr },
        { "mpdecimate without timestamps", "MPDecimate",
            [](FilterObject& f) {
                f.mpdecimatePTS = false;
                f.mpdecimateMax = 2;
            } },
    });
}

TEST_F(VideoFilterBranchRealRun, ZscaleToneMappingDeinterlacersDenoisersAndTheRest)
{
    // Zscale and tone mapping, deflicker, vibrance, deinterlacers, denoisers, padding, 360-degree video, decimation,
    // negation, photosensitivity, noise.
    const QString weights = weightsFile();
    runCases({
        { "zscale", "Zscale", [](FilterObject& f) { f.ZscaleFilter = 1; } },
        { "zscale sized", "Zscale",
            [](FilterObject& f) {
                f.ZscaleWidth = 32;
                f.ZscaleHeight = 24;
                f.ZscaleDither = 3;
                f.ZscaleFilter = 5;
                f.ZscaleRange = f.ZscalePrimaries = f.ZscaleTransfer = f.ZscaleMatrix = 1;
                f.ZscaleRangeIn = 1;
                f.ZscalePrimariesIn = 1;
                f.ZscaleTransferIn = 1;
                f.ZscaleMatrixIn = 1;
                f.ZscaleChromal = 1;
                f.ZscaleChromalin = 1;
            } },
        { "tonemap", "Tonemap",
            [](FilterObject& f) {
                f.TonemapType = 1;
                f.TonemapTune = 100;
                f.TonemapDesaturation = 200;
                f.TonemapPeak = 100;
            } },
        { "tonemap hable", "Tonemap",
            [](FilterObject& f) {
                f.TonemapType = 5;
                f.TonemapTune = 30;
            } },
        { "deflicker", "Deflicker",
            [](FilterObject& f) {
                f.DeflickerSize = 5;
                f.DeflickerMode = 4;
            } },
        { "deflicker median", "Deflicker",
            [](FilterObject& f) {
                f.DeflickerSize = 10;
                f.DeflickerMode = 6;
            } },
        { "vibrance", "Vibrance",
            [](FilterObject& f) {
                f.vibranceIntencity = 200;
                f.vibrancerbal = f.vibrancegbal = f.vibrancebbal = 1000;
            } },
        { "vibrance alternate", "Vibrance",
            [](FilterObject& f) {
                f.vibranceIntencity = 250;
                f.vibrancerbal = 1250;
                f.vibrancegbal = 900;
                f.vibrancebbal = 1000;
                f.VibranceAlternate = true;
            } },
        { "bwdif", "Bob Weaver Deinterlacing",
            [](FilterObject& f) {
                f.bwdifMode = 1;
                f.bwdifParity = 2;
            } },
        { "bwdif top first", "Bob Weaver Deinterlacing", [](FilterObject& f) { f.bwdifdeint = 1; } },
        { "remove grain", "Remove Grain", nullptr },
        { "remove grain modes", "Remove Grain",
            [](FilterObject& f) {
                f.removegrainMode1 = 4;
                f.removegrainMode2 = 11;
                f.removegrainMode3 = 17;
                f.removegrainMode4 = 23;
            } },
        { "nnedi", "Deinterlace Neural Network",
            [=](FilterObject& f) {
                f.NnediWeightsFile = FileRef(weights);
                f.NnediPscrn = 2;
            } },
        { "nnedi slow", "Deinterlace Neural Network",
            [=](FilterObject& f) {
                f.NnediWeightsFile = FileRef(weights);
                f.NnediDeint = 1;
                f.NnediField = 2;
                f.NnediNsize = 6;
                f.NnediNNS = 1;
                f.NnediQual = 1;
                f.NnediEtype = 1;
            } },
        { "vaguedenoiser", "Vaguedenoiser",
            [](FilterObject& f) {
                f.VaguedenoiserThreshold = 2;
                f.VaguedenoiserMethode = 2;
                f.VaguedenoiserNsteps = 6;
                f.VaguedenoiserPercent = 85;
            } },
        { "vaguedenoiser luma hard", "Vaguedenoiser",
            [](FilterObject& f) {
                f.VaguedenoiserThreshold = 4;
                f.VaguedenoiserNsteps = 4;
                f.VaguedenoiserPercent = 100;
                f.VaguedenoiserPlanes = 1;
            } },
        { "pad frames", "Pad Frames", nullptr },
        { "pad frames cloned", "Pad Frames",
            [](FilterObject& f) {
                f.tPadStartFrames = 5;
                f.tPadKindFramesStart = 1;
                f.tPadEndFrames = 10;
                f.tPadColor = Colour { 0xFF8000 };
            } },
        { "bm3d", "Block-Matching Denoiser", nullptr },
        // (The final estimate needs a reference input, which a chain of one
        // input cannot give it.)
        { "bm3d tuned", "Block-Matching Denoiser",
            [](FilterObject& f) {
                f.bm3dSigma = 10;
                f.bm3dBlock = 5;
                f.bm3dThmse = 0;
                f.bm3dHdthr = 3;
            } },
        { "v360", "Convert 360 Video", nullptr },
        { "v360 cube", "Convert 360 Video",
            [](FilterObject& f) {
                f.v360Output = 1;
                f.v360Interp = 4;
                f.v360Outstereo = 1;
                f.v360Yaw = -90;
                f.v360Roll = 15;
                f.v360RoOrder = 3;
                f.v360FlipH = f.v360Alphamask = true;
            } },
        { "decimate", "Decimate",
            [](FilterObject& f) {
                f.decimatecycle = 5;
                f.decimatedupthresh = 11;
            } },
        { "decimate chroma", "Decimate",
            [](FilterObject& f) {
                f.decimatecycle = 2;
                f.decimatedupthresh = 100;
                f.decimatechroma = true;
            } },
        { "negate", "Negate", nullptr },
        { "negate luma", "Negate", [](FilterObject& f) { f.Negate = 1; } },
        { "photosensitivity", "Photosensitivity", nullptr },
        { "photosensitivity strict", "Photosensitivity",
            [](FilterObject& f) {
                f.photosensitivityFrames = 10;
                f.photosensitivityTreshold = 50;
                f.photosensitivitySkip = 4;
            } },
        { "noise", "Video Noise", nullptr },
        { "noise flags", "Video Noise",
            [](FilterObject& f) {
                f.NoiseAllStrength = 20;
                f.NoiseAveraged = f.NoiseMix = f.NoiseTemp = f.NoiseUniform = true;
            } },
    });
}

TEST_F(VideoFilterBranchRealRun, TheAssembledLineTrimsAndLeavesOutTheOptionsZscaleReplaces)
{
    const QString clip = taggedClip();
    ASSERT_FALSE(clip.isEmpty());
    ASSERT_TRUE(Properties::zscalesupport) << "this ffmpeg has no zscale";
    Properties::FFmpegPath = QStringLiteral("ffmpeg");
    // Only the video options (with their size and aspect), the filter chain
    // and the trimming take part.
    silenceCompilers();
    SectionCompilers& compilers = sectionCompilers();
    compilers.video = [](qint64) {
        ScreenSizeBuffer = QStringLiteral(" -s 32x24");
        ScreenAspectRatioBuffer = QStringLiteral(" -aspect 16:9");
        return QStringLiteral(" -c:v ffv1 -s 32x24 -aspect 16:9");
    };
    compilers.videoFilter = compileVideoFilterOptions;
    compilers.trimming = compileTrimming;

    batchObject& item = clipItem(clip);
    item.EncodeContainer = QStringLiteral("MKV");
    item.EncodeFileExtension = QStringLiteral(".mkv");
    item.destinationPath = FileRef(folder + QStringLiteral("/out"));
    item.EncodeVideoStreamsObjects[0]->aspectratio = 1; // "Original"
    auto trimmer = std::make_shared<FilterObject>();
    trimmer->filterType = QStringLiteral("Time Trimmer");
    trimmer->CutTimerStart = QStringLiteral("0.4");
    trimmer->CutTimerEnd = QStringLiteral("0.2");
    item.EncodeFilterObjects.push_back(trimmer);
    auto zscale = std::make_shared<FilterObject>();
    zscale->filterType = QStringLiteral("Zscale");
    zscale->ZscaleFilter = 1;
    zscale->ZscaleWidth = 48;
    zscale->ZscaleHeight = 36;
    item.EncodeFilterObjects.push_back(zscale);

    ASSERT_TRUE(createCommandLine(lastIndex(), QString()));
    const QString line = item.encode_FFmpegCommandLine;
    EXPECT_LT(line.indexOf(QStringLiteral(" -ss 0.4 ")), line.indexOf(QStringLiteral(" -i ")));
    EXPECT_GT(line.indexOf(QStringLiteral(" -t 0.4 ")), line.indexOf(QStringLiteral("zscale=size=48x36")));
    EXPECT_FALSE(line.contains(QStringLiteral(" -s 32x24"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("-aspect"))) << line.toStdString();
    EXPECT_EQ(item.EncodeTrimmingStart, QStringLiteral("00:00:00"));

    const auto split = ShellWords::split(QStringLiteral("-hide_banner -loglevel error") + line);
    ASSERT_TRUE(split.ok());
    int code = -1;
    const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
    ASSERT_EQ(code, 0) << line.toStdString() << "\n" << said.toStdString();
    // 0.4 s off the start and 0.2 s off the end of one second leave 0.4 s,
    // 10 frames of the size zscale gives them.
    const QString facts = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=width,height,nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            item.outputFile.path() });
    EXPECT_EQ(facts.trimmed(), QStringLiteral("48,36,10"));
}
} // namespace
