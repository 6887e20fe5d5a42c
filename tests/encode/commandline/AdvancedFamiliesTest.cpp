// The advanced section for fixture items, checked as exact text: the
// families after x265, from VVenC to the thread count.

#include "encode/commandline/AdvancedQuiet.h"
#include "encode/commandline/CompilerFixture.h"

#include "platform/SystemInformation.h"
#include "support/ScriptedDialogService.h"

#include <functional>

namespace {

using ItemSetup = std::function<void(batchObject&, AdvancedObject&)>;

struct Case {
    const char* name;
    const char* codec;
    ItemSetup setup;
    const char* text;
    bool tail = false; // the text ends the advanced text (an encoder family writes before it)
};

class AdvancedFamiliesTest : public CompilerFixture {
protected:
    batchObject& videoItem(const QString& codec)
    {
        batchObject& item = addVideoItem(codec);
        item.EncodeVideoStreamsObjects.front()->fps = QStringLiteral("Original");
        return item;
    }

    // The advanced text of an item whose generic options are quiet, with
    // the quantizer options (always written for these codecs) taken out.
    QString compiled(const Case& c)
    {
        clearModuleVariables();
        batchObject& item = videoItem(QString::fromUtf8(c.codec));
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        quietGenericFamilies(a);
        if (c.setup)
            c.setup(item, a);
        return EncodeFunctions::compileAdvancedOptions(lastIndex());
    }

    template <size_t N> void checkAll(const Case (&cases)[N])
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const QString text = compiled(c);
            if (c.tail)
                EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.text))) << text.toStdString();
            else
                EXPECT_EQ(text, QString::fromUtf8(c.text));
            Properties::hash265videotoolboxSupport = Properties::hash264videotoolboxSupport = false;
        }
    }
};

// Each gated family writes only for the keys of its gate: an equality test
// compares the whole key, a containment test looks anywhere, letter case
// aside; the transport-stream options test the container key.
TEST_F(AdvancedFamiliesTest, FamiliesEnterOnlyForTheirOwnKeys)
{
    // What each family always writes once it is entered, with the settings
    // below.
    const struct {
        const char* family;
        const char* mark;
    } marks[] = {
        { "DNxHR", " -profile:v dnxhr" },
        { "HAP", " -format hap" },
        { "VVenC", " -period " },
        { "GIF", " -gifflags " },
        { "APNG", " -plays " },
        { "VPX", " -auto-alt-ref " },
        { "GOP", " -keyint_min " },
        { "FFV1", " -context " },
        { "AV1", " -denoise-block-size " },
        { "WebP", " -compression_level " },
        { "TS", " -f mpegts" },
    };
    const struct {
        const char* codec;
        const char* container;
        QStringList families;
    } rows[] = {
        { "MPEG4", "MKV", { "GOP" } },
        { "H266", "MKV", { "VVenC", "GOP" } },
        { "H266X", "MKV", { "GOP" } },
        { "gif", "GIF", { "GIF", "GOP" } },
        { "APNG", "APNG", { "APNG", "GOP" } },
        { "VP8", "WEBM", { "VPX", "GOP" } },
        { "VP9", "WEBM", { "VPX", "GOP" } },
        { "VP9X", "WEBM", { "GOP" } },
        { "FFV1", "MKV", { "FFV1", "GOP" } },
        { "AV1", "MKV", { "AV1", "GOP" } },
        { "WEBP", "WEBP", { "WebP", "GOP" } },
        { "DNxHR", "MOV", { "DNxHR" } },
        { "HAP", "MOV", { "HAP" } },
        { "H265", "MKV", {} },
        { "MPEG2VIDEO", "MPEG TS", { "TS", "GOP" } },
        { "MPEG2VIDEO", "AVCHD", { "TS", "GOP" } },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.codec) + " in " + r.container);
        const Case c { "gates", r.codec,
            [&](batchObject& item, AdvancedObject& a) {
                item.EncodeContainer = QString::fromUtf8(r.container);
                a.EncodeOption_GOPAutoSet = true;
                a.EncodeOption_AV1Encoder = 0;
                a.EncodeOption_GIFpictureOffsetting = true;
                a.EncodeOption_VP8autoaltref = true;
            },
            "" };
        const QString text = compiled(c);
        for (const auto& m : marks) {
            EXPECT_EQ(text.contains(QLatin1String(m.mark)), r.families.contains(QLatin1String(m.family)))
                << m.family << ": " << text.toStdString();
        }
    }
}

// The families follow one another in their fixed order, the thread count
// last.
TEST_F(AdvancedFamiliesTest, FamiliesFollowTheirFixedOrder)
{
    Properties::hasSTVParamsAvailable = true;
    Preferences::shared().PrefCoreSelecting = 3;
    const auto everything = [](const char* container) {
        return [=](batchObject& item, AdvancedObject& a) {
            item.EncodeContainer = QString::fromUtf8(container);
            a.EncodeOption_FieldDominance = 1;
            a.EncodeOption_Trellis = 1;
            a.EncodeOption_KeepQuantizerBetween = 0.7;
            a.EncodeOption_BitExact = true;
            a.EncodeOption_Scaler = 9;
            a.EncodeOption_SCThreshold = 40;
            a.EncodeOption_GOPSize = QStringLiteral("250");
            a.EncodeOption_Qmin = 2;
            a.EncodeOption_Qmax = 31;
            a.EncodeOption_ColorPrimaries = 1;
            a.EncodeOption_MPEG2SeqDispExt = 1;
            a.EncodeOption_CopyTimestamp = true;
            a.EncodeOption_ThreadType = 2;
        };
    };
    const Case cases[] = {
        { "MPEG-4 in a transport stream", "MPEG4", everything("MPEG TS"),
            " -top 1 -trellis 1 -qsquish 0.7 -flags +bitexact -sws_flags lanczos -sc_threshold 40 -g 250 -qmin 2"
            " -qmax 31 -color_primaries bt709 -f mpegts -seq_disp_ext 0  -copyts -thread_type frame -threads 2" },
        { "GIF", "GIF", everything("GIF"),
            " -top 1 -trellis 1 -qsquish 0.7 -flags +bitexact -sws_flags lanczos -sc_threshold 40 -g 250 -qmin 2"
            " -qmax 31 -color_primaries bt709 -seq_disp_ext 0  -copyts -thread_type frame -threads 2" },
        { "VP9", "VP9", everything("WEBM"),
            " -top 1 -qsquish 0.7 -flags +bitexact -sws_flags lanczos -sc_threshold 40 -g 250 -qmin 2 -qmax 31"
            " -color_primaries bt709 -seq_disp_ext 0  -copyts -thread_type frame -threads 2" },
        { "AV1", "AV1", everything("MKV"),
            " -top 1 -qsquish 0.7 -flags +bitexact -sws_flags lanczos -g 250 -svtav1-params"
            " hierarchical-levels=4:tile-columns=0:tile-rows=0 -color_primaries bt709 -seq_disp_ext 0"
            "  -copyts -thread_type frame -threads 2" },
        { "WebP", "WEBP", everything("WEBP"),
            " -top 1 -trellis 1 -qsquish 0.7 -flags +bitexact -sws_flags lanczos -sc_threshold 40 -g 250 -qmin 2"
            " -qmax 31 -lossless 0 -loop 1 -compression_level 4 -preset -1 -color_primaries bt709 -seq_disp_ext 0"
            "  -copyts -thread_type frame -threads 2" },
        { "FFV1", "FFV1", everything("MKV"),
            " -top 1 -trellis 1 -qsquish 0.7 -flags +bitexact -sws_flags lanczos -sc_threshold 40 -g 250 -coder 0"
            " -context 0 -level 1 -color_primaries bt709 -seq_disp_ext 0  -copyts -thread_type frame -threads 2" },
    };
    checkAll(cases);
}

// What a software-encoded item writes while its advanced settings are those
// of a new settings object: nothing, the encoder keeps its own tuning (the
// zeros of trellis, scaler, quantizer squish and factor, scene threshold and
// the libvpx numbers are the values nobody set).
TEST_F(AdvancedFamiliesTest, NewSettingsObject)
{
    const struct {
        const char* codec;
        const char* text;
    } rows[] = {
        { "MPEG4", "" },
        { "PRORES", "" },
        { "VP9", "" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.codec);
        clearModuleVariables();
        videoItem(QString::fromUtf8(r.codec));
        EXPECT_EQ(EncodeFunctions::compileAdvancedOptions(lastIndex()), QString::fromUtf8(r.text));
    }
}

TEST_F(AdvancedFamiliesTest, VVenC)
{
    const Case cases[] = {
        { "new settings", "H266", nullptr, " -preset 0 -tier 0 -period 1" },
        { "perceptual quantisation off and the list", "H266",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOptionVVencQPA = false;
                a.EncodeOptionVVencHDRMode = 1;
                a.EncodeOptionVVencSDRMode = 3;
                a.EncodeOptionVVencRefreshType = 2;
            },
            " -preset 0 -tier 0 -period 1 -qpa 0  -vvenc-params hdr=hdr10:sdr=sdr_470bg:refreshtype=idr" },
        { "mode outside the table", "H266", [](batchObject&, AdvancedObject& a) { a.EncodeOptionVVencHDRMode = 5; },
            " -preset 0 -tier 0 -period 1" },
        { "not for other codecs", "H265X", nullptr, "" },
    };
    checkAll(cases);
}

TEST_F(AdvancedFamiliesTest, FieldOrderDctCoderTrellisAndMotionSearch)
{
    const Case cases[] = {
        { "trellis row 0 leaves the encoder's own", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_Trellis = 0; }, "" },
        { "everything for H264", "H264RGB",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_FieldDominance = 2;
                a.EncodeOption_DCTalgorithm = 4;
                a.EncodeOption_CoderType = 3;
                a.EncodeOption_Trellis = 2;
                a.EncodeOption_MotionEstimation = 3;
                a.EncodeOption_PreCMP = 6;
                a.EncodeOption_ILDCTcmp = 11;
            },
            " -top 0 -dct faan -trellis 2 -motion-est tesa -precmp rd -ildctcmp zero" },
        { "interlaced comparisons that crash the encoder are left out", "MPEG2VIDEO",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_MBcmp = 1;
                a.EncodeOption_ILDCTcmp = 1;
            },
            " -mbcmp sse" },
        { "H265 keeps field order, DCT and comparison only", "H265",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_HWVideoToolbox = false;
                a.EncodeOption_FieldDominance = 1;
                a.EncodeOption_CoderType = 3;
                a.EncodeOption_Trellis = 1;
                a.EncodeOption_MotionEstimation = 1;
                a.EncodeOption_CMP = 2;
            },
            " -top 1 -cmp satd", true },
        { "a target type with a dash drops the motion search", "MPEG2VIDEO",
            [](batchObject& item, AdvancedObject& a) {
                item.EncodeGeneralObject.front()->EncodeOption_TargetType = QStringLiteral("pal-dvd");
                a.EncodeOption_MotionEstimation = 7;
            },
            "" },
        { "values outside the tables", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_MotionEstimation = 11;
                a.EncodeOption_CMP = 12;
                a.EncodeOption_SubCMP = -1;
                a.EncodeOption_Trellis = 3;
            },
            "" },
    };
    checkAll(cases);
}

TEST_F(AdvancedFamiliesTest, GifAndApng)
{
    const Case cases[] = {
        { "GIF first choices", "GIF",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_GIFLoops = QStringLiteral("Indefinitely");
                a.EncodeOption_GIFLoopDelay = QStringLiteral("No delay");
            },
            " -loop 0" },
        { "GIF no loop and a delay", "GIF",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_GIFpictureOffsetting = true;
                a.EncodeOption_GIFtransparencyDetection = true;
                a.EncodeOption_GIFLoops = QStringLiteral("No loop");
                a.EncodeOption_GIFLoopDelay = QStringLiteral("500ms");
            },
            " -gifflags +offsetting+transdiff -loop -1 -final_delay 500" },
        { "GIF loop count and typed delay", "GIF",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_GIFLoops = QStringLiteral("5");
                a.EncodeOption_GIFLoopDelay = QStringLiteral("150 -y");
            },
            " -loop 5 -final_delay 150" },
        { "GIF loop 0", "GIF", [](batchObject&, AdvancedObject& a) { a.EncodeOption_GIFLoops = QStringLiteral("0"); },
            "" },
        { "GIF one flag", "GIF", [](batchObject&, AdvancedObject& a) { a.EncodeOption_GIFtransparencyDetection = true; },
            " -gifflags +transdiff" },
        { "APNG indefinitely", "APNG",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_APNGLoop = QStringLiteral("Indefinitely"); },
            " -plays 0" },
        { "APNG plays", "APNG", [](batchObject&, AdvancedObject& a) { a.EncodeOption_APNGLoop = QStringLiteral("15"); },
            " -plays 15" },
        { "APNG empty choice", "APNG", nullptr, " -plays 0" },
        { "APNG typed words", "APNG",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_APNGLoop = QStringLiteral("many times"); },
            " -plays many\\ times" },
    };
    checkAll(cases);
}

// The palette graph of an animated GIF stands in for the item's video filter
// chain: one -filter_complex that takes the chain in, never a second -vf. A
// graph of the filters' own keeps its place, and the user hears why the GIF
// gets no palette of its own.
TEST_F(AdvancedFamiliesTest, GifPaletteTakesInTheFilterChain)
{
    static QString filters;
    static bool copied = false;
    silenceCompilers();
    EncodeFunctions::SectionCompilers& compilers = EncodeFunctions::sectionCompilers();
    compilers.video = [](qint64) {
        EncodeFunctions::isVideoPassthru = copied;
        return QStringLiteral(" -c:v gif");
    };
    compilers.advanced = EncodeFunctions::compileAdvancedOptions;
    compilers.videoFilter = [](qint64) { return filters; };
    const struct {
        const char* name;
        const char* filters;
        bool palette;
        bool copied;
        const char* videoFilterPart; // as the line carries it
        qsizetype messages;
    } rows[] = {
        { "no filters", "", true, false,
            " -filter_complex '[0:v] split [a][b];[a] palettegen [p];[b][p] paletteuse' -sn", 0 },
        { "a filter chain", " -vf 'scale=160:-2,hflip'", true, false,
            " -filter_complex '[0:v] scale=160:-2,hflip,split [a][b];[a] palettegen [p];[b][p] paletteuse' -sn", 0 },
        { "a chain with a quote", " -vf 'drawtext=text=Joe'\\''s'", true, false,
            " -filter_complex '[0:v] drawtext=text=Joe'\\''s,split [a][b];[a] palettegen [p];[b][p] paletteuse' -sn",
            0 },
        { "palette off", " -vf 'scale=160:-2'", false, false, " -vf 'scale=160:-2' -sn", 0 },
        { "a graph of the filters' own", " -filter_complex '[0:v]scale=160:-2[v]' -map '[v]'", true, false,
            " -filter_complex '[0:v]scale=160:-2[v]' -map '[v]' -sn", 1 },
        { "copied video", "", true, true, " -sn", 0 },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ScriptedDialogService dialogs;
        filters = QString::fromUtf8(r.filters);
        copied = r.copied;
        batchObject& item = videoItem(QStringLiteral("GIF"));
        item.EncodeContainer = QStringLiteral("GIF");
        item.destinationPath = FileRef(folder + QStringLiteral("/out"));
        item.EncodeFileExtension = QStringLiteral(".gif");
        item.EncodeAdvancedObject.front()->EncodeOption_GIFAlpha = r.palette;
        ASSERT_TRUE(EncodeFunctions::createCommandLine(lastIndex(), QString()));
        const QString line = item.encode_FFmpegCommandLine;
        EXPECT_TRUE(line.contains(QString::fromUtf8(r.videoFilterPart) + QStringLiteral(" -y "))) << line.toStdString();
        const QStringList args = words(line);
        EXPECT_EQ(args.count(QStringLiteral("-filter_complex")) + args.count(QStringLiteral("-vf")),
            (*r.filters || (r.palette && !r.copied)) ? 1 : 0)
            << line.toStdString();
        EXPECT_EQ(dialogs.messages().size(), r.messages);
    }
    copied = false;
}

TEST_F(AdvancedFamiliesTest, Vpx)
{
    const char* defaults = "";
    const Case cases[] = {
        { "VP8 new settings", "VP8", nullptr, defaults },
        { "VP9 new settings", "VP9", nullptr, defaults },
        { "every row", "VP9",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_VP8Profile = 2;
                a.EncodeOption_VP8CpuUsed = -16;
                a.EncodeOption_VP8Quality = 2;
                a.EncodeOption_VP8Tune = 2;
                a.EncodeOption_VP8DeadLine = 3;
                a.EncodeOption_VP8Errorresilience2 = 1;
                a.EncodeOption_VP8ARNR = 1;
                a.EncodeOption_VP8maxintrarate = 1;
                a.EncodeOption_VP8UndershootPCT = 11;
                a.EncodeOption_VP8OvershootPCT = 21;
                a.EncodeOption_VP8autoaltref = true;
                a.EncodeOption_VP8Scharpness = 1;
                a.EncodeOption_VP9mingfinterval = 0;
                a.EncodeOption_VP9enabletpl = false;
                a.EncodeOption_VP9rowmt = false;
                a.EncodeOption_VP9lossless = true;
                a.EncodeOption_VP9corpuscomplexity = 50;
                a.EncodeOption_vp9tilerows = 2;
                a.EncodeOption_vp9tilecolumns = -1;
                a.EncodeOption_VP8Resilience = true;
                a.EncodeOption_VP8UseALTREF = true;
                a.EncodeOption_VP8LagFrames = 25;
                a.EncodeOption_VP8NoiseSensitivity = -2;
                a.EncodeOption_VP8strength = 3;
                a.EncodeOption_VP8ALTREFNRMaxFrames = 7;
                a.EncodeOption_VP8AlphaMode = true;
            },
            " -profile 2 -cpu-used -8 -quality good -tune ssim -deadline realtime -error-resilient partitions"
            " -arnr-type 1 -max-intra-rate 0 -undershoot-pct 10 -overshoot-pct 20 -auto-alt-ref 1 -sharpness 1"
            " -min-gf-interval 0 -enable-tpl 0 -row-mt 0 -lossless 1 -corpus-complexity 50 -tile-rows 2"
            " -vp8flags +error_resilient+altref -lag-in-frames 25 -arnr-maxframes 7"
            " -metadata:s:v:0 alpha_mode='1'" },
        { "only the alt-ref flag", "VP8",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_VP8CpuUsed = 1;
                a.EncodeOption_VP8UseALTREF = true;
                a.EncodeOption_VP8strength = 3;
                a.EncodeOption_vp9tilerows = -1;
                a.EncodeOption_vp9tilecolumns = -1;
            },
            " -vp8flags +altref" },
        { "the VP8 encoder's wider speed range", "VP8",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_VP8CpuUsed = -20; }, " -cpu-used -16" },
    };
    checkAll(cases);
}

TEST_F(AdvancedFamiliesTest, TuningFlagsAndScaler)
{
    const Case cases[] = {
        { "nothing written when quiet", "MPEG4", nullptr, "" },
        { "new settings", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a = AdvancedObject();
                a.EncodeOption_Trellis = -1;
            },
            "" },
        { "tuning", "H264RGB",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_KeepQuantizerBetween = 0.71;
                a.EncodeOption_MotionQuality = 8;
                a.EncodeOption_MERange = 24;
                a.EncodeOption_PIQFactor = 0;
                a.EncodeOption_PIQOffset = -25;
                a.EncodeOption_Strategy = 3;
                a.EncodeOption_BFrames = 18;
                a.EncodeOption_Refs = 5;
            },
            " -qsquish 0.71 -subq 8 -me_range 24 -i_qoffset -0.25 -b_strategy 2 -bf 16 -refs 4" },
        { "an x264 profile leaves only the references", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_264Profile = 2;
                a.EncodeOption_KeepQuantizerBetween = 0.7;
                a.EncodeOption_BFrames = 3;
                a.EncodeOption_Refs = 3;
            },
            " -refs 2" },
        { "B-frames automatic, none; three references unwritten", "PRORES",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_MotionQuality = 4;
                a.EncodeOption_BFrames = 1;
                a.EncodeOption_Refs = 4;
            },
            "" },
        { "only x264 chooses its B-frames", "H264RGB",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_BFrames = 1; }, " -bf -1" },
        { "no B-frames for Sorenson", "SORENSON", [](batchObject&, AdvancedObject& a) { a.EncodeOption_BFrames = 2; },
            "" },
        { "flags", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_BitExact = a.EncodeOption_4Vector = a.EncodeOption_ClosedGOP = true;
                a.EncodeOption_AllowSpeedTricks = a.EncodeOption_PlaceGlobalHeaders = true;
                a.EncodeOption_NAQ = true;
                a.EncodeOption_DataPart = a.EncodeOption_NonLinearQuantizer = true;
                a.EncodeOption_IntraDCprecision = 9;
            },
            " -sc_threshold 1000000000 -flags +bitexact+mv4+cgop -flags2 +fast+local_header -mpv_flags +naq"
            " -data_partitioning 1 -non_linear_quant 1" },
        { "MPEG-2: no four vectors, the DC precision in 8 to 11 bits", "MPEG2VIDEO",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_4Vector = a.EncodeOption_PelMotion = true;
                a.EncodeOption_IntraDCprecision = 12;
            },
            " -dc 11" },
        { "DNxHR takes no flags: its profiles are progressive", "DNxHR",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_ILDCT = a.EncodeOption_Loop = a.EncodeOption_AllowSpeedTricks = a.EncodeOption_NAQ
                    = a.EncodeOption_Altscantable = true;
            },
            " -profile:v dnxhr_lb -alternate_scan 1" },
        { "H265 gets no flags", "H265",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_HWVideoToolbox = true;
                Properties::hash265videotoolboxSupport = true;
                a.EncodeOption_BitExact = a.EncodeOption_UseMPEGQuantizer = true;
                a.EncodeOption_IntraDCprecision = 9;
            },
            " -realtime 0" },
        { "scaler, dither, prediction, decision, equation", "H264RGB",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_Scaler = 0;
                a.EncodeOption_ScalerDither = 5;
                a.EncodeOption_PredictionMethode = 2;
                a.EncodeOption_MBD = 2;
                a.EncodeOption_LightMotionBlur = true;
            },
            " -sws_dither none -pred plane -mbd rd" },
        { "the equation only for ffmpeg's MPEG encoders; scaler default writes nothing", "MPEG2VIDEO",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_Scaler = 16;
                a.EncodeOption_LightMotionBlur = true;
            },
            " -rc_eq 'tex^(1-qComp)'" },
    };
    checkAll(cases);
}

TEST_F(AdvancedFamiliesTest, GopOptions)
{
    const auto gop = [](bool automatic, const char* outputRate, const char* sourceRate, Integer multiplier,
                         Integer minimum, const char* size = "Auto") {
        return [=](batchObject& item, AdvancedObject& a) {
            a.EncodeOption_GOPAutoSet = automatic;
            a.EncodeOption_AutoGOPMultiplier = multiplier;
            a.EncodeOption_KeyintMin = minimum;
            a.EncodeOption_GOPSize = QString::fromUtf8(size);
            item.EncodeVideoStreamsObjects.front()->fps = QString::fromUtf8(outputRate);
            item.VideoFPS = QString::fromUtf8(sourceRate);
        };
    };
    const Case cases[] = {
        { "PAL x2", "MPEG4", gop(true, "25fps PAL", "29.97", 1, 0), " -keyint_min 25 -g 50" },
        { "NTSC film x0.5", "MPEG4", gop(true, "23.976fps NTSC", "", 3, 0), " -keyint_min 24 -g 12" },
        { "source x10", "MPEG4", gop(true, "Original", "29.97", 2, 0), " -keyint_min 30 -g 300" },
        { "rate -1 reads the source", "MPEG4", gop(true, "-1", "25", 0, 0), " -keyint_min 25 -g 25" },
        { "no rate", "MPEG4", gop(true, "Original", "", 1, 0), " -keyint_min 0 -g 0" },
        { "typed minimum, multiplier outside", "MPEG4", gop(true, "25", "", 4, 10), " -keyint_min 10 -g 0" },
        { "typed size alone", "MPEG4", gop(false, "25", "", 1, 0, "12.5"), " -g 12.5" },
        { "typed minimum alone", "MPEG4", gop(false, "25", "", 1, 7, ""), " -keyint_min 7" },
        { "scene change threshold 0 is the unset value", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_SCThreshold = 0; }, "" },
        { "scene change threshold", "MPEG4", [](batchObject&, AdvancedObject& a) { a.EncodeOption_SCThreshold = 1; },
            " -sc_threshold 1" },
        { "no threshold for AV1", "AV1",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_SCThreshold = 40;
                a.EncodeOption_AV1Encoder = 2; // neither AV1 encoder's own options
                a.EncodeOption_KeyintMin = 3;
            },
            " -keyint_min 3" },
        { "nothing for DNxHD", "DNxHD", gop(true, "25", "", 1, 0), "" },
    };
    checkAll(cases);
}

TEST_F(AdvancedFamiliesTest, QuantizerAndFfv1)
{
    const auto crf = [](std::function<void(batchObject&, AdvancedObject&)> more) {
        return [=](batchObject& item, AdvancedObject& a) {
            EncodeFunctions::useCRF = true;
            more(item, a);
        };
    };
    const auto quantizers = [](AdvancedObject& a) {
        a.EncodeOption_Qmin = 2;
        a.EncodeOption_Qmax = 31;
        a.EncodeOption_QDiff = 4;
        a.EncodeOption_Qcompress = 0.6;
        a.EncodeOption_QBlur = 0.5;
        a.EncodeOption_QConstant = 2;
    };
    const auto q = [=](batchObject&, AdvancedObject& a) { quantizers(a); };
    const Case cases[] = {
        { "without constant quality", "MPEG4", q, " -qmin 2 -qmax 31 -qscale 2" },
        { "with constant quality", "MPEG4", crf(q), " -qmin 2 -qmax 31 -qdiff 4 -qcomp 0.6 -qblur 0.5 -qscale 2" },
        { "the non-linear quantiser keeps the largest at 28", "MPEG2VIDEO",
            [=](batchObject&, AdvancedObject& a) {
                quantizers(a);
                a.EncodeOption_NonLinearQuantizer = true;
            },
            " -non_linear_quant 1 -qmin 2 -qmax 28 -qscale 2" },
        { "the non-linear quantiser without a largest", "MPEG2VIDEO",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_NonLinearQuantizer = true; },
            " -non_linear_quant 1 -qmax 28" },
        { "VOB scale alone", "MPEG2VIDEO",
            [](batchObject& item, AdvancedObject& a) {
                item.EncodeContainer = QStringLiteral("VOB");
                a.EncodeOption_QConstant = 3;
            },
            " -qscale 3" },
        { "not-set values", "MPEG4", crf([](batchObject&, AdvancedObject& a) {
             a.EncodeOption_Qmax = 31;
             a.EncodeOption_QDiff = 3;
             a.EncodeOption_Qcompress = 0.5;
             a.EncodeOption_QBlur = -1;
         }),
            " -qmin 0 -qmax 31" },
        // ffmpeg's MPEG encoders refuse a largest quantizer of 0, and x264
        // would encode losslessly: the limits of a new settings object are
        // left out.
        { "largest quantizer 0", "MPEG4", [](batchObject&, AdvancedObject& a) { a.EncodeOption_Qmin = 3; }, "" },
        { "hardware encoder", "MPEG4",
            [=](batchObject&, AdvancedObject& a) {
                quantizers(a);
                a.EncodeOption_HWVideoToolbox = true;
                Properties::hash264videotoolboxSupport = true;
            },
            " -realtime 0" },
        { "codecs without the generic quantizer", "DVVIDEO", q, "" },
        { "FFV1 version 3", "FFV1",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_FFVCoder = 1;
                a.EncodeOption_FFVContext = 1;
                a.EncodeOption_FFVVersion = 1;
            },
            " -coder 1 -context 1 -level 3" },
        { "FFV1 version outside the table", "FFV1",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_FFVVersion = 2; }, " -coder 0 -context 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearModuleVariables();
        batchObject& item = videoItem(QString::fromUtf8(c.codec));
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        quietGenericFamilies(a);
        c.setup(item, a);
        EXPECT_EQ(EncodeFunctions::compileAdvancedOptions(lastIndex()), QString::fromUtf8(c.text));
        EncodeFunctions::useCRF = false;
        Properties::hash264videotoolboxSupport = false;
    }
}

TEST_F(AdvancedFamiliesTest, VideoToolboxOnlyWhereThePlatformHasIt)
{
    const ItemSetup hardware = [](batchObject&, AdvancedObject& a) {
        a.EncodeOption_HWVideoToolbox = true;
        a.EncodeOption_HWVideoToolboxAllowSoftEnc = true;
        a.EncodeOptionHWVTAlpha = 75;
        a.EncodeOption_HWVideoToolboxCoder = 2;
        a.EncodeOption_HWVideoToolboxProfile = 1;
    };
    const Case without { "no hardware framework", "PRORES", hardware, "" };
    EXPECT_EQ(compiled(without), QString());
    Properties::hash264videotoolboxSupport = true;
    const Case with { "hardware framework", "PRORES", hardware, "" };
    EXPECT_EQ(
        compiled(with), QStringLiteral(" -allow_sw 1 -realtime 0 -alpha_quality 0.75 -coder 2 -profile:v baseline"));
}

TEST_F(AdvancedFamiliesTest, Av1)
{
    const Case cases[] = {
        { "SVT-AV1 new settings", "AV1", nullptr,
            " -svtav1-params hierarchical-levels=4:tile-columns=0:tile-rows=0" },
        { "SVT-AV1 every item", "AV1",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOptionAV1HieLevel = 0;
                a.EncodeOptionAV1Preset = 0;
                a.EncodeOptionAV1TileColumns = 2;
                a.EncodeOptionAV1TileRows = 1;
                a.EncodeOptionAV1SCDetection = true;
                a.EncodeOptionAV1LADepth = 0;
                a.EncodeOptionAV1SCDynamicGOP = true;
                a.EncodeOptionAV1writeHDR = true;
                a.EncodeOptionAV1Tier = 2;
            },
            " -svtav1-params hierarchical-levels=3:preset=0:tile-columns=2:tile-rows=1:scd=1:lookahead=0:enable-dg=0:"
            "enable-hdr=1:tier=2" },
        { "libaom new settings", "AV1", [](batchObject&, AdvancedObject& a) { a.EncodeOption_AV1Encoder = 0; },
            " -usage 0 -denoise-block-size 32 -cpu-used 4" },
        { "libaom rows", "AV1",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_AV1Encoder = 0;
                a.EncodeOptionAV1RowBasedMultiThreading = a.EncodeOptionAV1CDEF = true;
                a.EncodeOptionAV1DenoiseLevel = 99;
                a.EncodeOptionAV1DenoiseBlockSize = 8;
                a.EncodeOptionAV1Datarateundershoot = 10;
                a.EncodeOptionAV1Datarateovershoot = 20;
                a.EncodeOptionAV1cpuused = 1;
                a.EncodeOptionAV1Dropthreshold = -3;
                a.EncodeOptionAV1Tune = 1;
                a.EncodeOptionAV1Paletteprediction = a.EncodeOptionAV1Realtime = true;
            },
            " -row-mt 1 -enable-cdef 0 -usage 0 -denoise-noise-level -0.99 -undershoot-pct 10 -overshoot-pct 20"
            " -drop-threshold -3 -tune 0 -enable-palette 1 -usage realtime" },
        { "another encoder value writes nothing", "AV1",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_AV1Encoder = 2; }, "" },
        { "not for VP9", "VP9",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_VP8CpuUsed = 1;
                a.EncodeOption_VP8strength = 3;
                a.EncodeOption_vp9tilerows = -1;
                a.EncodeOption_vp9tilecolumns = -1;
            },
            "" },
    };
    Properties::hasSTVParamsAvailable = true;
    checkAll(cases);
    Properties::hasSTVParamsAvailable = false;
    EXPECT_EQ(compiled(cases[0]), QString());
}

TEST_F(AdvancedFamiliesTest, WebpAndThePassthroughResets)
{
    const Case cases[] = {
        { "WebP starting settings", "WEBP", nullptr, " -lossless 0 -loop 1 -compression_level 4 -preset -1" },
        { "WebP lossless, loop, preset outside", "WEBP",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOptionWebpLossless = a.EncodeOptionWebpLoop = true;
                a.EncodeOptionWebpPreset = 7;
            },
            " -lossless 1 -loop 0 -compression_level 4" },
    };
    checkAll(cases);

    // A copied stream drops everything before the colour options; the colour
    // options stay only for a ProRes source; the muxer options always stay.
    const auto copied = [](const char* source) {
        return [=](batchObject& item, AdvancedObject& a) {
            EncodeFunctions::isVideoPassthru = true;
            item.VideoDisplayInfo = QString::fromUtf8(source);
            item.EncodeContainer = QStringLiteral("MPEG TS");
            a.EncodeOption_DecodeSeekToAny = true;
            a.EncodeOptionWebpLoop = true;
            a.EncodeOption_ColorPrimaries = 1;
            a.EncodeOption_CopyTimestamp = true;
        };
    };
    const Case copies[] = {
        { "copied from H.264", "PassThru", copied("h264 (High)"), " -f mpegts  -copyts" },
        { "copied from ProRes", "PassThru", copied("prores (HQ)"), " -color_primaries bt709 -f mpegts  -copyts" },
    };
    for (const Case& c : copies) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compiled(c), QString::fromUtf8(c.text));
        EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -seek2any 1"));
    }
}

TEST_F(AdvancedFamiliesTest, Colour)
{
    const Case cases[] = {
        { "HDR10", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_ColorPrimaries = 7;
                a.EncodeOption_ColorTransfert = 14;
                a.EncodeOption_ColorSpace = 4;
                a.EncodeOption_ColorRange = 1;
                a.EncodeOption_chromasamplelocation = 1;
            },
            " -color_primaries bt2020 -color_trc smpte2084 -colorspace bt2020_ncl -color_range mpeg"
            " -chroma_sample_location 1" },
        { "HLG source with the 10-bit HDR preset keeps its transfer", "MPEG4",
            [](batchObject& item, AdvancedObject& a) {
                item.EncodePresetName = QStringLiteral("My H265 Main Profile 10bit HDR copy");
                item.VideoTransferCharacteristics = QStringLiteral("HLG");
                a.EncodeOption_ColorTransfert = 16;
                a.EncodeOption_ColorRange = 2;
            },
            " -color_range jpeg" },
        { "HLG source, other preset", "MPEG4",
            [](batchObject& item, AdvancedObject& a) {
                item.VideoTransferCharacteristics = QStringLiteral("HLG");
                a.EncodeOption_ColorTransfert = 16;
            },
            " -color_trc arib-std-b67" },
        { "outside the tables", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_ColorPrimaries = 13;
                a.EncodeOption_chromasamplelocation = -1;
            },
            "" },
    };
    checkAll(cases);
}

TEST_F(AdvancedFamiliesTest, TransportStreamAndEncoderExtras)
{
    const auto ts = [](std::function<void(AdvancedObject&)> more, const char* container = "MPEG TS") {
        return [=](batchObject& item, AdvancedObject& a) {
            item.EncodeContainer = QString::fromUtf8(container);
            more(a);
        };
    };
    const Case cases[] = {
        { "defaults", "MPEG4", ts([](AdvancedObject&) {}), " -f mpegts" },
        { "every option", "MPEG4", ts([](AdvancedObject& a) {
             a.EncodeOption_MpegTSm2tsMode = a.EncodeOption_MpegTSReemitPATPMT = a.EncodeOption_MpegTSLATM
                 = a.EncodeOption_MpegTSDontoffset = true;
             a.EncodeOption_MpegTSPMTStart = QStringLiteral("1000");
             a.EncodeOption_MpegTSStart_pid = QStringLiteral("0x20");
             a.EncodeOption_MpegTSPayloadSize = QStringLiteral("2930");
             a.EncodeOption_MpegTSResendHeaders = QStringLiteral("10");
             a.EncodeOption_MpegTSMuxrate = QStringLiteral("5000");
             a.EncodeOption_MPEG2SeqDispExt = 2;
             a.EncodeOption_DNXHDNitrisCompatibility = true;
         }),
            " -f mpegts -mpegts_m2ts_mode 1 -mpegts_flags +resend_headers+latm -mpegts_copyts 1"
            " -mpegts_pmt_start_pid 1000 -mpegts_start_pid 0x20 -pes_payload_size 2930 -resend_headers 10"
            " -muxrate 5000k -seq_disp_ext 1 -nitris_compat 1" },
        { "segments, one-character texts, typed words", "MPEG4",
            ts(
                [](AdvancedObject& a) {
                    a.EncodeOption_SegmentsUse = true;
                    a.EncodeOption_MpegTSLATM = true;
                    a.EncodeOption_MpegTSPMTStart = QStringLiteral("-");
                    a.EncodeOption_MpegTSStart_pid = QStringLiteral("10 -y");
                    a.EncodeOption_MpegTSMuxrate = QStringLiteral("5000 -f null");
                },
                "AVCHD"),
            " -mpegts_flags +latm -mpegts_start_pid 10\\ -y -muxrate 5000k" },
        { "other containers get the extras only", "MPEG4",
            ts(
                [](AdvancedObject& a) {
                    a.EncodeOption_MpegTSm2tsMode = true;
                    a.EncodeOption_MPEG2SeqDispExt = 1;
                },
                "MP4"),
            " -seq_disp_ext 0" },
    };
    checkAll(cases);
}

TEST_F(AdvancedFamiliesTest, TimestampsAndTimecodes)
{
    const Case cases[] = {
        { "start at zero alone", "MPEG4", [](batchObject&, AdvancedObject& a) { a.EncodeOption_StartAtZero = true; },
            "  -start_at_zero" },
        { "every option in order", "MPEG4",
            [](batchObject& item, AdvancedObject& a) {
                a.EncodeOption_CopyTimestamp = a.EncodeOption_StartAtZero = a.EncodeOption_Copynonkeyframes = true;
                a.EncodeOption_CopyTimeBase = 2;
                a.EncodeOption_Avoidnegativetimestamps = 3;
                a.EncodeOption_CopyTimeCode = true;
                item.DataStreams = QStringLiteral("0:2(eng)\n");
                a.EncodeOption_WriteTimeCode = true;
                a.EncodeOption_TimeCodeStart = QStringLiteral("10:00:00:00");
                a.EncodeOption_VideoTrackTimescale = QStringLiteral("90000");
            },
            "  -copyts  -start_at_zero  -copytb 1  -copyinkf  -avoid_negative_ts make_zero -map_metadata 0:s:2"
            " -timecode \"10:00:00:00\"  -video_track_timescale 90000" },
        { "data stream 12 and the GOP timecode", "MPEG4",
            [](batchObject& item, AdvancedObject& a) {
                a.EncodeOption_CopyTimeCode = true;
                item.DataStreams = QStringLiteral("0:12\n0:13\n");
                a.EncodeOption_WriteTimeCode = a.EncodeOption_WriteGOPTimeCode = true;
                a.EncodeOption_TimeCodeStart = QStringLiteral("09:57:00;00");
            },
            " -map_metadata 0:s:12 -gop_timecode \"09:57:00;00\"" },
        { "no data stream, GOP timecode alone, typed timecode", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_CopyTimeCode = true;
                a.EncodeOption_WriteGOPTimeCode = true;
                a.EncodeOption_CopyTimeBase = 1;
            },
            "  -copytb 0" },
        { "timecode with quotes and an empty one", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_WriteTimeCode = true;
                a.EncodeOption_TimeCodeStart = QStringLiteral("1\" $(x)");
            },
            " -timecode \"1\\\" \\$(x)\"" },
    };
    checkAll(cases);
}

TEST_F(AdvancedFamiliesTest, ThreadsAndSlices)
{
    struct Row {
        int processors; // 0: the platform cannot tell
        Integer row;
        const char* codec;
        const char* threads; // empty for no -threads
    };
    const Row rows[] = {
        { 8, 0, "MPEG4", "" },
        { 8, 1, "MPEG4", "8" },
        { 8, 1, "H265", "16" },
        { 32, 1, "H265", "16" },
        { 0, 1, "MPEG4", "24" },
        { 8, 5, "MPEG4", "4" },
        { 8, 20, "H265", "16" },
        { 8, 20, "MPEG4", "19" },
        { 8, 5, "MJPEG", "" },
        { 8, 5, "WMV2", "" },
        { 8, 5, "RV20", "" },
        { 8, 5, "RV10", "4" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.processors) + " processors, row " + std::to_string(r.row) + ", " + r.codec);
        SystemInformation::setProcessorCountOverride(r.processors);
        Preferences::shared().PrefCoreSelecting = r.row;
        const Case c { "threads", r.codec,
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_ThreadType = 1;
                a.EncodeOption_ThreadSlides = QStringLiteral("16 slices");
            },
            "" };
        const QString expected = QStringLiteral(" -thread_type slice -slices 16")
            + (*r.threads ? QStringLiteral(" -threads ") + QLatin1String(r.threads) : QString());
        const QString text = compiled(c);
        EXPECT_TRUE(text.endsWith(expected)) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral(" -threads ")), *r.threads ? 1 : 0);
    }
    SystemInformation::setProcessorCountOverride(-1);
    Preferences::shared().PrefCoreSelecting = 0;
    const Case disabled { "slices disabled", "MPEG4",
        [](batchObject&, AdvancedObject& a) { a.EncodeOption_ThreadSlides = QStringLiteral("Disable"); }, "" };
    EXPECT_EQ(compiled(disabled), QString());
    // The machine's own count: at least one processor.
    EXPECT_GE(SystemInformation::processorCount(), 1);
}

} // namespace
