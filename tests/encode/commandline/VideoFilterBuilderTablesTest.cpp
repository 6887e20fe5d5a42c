// The builders of the field, deinterlacing, colour, denoise and stereoscopic
// filters as exact text: every row of their tables, the omission rules and
// the complex graphs that replace the chain.

#include "encode/commandline/CompilerFixture.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "support/ScriptedDialogService.h"

#include <functional>

namespace {

using namespace EncodeFunctions;

using Prepare = std::function<void(FilterObject&)>;

struct Case {
    const char* type;
    Prepare setup;
    const char* chain; // the bare chain the filter gives on its own
};

class VideoFilterBuilderTables : public CompilerFixture {
protected:
    static FilterObject& addFilter(batchObject& item, const QString& type)
    {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterKind = QStringLiteral("Video");
        item.EncodeFilterObjects.push_back(filter);
        return *filter;
    }

    // The bare chain of an item with the one filter, and with the filter
    // behind "fieldorder=tff".
    static void check(const Case& c)
    {
        SCOPED_TRACE(std::string(c.type) + " -> " + c.chain);
        for (const bool behind : { false, true }) {
            Properties::batchList.clear();
            batchObject& item = addItem();
            if (behind)
                addFilter(item, QStringLiteral("Fieldorder"));
            c.setup(addFilter(item, QString::fromLatin1(c.type)));
            compileVideoFilterOptions(lastIndex());
            const QString expected = QString::fromUtf8(c.chain);
            if (!behind)
                EXPECT_EQ(videoFilterChain, expected);
            else
                EXPECT_EQ(videoFilterChain, expected.isEmpty() ? "fieldorder=tff" : "fieldorder=tff," + expected);
        }
    }

    // One case per row of a popup table: `field` set to each row in turn
    // (and one row beyond the table), the rest as `base` leaves them.
    static void checkRows(
        const char* type, Integer FilterObject::*field, const Prepare& base, const std::vector<const char*>& chains)
    {
        for (std::size_t row = 0; row < chains.size(); ++row) {
            SCOPED_TRACE(row);
            check({ type,
                [&](FilterObject& f) {
                    base(f);
                    f.*field = Integer(row);
                },
                chains[row] });
        }
    }
};

const Prepare kNothing = [](FilterObject&) {};

TEST_F(VideoFilterBuilderTables, TelecineAndFields)
{
    checkRows("Telecine", &FilterObject::TelecineOrder, kNothing,
        { "fieldmatch=order=auto:mode=pc", "fieldmatch=order=bff:mode=pc", "fieldmatch=order=tff:mode=pc",
            "fieldmatch=:mode=pc" });
    checkRows("Telecine", &FilterObject::TelecineMode, kNothing,
        { "fieldmatch=order=auto:mode=pc", "fieldmatch=order=auto", "fieldmatch=order=auto:mode=pc_u",
            "fieldmatch=order=auto:mode=pc_n_ub", "fieldmatch=order=auto:mode=pcn", "fieldmatch=order=auto:mode=pcn_ub",
            "fieldmatch=order=auto" });
    checkRows("Telecine", &FilterObject::TelecineField, kNothing,
        { "fieldmatch=order=auto:mode=pc", "fieldmatch=order=auto:mode=pc:field=bottom",
            "fieldmatch=order=auto:mode=pc:field=top", "fieldmatch=order=auto:mode=pc" });
    checkRows("Telecine", &FilterObject::TelecineCombMatch, kNothing,
        { "fieldmatch=order=auto:mode=pc", "fieldmatch=order=auto:mode=pc:combmatch=sc",
            "fieldmatch=order=auto:mode=pc:combmatch=full", "fieldmatch=order=auto:mode=pc" });
    checkRows("Telecine", &FilterObject::TelecineCombdbg, kNothing,
        { "fieldmatch=order=auto:mode=pc", "fieldmatch=order=auto:mode=pc:combdbg=pcn",
            "fieldmatch=order=auto:mode=pc:combdbg=pcnub", "fieldmatch=order=auto:mode=pc" });
    check({ "Telecine",
        [](FilterObject& f) {
            f.TelecineOrder = 2;
            f.TelecineMode = 1;
            f.TelecineField = 1;
            f.TelecineCombMatch = 2;
            f.TelecineCombdbg = 1;
            f.TelecineDecimate = true;
        },
        "fieldmatch=order=tff:field=bottom:combmatch=full:combdbg=pcn,decimate" });

    checkRows("Telecine2", &FilterObject::Telecine2Field, [](FilterObject& f) { f.Telecine2Pattern = "23 (classic)"; },
        { "telecine=first_field=top:pattern=23", "telecine=first_field=bottom:pattern=23", "telecine=:pattern=23" });
    for (const auto& [pattern, chain] : std::vector<std::pair<const char*, const char*>> {
             { " 2332 ", "telecine=first_field=top:pattern=2332" },
             { "", "telecine=first_field=top:pattern=" },
             { "(none)", "telecine=first_field=top:pattern=" },
             { "33 (16.67p)", "telecine=first_field=top:pattern=33" },
             // A typed pattern stays inside its option.
             { "23:x,y", "telecine=first_field=top:pattern=23\\\\:x\\,y" },
         })
        check({ "Telecine2", [pattern = pattern](FilterObject& f) { f.Telecine2Pattern = pattern; }, chain });

    check({ "Temporal Field Interlacing",
        [](FilterObject& f) {
            f.TInterlacedMode = 4;
            f.TInterlacedLowPass = true;
        },
        "tinterlace=4:low_pass_filter" });
    check({ "Temporal Field Interlacing", kNothing, "tinterlace=0" });

    const std::vector<const char*> modes { "none", "deinterleave", "interleave" };
    checkRows("(De)interleave Fields", &FilterObject::ILluma_mode, kNothing,
        { "il=luma_mode=none:chroma_mode=none:alpha_mode=none",
            "il=luma_mode=deinterleave:chroma_mode=none:alpha_mode=none",
            "il=luma_mode=interleave:chroma_mode=none:alpha_mode=none", "il=:chroma_mode=none:alpha_mode=none" });
    checkRows("(De)interleave Fields", &FilterObject::ILChroma_mode, kNothing,
        { "il=luma_mode=none:chroma_mode=none:alpha_mode=none",
            "il=luma_mode=none:chroma_mode=deinterleave:alpha_mode=none",
            "il=luma_mode=none:chroma_mode=interleave:alpha_mode=none", "il=luma_mode=none:alpha_mode=none" });
    checkRows("(De)interleave Fields", &FilterObject::ILAlpha_mode, kNothing,
        { "il=luma_mode=none:chroma_mode=none:alpha_mode=none",
            "il=luma_mode=none:chroma_mode=none:alpha_mode=deinterleave",
            "il=luma_mode=none:chroma_mode=none:alpha_mode=interleave", "il=luma_mode=none:chroma_mode=none" });
    check({ "(De)interleave Fields",
        [](FilterObject& f) {
            f.ILluma_mode = 1;
            f.ILChroma_mode = 2;
            f.ILluma_swap = true;
            f.ILChroma_swap = true;
            f.ILAlpha_swap = true;
        },
        "il=luma_mode=deinterleave:chroma_mode=interleave:alpha_mode=none:luma_swap=1:chroma_swap=1:alpha_swap=1" });

    checkRows("Dejudder", &FilterObject::Dejudder, kNothing, { "dejudder=4", "dejudder=5", "dejudder=20", "" });
    checkRows("Fieldorder", &FilterObject::FieldOrder, kNothing, { "fieldorder=tff", "fieldorder=bff" });
    check({ "Fieldorder", [](FilterObject& f) { f.FieldOrder = 7; }, "fieldorder=bff" });
}

TEST_F(VideoFilterBuilderTables, Deinterlacers)
{
    checkRows("Yadif", &FilterObject::Yadifparity, [](FilterObject& f) { f.YadifMode = 1; },
        { "yadif=mode=1:parity=-1:deint=0", "yadif=mode=1:parity=0:deint=0", "yadif=mode=1:parity=1:deint=0",
            "yadif=mode=1:deint=0" });
    check({ "Yadif",
        [](FilterObject& f) {
            f.Yadifparity = 2;
            f.YadifAuto = 1;
        },
        "yadif=mode=0:parity=1:deint=1" });

    check({ "Kernel Deinterlacing", [](FilterObject& f) { f.Kerndeintthres = 10; },
        "kerndeint=thresh=10:map=0:order=0:sharp=0:twoway=0" });
    check({ "Kernel Deinterlacing",
        [](FilterObject& f) {
            f.Kerndeintmap = true;
            f.Kerndeintorder = true;
            f.Kerndeintsharp = true;
            f.Kerndeinttwosharp = true;
        },
        "kerndeint=thresh=0:map=1:order=1:sharp=1:twoway=1" });

    checkRows("W3F Deinterlacing Filter", &FilterObject::w3fdifFilter, kNothing,
        { "w3fdif=filter=complex:deint=all", "w3fdif=filter=simple:deint=all", ":deint=all" });
    checkRows("W3F Deinterlacing Filter", &FilterObject::w3fdifDeint, kNothing,
        { "w3fdif=filter=complex:deint=all", "w3fdif=filter=complex:deint=interlaced", "w3fdif=filter=complex" });
}

TEST_F(VideoFilterBuilderTables, MotionCompensationNeedsAFilterThisFfmpegLacks)
{
    struct McCase {
        Integer mode, parity, qp;
        const char* text;
    };
    const McCase cases[] = {
        { 0, 0, 1, "mcdeint=mode=fast:parity=tff:qp=1" },
        { 1, 1, 5, "mcdeint=mode=medium:parity=bff:qp=5" },
        { 2, 0, 0, "mcdeint=mode=slow:parity=tff:qp=0" },
        { 3, 1, 20, "mcdeint=mode=extra_slow:parity=bff:qp=20" },
        { 4, 2, 3, "qp=3" },
    };
    for (const McCase& c : cases) {
        FilterObject f;
        f.MCDeintMode = c.mode;
        f.MCDeintParity = c.parity;
        f.MCDeintQP = c.qp;
        EXPECT_EQ(motionCompensationDeinterlacing(f), QString::fromLatin1(c.text));
    }

    // Without the filter the user hears so once per compile, and the filters
    // around it are compiled as usual.
    ScriptedDialogService dialogs;
    Properties::mcdeintsupport = false;
    batchObject& item = addItem();
    addFilter(item, QStringLiteral("Fieldorder"));
    addFilter(item, QStringLiteral("Motion-compensation Deinterlacing"));
    addFilter(item, QStringLiteral("Yadif"));
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()), " -vf 'fieldorder=tff,yadif=mode=0:parity=-1:deint=0'");
    EXPECT_EQ(dialogs.messages(),
        QStringList { "The installed FFmpeg does not support the mcdeint video filter.\n\nProcess will continue "
                      "without using the Motion-compensation Deinterlacing video filter." });
    Properties::mcdeintsupport = true;
    compileVideoFilterOptions(lastIndex());
    EXPECT_EQ(videoFilterChain, "fieldorder=tff,mcdeint=mode=fast:parity=tff:qp=0,yadif=mode=0:parity=-1:deint=0");
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(VideoFilterBuilderTables, ColourBalanceAndMatrix)
{
    check({ "Color Balance", kNothing, "" });
    check({ "Color Balance",
        [](FilterObject& f) {
            f.ColorBalanceRS = 25;
            f.ColorBalanceGM = -10;
            f.ColorBalanceBH = 100;
        },
        "colorbalance=rs=0.25,colorbalance=gm=-0.1,colorbalance=bh=1" });
    check({ "Color Balance", [](FilterObject& f) { f.ColorBalanceBS = -5; }, "colorbalance=bs=-0.05" });
    check({ "Color Balance",
        [](FilterObject& f) {
            f.ColorBalanceRH = 50;
            f.ColorBalanceRS = -50;
        },
        "colorbalance=rs=-0.5,colorbalance=rh=0.5" });
    check({ "Color Balance",
        [](FilterObject& f) {
            f.ColorBalanceGS = 1;
            f.ColorBalanceRM = 2;
            f.ColorBalanceBM = 3;
            f.ColorBalanceGH = 4;
        },
        "colorbalance=gs=0.01,colorbalance=rm=0.02,colorbalance=bm=0.03,colorbalance=gh=0.04" });

    const char* const matrices[] = { "bt709", "bt601", "bt470", "bt470bg", "smpte170m", "smpte240m", "bt2020", "fcc" };
    for (int source = 0; source < 8; ++source) {
        const int destination = 7 - source;
        check({ "Convert Color Matrix",
            [=](FilterObject& f) {
                f.ColorMatrixSource = source;
                f.ColorMatrixDestination = destination;
            },
            qPrintable(QStringLiteral("colormatrix=%1:%2").arg(matrices[source], matrices[destination])) });
    }
    check({ "Convert Color Matrix", [](FilterObject& f) { f.ColorMatrixSource = 8; }, "" });
}

TEST_F(VideoFilterBuilderTables, CurvesHistogramAndVignette)
{
    checkRows("Color Curves", &FilterObject::CurvesPreset, kNothing,
        { "", "curves=color_negative", "curves=cross_process", "curves=darker", "curves=increase_contrast",
            "curves=lighter", "curves=linear_contrast", "curves=medium_contrast", "curves=negative",
            "curves=strong_contrast", "curves=vintage", "" });
    check({ "Color Curves", [](FilterObject& f) { f.CurvesASVFile = FileRef("/Volumes/Media/Tones.acv"); },
        "curves=psfile=/Volumes/Media/Tones.acv" });
    // A preset and a file: two descriptions; a path stays one value.
    check({ "Color Curves",
        [](FilterObject& f) {
            f.CurvesPreset = 3;
            f.CurvesASVFile = FileRef("/media/Joe's: tones, [1].acv");
        },
        "curves=darker,curves=psfile=/media/Joe\\\\\\'s\\\\: tones\\, \\[1\\].acv" });

    checkRows("Color Histogram EQ", &FilterObject::HisteqAntibanding,
        [](FilterObject& f) {
            f.HisteqStrength = 20;
            f.HisteqIntensity = 21;
        },
        { "histeq=strength=0.2:intensity=0.21:antibanding=none", "histeq=strength=0.2:intensity=0.21:antibanding=weak",
            "histeq=strength=0.2:intensity=0.21:antibanding=strong", "histeq=strength=0.2:intensity=0.21" });
    check({ "Color Histogram EQ", [](FilterObject& f) { f.HisteqStrength = 100; },
        "histeq=strength=1:intensity=0:antibanding=none" });

    const Prepare at36 = [](FilterObject& f) { f.VignetteAngle = 36; };
    checkRows("Vignette", &FilterObject::VignetteMode, at36,
        { "vignette=angle=PI/5:mode=forward:eval=init:dither=1:aspect=1/1",
            "vignette=angle=PI/5:mode=backward:eval=init:dither=1:aspect=1/1",
            "vignette=angle=PI/5:eval=init:dither=1:aspect=1/1" });
    checkRows("Vignette", &FilterObject::VignetteEval, at36,
        { "vignette=angle=PI/5:mode=forward:eval=init:dither=1:aspect=1/1",
            "vignette=angle=PI/5:mode=forward:eval=frame:dither=1:aspect=1/1",
            "vignette=angle=PI/5:mode=forward:dither=1:aspect=1/1" });
    checkRows("Vignette", &FilterObject::VignetteAspect, at36,
        { "vignette=angle=PI/5:mode=forward:eval=init:dither=1:aspect=1/1",
            "vignette=angle=PI/5:mode=forward:eval=init:dither=1:aspect=3/2",
            "vignette=angle=PI/5:mode=forward:eval=init:dither=1:aspect=16/9",
            "vignette=angle=PI/5:mode=forward:eval=init:dither=1:aspect=4/3",
            "vignette=angle=PI/5:mode=forward:eval=init:dither=1" });
    check({ "Vignette",
        [](FilterObject& f) {
            f.VignetteAngle = 90;
            f.VignetteMode = 1;
            f.VignetteEval = 1;
            f.VignetteDither = true;
            f.VignetteAspect = 2;
        },
        "vignette=angle=PI/2:mode=backward:eval=frame:dither=0:aspect=16/9" });
    // No lens angle: no division by zero.
    check({ "Vignette", kNothing, "vignette=angle=0:mode=forward:eval=init:dither=1:aspect=1/1" });
}

TEST_F(VideoFilterBuilderTables, DenoiseBlurSharpenEdges)
{
    const Case cases[] = {
        { "Denoise Frames (2D DCT)",
            [](FilterObject& f) {
                f.dctdnoizSigma = 4;
                f.dctdnoizOverlap = 15;
            },
            "dctdnoiz=4" },
        { "Denoise Frames (2D DCT)",
            [](FilterObject& f) {
                f.dctdnoizSigma = 4;
                f.dctdnoizOverlap = 8;
            },
            "dctdnoiz=4:overlap=8" },
        { "Denoise Frames (2D DCT)", kNothing, "dctdnoiz=0:overlap=0" },
        { "Boxblur",
            [](FilterObject& f) {
                f.BoxBlurLumaRadius = 2;
                f.BoxBlurLumaPower = 1;
                f.BoxBlurChromaPower = 5;
            },
            "boxblur=luma_radius=min(2\\,min(w\\,h)/2):luma_power=1:chroma_radius=min(2\\,min(cw\\,ch)/2)" },
        { "Boxblur",
            [](FilterObject& f) {
                f.BoxBlurLumaRadius = 2;
                f.BoxBlurLumaPower = 1;
                f.BoxBlurChromaRadius = 3;
                f.BoxBlurChromaPower = 2;
            },
            "boxblur=luma_radius=min(2\\,min(w\\,h)/2):luma_power=1:chroma_radius=min(3\\,min(cw\\,ch)/2):"
            "chroma_power=2" },
        { "Boxblur",
            [](FilterObject& f) {
                f.BoxBlurChromaRadius = -1;
                f.BoxBlurAlphaRadius = 1;
                f.BoxBlurAlphaPower = 2;
            },
            "boxblur=luma_radius=0:luma_power=0:alpha_radius=min(1\\,min(w\\,h)/2):alpha_power=2" },
        { "(Un)Sharpen",
            [](FilterObject& f) {
                f.Unsharpenlumamsizex = 5;
                f.Unsharpenlumamsizey = 5;
                f.UnsharpenLumaAmount = 60;
                f.UnsharpenChromamsizex = 5;
                f.UnsharpenChromamsizey = 5;
                f.UnsharpenChromaAmount = 60;
            },
            "unsharp=luma_msize_x=5:luma_msize_y=5:luma_amount=1:chroma_msize_x=5:chroma_msize_y=5:chroma_amount=1" },
        { "(Un)Sharpen",
            [](FilterObject& f) {
                f.UnsharpenLumaAmount = 25;
                f.UnsharpenChromaAmount = 15;
            },
            // Sizes nobody set are the filter's own 5; -2.5 is below what
            // unsharp takes; a chroma amount of 15 meant "leave the chroma
            // as it is", which the amount 0 does.
            "unsharp=luma_msize_x=5:luma_msize_y=5:luma_amount=-2:chroma_msize_x=5:chroma_msize_y=5:chroma_amount=0" },
        { "(Un)Sharpen",
            [](FilterObject& f) {
                f.UnsharpenLumaAmount = 100;
                f.UnsharpenChromaAmount = 50;
            },
            "unsharp=luma_msize_x=5:luma_msize_y=5:luma_amount=5:chroma_msize_x=5:chroma_msize_y=5:chroma_amount=0" },
        // Odd sizes whose halves add up to 12 at most.
        { "(Un)Sharpen",
            [](FilterObject& f) {
                f.Unsharpenlumamsizex = 4;
                f.Unsharpenlumamsizey = 22;
                f.UnsharpenLumaAmount = 60;
                f.UnsharpenChromamsizex = 23;
                f.UnsharpenChromamsizey = 23;
                f.UnsharpenChromaAmount = 60;
            },
            "unsharp=luma_msize_x=5:luma_msize_y=21:luma_amount=1:chroma_msize_x=13:chroma_msize_y=13:chroma_amount="
            "1" },
        { "3D Denoise",
            [](FilterObject& f) {
                f.hqdn3dLumaSpatial = 4;
                f.hqdn3dChromaSpatial = 3;
                f.hqdn3dLumatmp = 6;
                f.hqdn3dchromatmp = 4;
            },
            "hqdn3d=luma_spatial=4:chroma_spatial=3:luma_tmp=6:chroma_tmp=4" },
        { "Overcompl.Wavelet Denoiser",
            [](FilterObject& f) {
                f.OwDenoiseDepth = 8;
                f.OwDenoiseLumaStrength = 1;
                f.OwDenoiseChromaStrength = 1;
            },
            "owdenoise=depth=8:luma_strength=1:chroma_strength=1" },
        { "Enhanced LBG",
            [](FilterObject& f) {
                f.elbgLength = 256;
                f.elbgSteps = 1;
                f.elbgSeed = -1;
            },
            "elbg=codebook_length=256:nb_steps=1:seed=-1" },
        { "Edge Detect",
            [](FilterObject& f) {
                f.EdgeDetectLow = 10;
                f.EdgeDetectHigh = 30;
            },
            "edgedetect=low=0.1:high=0.3:mode=0" },
        { "Edge Detect",
            [](FilterObject& f) {
                f.EdgeDetectLow = 5;
                f.EdgeDetectHigh = 100;
                f.EdgeDetectMode = 1;
            },
            "edgedetect=low=0.05:high=1:mode=1" },
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(VideoFilterBuilderTables, GraphsThatReplaceTheChain)
{
    ScriptedDialogService dialogs;
    struct GraphCase {
        const char* type;
        Prepare setup;
        const char* graph;
        const char* secondInput;
    };
    const GraphCase cases[] = {
        { "Background Blur", [](FilterObject& f) { f.BlurBackgroundBlurStrength = 40; },
            "[0:v]scale=256/81*iw:256/81*ih,boxblur=luma_radius=min(h\\,w)/40:luma_power=3:chroma_radius=min(cw\\,ch)/"
            "40:chroma_power=1[bg];[bg][0:v]overlay=(W-w)/2:(H-h)/2,setsar=1,crop=w=iw*81/256",
            "" },
        { "Background Blur",
            [](FilterObject& f) {
                f.BlurBackgroundOrientation = 7;
                f.BlurBackgroundBlurStrength = 40;
            },
            "[0:v]scale=ih*16/9:-1,boxblur=luma_radius=min(h\\,w)/40:luma_power=1:chroma_radius=min(cw\\,ch)/"
            "20:chroma_power=1[bg];[bg][0:v]overlay=(W-w)/2:(H-h)/2,crop=h=iw*9/16",
            "" },
        { "FramePack (3D)", [](FilterObject& f) { f.FramePackExternalFile = "/media/right eye.mov"; },
            "[0:v]settb=AVTB,scale=iw/2:ih[left],[1:v]settb=AVTB,scale=iw/2:ih[right],[left][right]framepack=sbs",
            "/media/right eye.mov" },
        { "FramePack (3D)",
            [](FilterObject& f) {
                f.FramePackExternalFile = "/media/r.mov";
                f.FramePackFormat = 1;
            },
            "[0:v]settb=AVTB,scale=iw:ih/2[left],[1:v]settb=AVTB,scale=iw:ih/2[right],[left][right]framepack=tab",
            "/media/r.mov" },
        { "FramePack (3D)",
            [](FilterObject& f) {
                f.FramePackExternalFile = "/media/r.mov";
                f.FramePackFormat = 2;
            },
            "[0:v]settb=AVTB[left],[1:v]settb=AVTB[right],[left][right]framepack=lines", "/media/r.mov" },
        { "FramePack (3D)",
            [](FilterObject& f) {
                f.FramePackExternalFile = "/media/r.mov";
                f.FramePackFormat = 3;
            },
            "[0:v]settb=AVTB[left],[1:v]settb=AVTB[right],[left][right]framepack=columns", "/media/r.mov" },
        { "FramePack (3D)",
            [](FilterObject& f) {
                f.FramePackExternalFile = "/media/r.mov";
                f.FramePackFormat = 4;
            },
            "[0:v]settb=AVTB[left],[1:v]settb=AVTB[right],[left][right]framepack=frameseq", "/media/r.mov" },
        // Without a second view, or with a format the window does not offer,
        // the chain stays.
        { "FramePack (3D)", kNothing, "", "" },
        { "FramePack (3D)",
            [](FilterObject& f) {
                f.FramePackExternalFile = "/media/r.mov";
                f.FramePackFormat = 7;
            },
            "", "/media/r.mov" },
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.graph);
        Properties::batchList.clear();
        FramePackSecondInputFile.clear();
        batchObject& item = addItem();
        ScreenAspectRatioBuffer = " -aspect 16:9";
        videoSection = " -c:v libx264 -aspect 16:9";
        addFilter(item, QStringLiteral("Fieldorder"));
        c.setup(addFilter(item, QString::fromLatin1(c.type)));
        const QString result = compileVideoFilterOptions(lastIndex());
        if (*c.graph) {
            EXPECT_EQ(result, " -filter_complex '" + QString::fromLatin1(c.graph) + "'");
            EXPECT_EQ(words(result).size(), 2);
        } else {
            EXPECT_EQ(result, " -vf 'fieldorder=tff'");
        }
        EXPECT_EQ(FramePackSecondInputFile, QString::fromLatin1(c.secondInput));
        const bool blur = QString::fromLatin1(c.type) == "Background Blur";
        EXPECT_EQ(videoSection, blur ? " -c:v libx264" : " -c:v libx264 -aspect 16:9");
    }
}

TEST_F(VideoFilterBuilderTables, Stereo3dCodes)
{
    const char* const inputs[]
        = { "sbsl", "sbsr", "sbs2l", "sbs2r", "abl", "abr", "ab2l", "ab2r", "al", "ar", "irl", "irr", "icl", "icr" };
    const char* const outputs[] = { "sbsl", "sbsr", "sbs2l", "sbs2r", "abl", "abr", "ab2l", "ab2r", "al", "ar", "irl",
        "irr", "arbg", "argg", "arcg", "arch", "arcc", "arcd", "agmg", "agmh", "agmc", "agmd", "aybg", "aybh", "aybc",
        "aybd", "ml", "mr", "chl", "chr", "icl", "icr", "hdmi" };
    // A row outside a popup leaves that format to ffmpeg.
    for (int in = 0; in <= 14; ++in) {
        const QString text = in < 14 ? "stereo3d=" + QString::fromLatin1(inputs[in]) + ":sbsl" : "stereo3d=out=sbsl";
        check({ "Convert Stereo 3D", [=](FilterObject& f) { f.Stereo3dInputFormat = in; }, qPrintable(text) });
    }
    // HDMI frame packing on a source of no known size falls back to
    // ffmpeg's default output, as every size that gives no 720- or
    // 1080-line views does (below).
    for (int out = 0; out <= 33; ++out) {
        const QString text = out < 32 ? "stereo3d=sbsl:" + QString::fromLatin1(outputs[out]) : "stereo3d=sbsl";
        check({ "Convert Stereo 3D", [=](FilterObject& f) { f.Stereo3dOutputFormat = out; }, qPrintable(text) });
    }
    const struct {
        const char* resolution;
        Integer input;
        const char* chain;
    } hdmi[] {
        { "1920x1080", 0, "stereo3d=sbsl:hdmi" },
        { "1280x720", 2, "stereo3d=sbs2l:hdmi" },
        { "1280x720", 8, "stereo3d=al:hdmi" },
        { "1280x1440", 4, "stereo3d=abl:hdmi" },
        { "1920x2160", 10, "stereo3d=irl:hdmi" },
        { "1280x720", 4, "stereo3d=abl" },
        { "1920x1080", 11, "stereo3d=irr" },
        { "1280x1440", 0, "stereo3d=sbsl" },
        { "320x240", 0, "stereo3d=sbsl" },
        { "1920x1080", -1, "stereo3d=out=hdmi" },
    };
    for (const auto& c : hdmi) {
        SCOPED_TRACE(std::string(c.resolution) + " " + c.chain);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.VideoResolution = QString::fromLatin1(c.resolution);
        FilterObject& filter = addFilter(item, QStringLiteral("Convert Stereo 3D"));
        filter.Stereo3dInputFormat = c.input;
        filter.Stereo3dOutputFormat = FilterTables::kStereo3dHdmiRow;
        compileVideoFilterOptions(lastIndex());
        EXPECT_EQ(videoFilterChain, QString::fromLatin1(c.chain));
    }
    check({ "Convert Stereo 3D",
        [](FilterObject& f) {
            f.Stereo3dInputFormat = -1;
            f.Stereo3dOutputFormat = 40;
        },
        "stereo3d" });
}

} // namespace
