// The advanced section of the command line for fixture items, checked as
// exact text: the frame, the decoder options, bitstream filters and demuxer
// flags, the production codecs, x264 and x265.

#include "encode/commandline/AdvancedQuiet.h"
#include "encode/commandline/CompilerFixture.h"

#include "support/ScriptedDialogService.h"

#include <functional>

namespace {

using ItemSetup = std::function<void(batchObject&, AdvancedObject&)>;

struct Case {
    const char* name;
    const char* codec;
    ItemSetup setup;
    const char* text; // the advanced text
    const char* preOptions = ""; // what preOptionSection gains
};

class AdvancedOptionsTest : public CompilerFixture {
protected:
    // An item whose first output video stream has `codec`, 25 fps out of a
    // 29.97 fps source.
    batchObject& videoItem(const QString& codec, const QString& source = QStringLiteral("/media/clips/Holiday.mov"))
    {
        batchObject& item = addItem(source);
        item.VideoFPS = QStringLiteral("29.97");
        item.EncodeContainer = QStringLiteral("MP4");
        auto video = std::make_shared<VideoObject>();
        video->codec = codec;
        video->fps = QStringLiteral("Original");
        item.EncodeVideoStreamsObjects.push_back(video);
        quietGenericFamilies(*item.EncodeAdvancedObject.front());
        return item;
    }

    static AdvancedObject& advanced(batchObject& item) { return *item.EncodeAdvancedObject.front(); }

    void check(const Case& c)
    {
        SCOPED_TRACE(c.name);
        clearModuleVariables();
        batchObject& item = videoItem(QString::fromUtf8(c.codec));
        if (c.setup)
            c.setup(item, advanced(item));
        EXPECT_EQ(EncodeFunctions::compileAdvancedOptions(lastIndex()), QString::fromUtf8(c.text));
        EXPECT_EQ(EncodeFunctions::preOptionSection, QString::fromUtf8(c.preOptions));
    }

    template <size_t N> void checkAll(const Case (&cases)[N])
    {
        for (const Case& c : cases)
            check(c);
    }
};

// The x264 settings at the values that write nothing.
void quietX264(AdvancedObject& a)
{
    a.EncodeOption_264AQStrength = 100;
    a.EncodeOption_264DeblockAlpha = 6;
    a.EncodeOption_264DeblockBeta = 6;
    a.EncodeOption_PsyStrength = 100;
    a.EncodeOption_264DeadzoneInter = 21;
    a.EncodeOption_264DeadzoneIntra = 11;
    a.EncodeOption_264Level = QStringLiteral("Disable");
    a.EncodeOption_264Partitions = QStringLiteral("Default");
    a.EncodeOption_RCLookAhead = QStringLiteral("Auto");
}

// The x265 settings at the values that add no item to the parameter list.
void quietX265(AdvancedObject& a)
{
    a.EncodeOption_Qcompress = 0.6;
    a.EncodeOption_265AQMode = 2;
    a.EncodeOption_265AQStrength = 100;
    a.EncodeOption_265SUBME = 2;
    a.EncodeOption_265EMRange = 57;
    a.EncodeOption_SCThreshold = -1;
    a.EncodeOption_265maxmerge = 1;
    a.EncodeOption_265maxref = 2;
    a.EncodeOption_RCLookAhead = QStringLiteral("Auto");
    a.EncodeOption_265LimitRefs = 3;
    a.EncodeOption_265psyrd = 200;
    a.EncodeOption_265DeblocktC = 6;
    a.EncodeOption_265DeblockBeta = 6;
}

// ---- Frame ----

TEST_F(AdvancedOptionsTest, ItemsWithoutVideoOrWithRawVideoGetNothing)
{
    batchObject& noVideo = addItem();
    advanced(noVideo).EncodeOption_DecodeSeekToAny = true;
    advanced(noVideo).EncodeOption_AACADTSBitstream = true;
    EncodeFunctions::preOptionSection = QStringLiteral(" -earlier");
    EXPECT_EQ(EncodeFunctions::compileAdvancedOptions(lastIndex()), QString());
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -earlier"));

    batchObject& raw = videoItem(QStringLiteral("RAWVIDEO"));
    advanced(raw).EncodeOption_DecodeSeekToAny = true;
    advanced(raw).EncodeOption_AACADTSBitstream = true;
    EXPECT_EQ(EncodeFunctions::compileAdvancedOptions(lastIndex()), QString());
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -earlier"));

    EXPECT_EQ(EncodeFunctions::compileAdvancedOptions(99), QString());
}

TEST_F(AdvancedOptionsTest, DecodingFrameRateComesFromTheOutputElseTheSource)
{
    const auto forced = [](const char* outputRate, const char* sourceRate) {
        return [=](batchObject& item, AdvancedObject& a) {
            a.EncodeOption_DecodeForceDecodeFPS = true;
            item.EncodeVideoStreamsObjects.front()->fps = QString::fromUtf8(outputRate);
            item.VideoFPS = QString::fromUtf8(sourceRate);
        };
    };
    const Case cases[] = {
        { "output rate", "MPEG4", forced("25fps PAL", "29.97"), "", " -r 25" },
        { "source rate", "MPEG4", forced("Original", "23.976"), "", " -r 23.976" },
        { "no rate anywhere", "MPEG4", forced("Original", ""), "", " -r 0" },
    };
    checkAll(cases);
}

TEST_F(AdvancedOptionsTest, CopiedVideoDropsTheEncoderOptionsButKeepsTheDecoderOptions)
{
    const ItemSetup encoderAndDecoderOptions = [](batchObject& item, AdvancedObject& a) {
        a.EncodeOption_DecodeSeekToAny = true;
        a.EncodeOption_DecodeIgnidx = true;
        a.EncodeOption_AACADTSBitstream = true;
        a.EncodeOption_ProresQuantizer = 4;
        item.VideoDisplayInfo = QStringLiteral("prores (HQ) (apch / 0x68637061), yuv422p10le");
    };
    for (const bool copied : { false, true }) {
        SCOPED_TRACE(copied ? "copied" : "encoded");
        clearModuleVariables();
        EncodeFunctions::isVideoPassthru = copied;
        batchObject& item = videoItem(QStringLiteral("PassThru"));
        encoderAndDecoderOptions(item, advanced(item));
        EXPECT_EQ(EncodeFunctions::compileAdvancedOptions(lastIndex()),
            copied ? QString() : QStringLiteral(" -bsf:a aac_adtstoasc -quant_mat hq"));
        EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -seek2any 1 -fflags +ignidx"));
    }
}

TEST_F(AdvancedOptionsTest, FamiliesFollowTheirFixedOrder)
{
    Case c { "bitstream filters, ProRes, x264", "H264",
        [](batchObject&, AdvancedObject& a) {
            quietX264(a);
            a.EncodeOption_264Preset = 6;
            a.EncodeOption_ProresQuantizer = 4;
            a.EncodeOption_imxdumpBitstream = true;
            a.EncodeOption_DecodeGenPTS = true;
            a.EncodeOption_DecodeErrorConcealment = 1;
        },
        " -quant_mat hq -preset medium",
        " -ec guess_mvs -fflags +genpts" };
    check(c);
}

// ---- Decoder and input options ----

TEST_F(AdvancedOptionsTest, DecoderOptionsGoBeforeTheInput)
{
    const Case cases[] = {
        { "new settings", "MPEG4", nullptr, "", "" },
        { "seek and forced rate", "MPEG4",
            [](batchObject& item, AdvancedObject& a) {
                a.EncodeOption_DecodeSeekToAny = true;
                a.EncodeOption_DecodeForceDecodeFPS = true;
                item.EncodeVideoStreamsObjects.front()->fps = QStringLiteral("25fps PAL");
            },
            "", " -seek2any 1 -r 25" },
        { "channel requests 3 ask for two", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_DecodeRequestAudioChannels = 3; }, "",
            " -request_channel_layout stereo" },
        { "channel request 9", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_DecodeRequestAudioChannels = 9; }, "",
            " -request_channel_layout 7.1" },
        { "channel request outside the table", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_DecodeRequestAudioChannels = 10; }, "", "" },
        { "time-stamp scale", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_InputTSScale = QStringLiteral("2"); }, "",
            "  -itsscale 2" },
        { "typed time-stamp scale with more words", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_InputTSScale = QStringLiteral("0.5 -i /etc/passwd"); },
            "", "  -itsscale 0.5" },
        { "typed time-stamp scale without a number", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_InputTSScale = QStringLiteral("x; rm"); }, "",
            "  -itsscale x\\;\\ rm" },
        { "everything at its highest", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_DecodeErrorDetectionAgressivity = 4;
                a.EncodeOption_DecodeErrorConcealment = 2;
                a.EncodeOption_DecodeSkipLoopFilter = 5;
                a.EncodeOption_DecodeIDCTFilter = 2;
                a.EncodeOption_DecodeFrameFilter = 4;
                a.EncodeOption_DecodeRequestAudioChannels = 7;
                a.EncodeOption_DecodeExternalTracks = true;
                a.EncodeOption_DecodeAbsolutePath = true;
            },
            "",
            " -err_detect aggressive -ec deblock -skip_loop_filter all -skip_idct noref -skip_frame nokey"
            " -request_channel_layout 5.1 -enable_drefs 1 -use_absolute_path 1" },
        { "skip values outside the table", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_DecodeSkipLoopFilter = 6;
                a.EncodeOption_DecodeErrorDetectionAgressivity = -1;
            },
            "", "" },
    };
    checkAll(cases);
}

TEST_F(AdvancedOptionsTest, HardwareDecodingOnlyWhereThePlatformHasIt)
{
    const Case withoutIt { "no hardware framework", "MPEG4",
        [](batchObject&, AdvancedObject& a) {
            a.EncodeOption_DecodeHardwareVideoToolbox = true;
            a.EncodeOption_DecodeSeekToAny = true;
        },
        "", " -seek2any 1" };
    check(withoutIt);
    Properties::hash264videotoolboxSupport = true;
    const Case withIt { "hardware framework", "MPEG4", withoutIt.setup, "", " -hwaccel videotoolbox -seek2any 1" };
    check(withIt);
}

// ---- Bitstream filters and demuxer flags ----

TEST_F(AdvancedOptionsTest, BitstreamFiltersAndDemuxerFlags)
{
    const auto copiedVobIntoMatroska = [](bool genpts, const char* container) {
        return [=](batchObject& item, AdvancedObject& a) {
            EncodeFunctions::isVideoPassthru = true;
            item.sourcePath = QStringLiteral("/media/dvd/VTS_01_1.VOB");
            item.EncodeContainer = QString::fromUtf8(container);
            a.EncodeOption_DecodeGenPTS = genpts;
        };
    };
    const Case cases[] = {
        { "new settings from a mov", "MPEG4", nullptr, "", "" },
        { "transport stream source", "MPEG4",
            [](batchObject& item, AdvancedObject&) { item.sourcePath = QStringLiteral("/media/rec/show.TS"); }, "",
            " -fflags +genpts" },
        { "copied VOB into Matroska with genpts set", "PassThru", copiedVobIntoMatroska(true, "MKV"), "",
            " -fflags +genpts+genpts" },
        { "copied VOB into Matroska", "PassThru", copiedVobIntoMatroska(false, "MKV"), "", " -fflags +genpts" },
        { "copied VOB into MP4", "PassThru", copiedVobIntoMatroska(false, "MP4"), "", "" },
        { "first and last flag", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_DecodeIgnidx = true;
                a.EncodeOption_Decodediscardcorrupt = true;
            },
            "", " -fflags +ignidx+discardcorrupt" },
        { "every flag", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_DecodeIgnidx = a.EncodeOption_DecodeGenPTS = a.EncodeOption_DecodeDoNotFillVal
                    = a.EncodeOption_DecodeDisableAVParser = a.EncodeOption_DecodeIgnoreDTS
                    = a.EncodeOption_Decodekeepside = a.EncodeOption_Decodesortdts = a.EncodeOption_Decodediscardcorrupt
                    = true;
            },
            "", " -fflags +ignidx+genpts+nofillin+noparse+igndts+keepside+sortdts+discardcorrupt" },
        { "one video filter", "MPEG4",
            [](batchObject&, AdvancedObject& a) { a.EncodeOptionMpeg4_unpack_bframesBitstream = true; },
            " -bsf:v mpeg4_unpack_bframes" },
        { "the IMX header only off MPEG-2 video", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_imxdumpBitstream = true;
                a.EncodeOptionMpeg4_unpack_bframesBitstream = true;
            },
            " -bsf:v mpeg4_unpack_bframes" },
        { "both video filters", "MPEG2VIDEO",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_imxdumpBitstream = true;
                a.EncodeOptionMpeg4_unpack_bframesBitstream = true;
            },
            " -bsf:v imxdump" },
        { "the E-AC-3 core only out of E-AC-3 audio", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_AACADTSBitstream = true;
                a.EncodeOption_EAC3CoreBitstream = true;
            },
            " -bsf:a aac_adtstoasc" },
        { "both audio filters", "MPEG4",
            [](batchObject& item, AdvancedObject& a) {
                item.AudioStreams = QStringLiteral("Stream #0:1: Audio: eac3, 48000 Hz, 5.1(side)\n");
                a.EncodeOption_AACADTSBitstream = true;
                a.EncodeOption_EAC3CoreBitstream = true;
            },
            " -bsf:a aac_adtstoasc,eac3_core" },
    };
    for (const Case& c : cases) {
        check(c);
        EncodeFunctions::isVideoPassthru = false;
    }
}

// ---- ProRes, DNxHR, HAP, CineForm, JPEG 2000 ----

TEST_F(AdvancedOptionsTest, ProductionCodecs)
{
    const Case cases[] = {
        { "ProRes profile", "PRORES", [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresProfile = 5; },
            " -profile:v 4" },
        { "no ProRes profile for H264", "H264",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_HWVideoToolbox = true; // keeps x264 out of the way
                Properties::hash264videotoolboxSupport = true;
                a.EncodeOption_ProresProfile = 5;
                a.EncodeOption_ProresQuantizer = 4;
            },
            " -quant_mat hq -realtime 0" },
        { "slice 0", "PRORES", [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresSlice = 0; }, "" },
        { "slice 3", "PRORES", [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresSlice = 3; },
            " -mbs_per_slice 3" },
        { "bit budget 10", "PRORES", [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresBitsMacro = 10; },
            " -bits_per_mb 512" },
        { "bit budget 11", "PRORES", [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresBitsMacro = 11; },
            " -bits_per_mb 1028" },
        { "bit budget 14", "PRORES", [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresBitsMacro = 14; },
            " -bits_per_mb 8192" },
        { "vendor of one character", "PRORES",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresVendor = QStringLiteral("a"); }, "" },
        { "vendor of two characters", "PRORES",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresVendor = QStringLiteral("ap"); },
            " -vendor ap" },
        { "typed vendor stays one word", "PRORES",
            [](batchObject&, AdvancedObject& a) { a.EncodeOption_ProresVendor = QStringLiteral("ap l -y"); },
            " -vendor ap\\ l\\ -y" },
        { "everything for ProRes", "PRORES",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_ProresProfile = 6;
                a.EncodeOption_ProresQuantizer = 1;
                a.EncodeOption_ProresSlice = 8;
                a.EncodeOption_ProresBitsMacro = 1;
                a.EncodeOption_ProresVendor = QStringLiteral("apl0");
                a.EncodeOption_ProressAlphaBits = 3;
            },
            " -profile:v 5 -quant_mat proxy -mbs_per_slice 8 -bits_per_mb 1 -vendor apl0 -alpha_bits 16" },
        { "DNxHR defaults", "DNxHR", nullptr, " -profile:v dnxhr_lb" },
        { "DNxHR 444", "DNxHR", [](batchObject&, AdvancedObject& a) { a.EncodeOption_DNXHRProfile = 4; },
            " -profile:v dnxhr_444" },
        { "DNxHR outside the table", "DNxHR", [](batchObject&, AdvancedObject& a) { a.EncodeOption_DNXHRProfile = 5; },
            "" },
        { "HAP defaults", "HAP", nullptr, " -format hap -chunks 4" },
        { "HAP one chunk", "HAP",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_HAPChunks = 1;
                a.EncodeOption_HAPQuality = 2;
                a.EncodeOption_HAPCompressor = 1;
            },
            " -format hap_q -compressor none" },
        { "CineForm defaults", "CINEFORM HD", nullptr, " -quality low" },
        { "CineForm best", "CINEFORM HD", [](batchObject&, AdvancedObject& a) { a.EncodeOption_CineformQuality = 11; },
            " -quality film3+" },
        { "JPEG 2000 defaults", "JPEG2000", nullptr, "" },
        { "JPEG 2000 order and transform", "JPEG2000",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_JPEG2000Profile = 1;
                a.EncodeOption_JPEG2000CinemaMode = 1;
                a.EncodeOption_JPEG2000ProgOrder = 2;
                a.EncodeOption_JPEG2000NumRes = 5;
                a.EncodeOption_JPEG2000Irreversible = true;
                a.EncodeOption_JPEG2000FixedQuality = 50;
            },
            " -prog rpcl -pred dwt97int" },
        { "other codecs get none of these", "MPEG4",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_DNXHRProfile = 2;
                a.EncodeOption_HAPQuality = 1;
                a.EncodeOption_CineformQuality = 3;
                a.EncodeOption_JPEG2000ProgOrder = 2;
            },
            "" },
    };
    checkAll(cases);
}

// ---- x264 ----

TEST_F(AdvancedOptionsTest, X264NamedOptions)
{
    const auto quiet = [](std::function<void(AdvancedObject&)> more) {
        return [=](batchObject&, AdvancedObject& a) {
            quietX264(a);
            more(a);
        };
    };
    const Case cases[] = {
        { "hardware encoder", "H264",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_HWVideoToolbox = true;
                Properties::hash264videotoolboxSupport = true;
            },
            " -realtime 0" },
        { "nothing chosen", "H264", quiet([](AdvancedObject&) {}), "" },
        { "not for H264RGB", "H264RGB", quiet([](AdvancedObject&) {}), "" },
        { "profile, preset, tune", "H264", quiet([](AdvancedObject& a) {
             a.EncodeOption_264Profile = 6;
             a.EncodeOption_264Preset = 10;
             a.EncodeOption_264Tune = 7;
         }),
            " -profile:v high444 -preset placebo -tune zerolatency" },
        { "level 4.1", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_264Level = QStringLiteral("4.1"); }),
            " -level 41" },
        { "level 1.0", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_264Level = QStringLiteral("1.0"); }),
            " -level 10" },
        { "level with more words", "H264",
            quiet([](AdvancedObject& a) { a.EncodeOption_264Level = QStringLiteral("3.1 -y /tmp/x"); }),
            " -level 31" },
        { "partitions All", "H264",
            quiet([](AdvancedObject& a) { a.EncodeOption_264Partitions = QStringLiteral("All"); }),
            " -partitions all" },
        { "partitions kept as one word", "H264",
            quiet([](AdvancedObject& a) { a.EncodeOption_264Partitions = QStringLiteral("partp8x8+partp4x4"); }),
            " -partitions partp8x8+partp4x4" },
        { "empty partitions write no option", "H264",
            quiet([](AdvancedObject& a) { a.EncodeOption_264Partitions.clear(); }), "" },
        { "weighted P, AQ mode and strength", "H264", quiet([](AdvancedObject& a) {
             a.EncodeOption_264WeightedP = 1;
             a.EncodeOption_264AQMode = 3;
             a.EncodeOption_264AQStrength = 80;
         }),
            " -weightp 0 -aq-mode 3 -aq-strength 0.8" },
        { "AQ strength 0 is the unset value", "H264",
            quiet([](AdvancedObject& a) { a.EncodeOption_264AQStrength = 0; }), "" },
        { "deblocking", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_264DeblockBeta = 8; }),
            " -deblock 0:2" },
        { "deblocking below zero", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_264DeblockAlpha = 5; }),
            " -deblock -1:0" },
        { "pyramid, intra class, HRD", "H264", quiet([](AdvancedObject& a) {
             a.EncodeOption_264PyramidBframes = 2;
             a.EncodeOption_264EncodeOption_avcintraclass = 3;
             a.EncodeOption_264Nalhrd = 2;
         }),
            " -b-pyramid 2 -avcintra-class 200 -nal-hrd cbr" },
        { "switches on", "H264", quiet([](AdvancedObject& a) {
             a.EncodeOption_MacroblockTree = a.EncodeOption_264ForceBluray = a.EncodeOption_264PsyVisOptimazation
                 = a.EncodeOption_264IntraRefresh = a.EncodeOption_264SSim = a.EncodeOption_264MixedRefs
                 = a.EncodeOption_264AcessUnitDelimiters = a.EncodeOption_264a53cc = true;
             a.EncodeOption_264WeightedBframes = a.EncodeOption_264HighTransform = a.EncodeOption_264FastPskip = true;
         }),
            " -mbtree 0 -bluray-compat 1 -psy 1 -intra-refresh 1 -ssim 1 -mixed-refs 1 -aud 1 -a53cc 1"
            " -weightb 1 -8x8dct 1 -fast-pskip 1" },
        { "direct prediction", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_DirectPrediction = 3; }),
            " -direct-pred 3" },
        { "psy trellis", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_PsyTrellis = 0.2; }),
            " -psy-rd 1:0.2" },
        { "psy strength", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_PsyStrength = 80; }),
            " -psy-rd 0.8:0" },
        { "look-ahead", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_RCLookAhead = QStringLiteral("60"); }),
            " -rc-lookahead 60" },
        { "empty look-ahead", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_RCLookAhead.clear(); }), "" },
    };
    checkAll(cases);
}

TEST_F(AdvancedOptionsTest, X264ParameterList)
{
    const auto quiet = [](std::function<void(AdvancedObject&)> more) {
        return [=](batchObject&, AdvancedObject& a) {
            quietX264(a);
            more(a);
        };
    };
    const Case cases[] = {
        { "interlacing and frame packing", "H264", quiet([](AdvancedObject& a) {
             a.EncodeOption_264ForceInterlaced = true;
             a.EncodeOption_264EncodeOption_framepacking = 4;
         }),
            " -x264-params interlaced=1:frame-packing=3" },
        { "dead zones", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_264DeadzoneIntra = 8; }),
            " -x264-params deadzone-inter=21:deadzone-intra=8" },
        { "chroma offset", "H264", quiet([](AdvancedObject& a) { a.EncodeOption_Chromaoffset = -2; }),
            " -x264-params chroma_qp_offset=-2" },
        { "every item, the list last", "H264", quiet([](AdvancedObject& a) {
             a.EncodeOption_264ForceInterlaced = a.EncodeOption_264ForceNoInterlaced = a.EncodeOption_264FakeInterlaced
                 = a.EncodeOption_264ForceConstantFPS = a.EncodeOption_264nodctdecimate = true;
             a.EncodeOption_264DeadzoneInter = 10;
             a.EncodeOption_Chromaoffset = 3;
             a.EncodeOption_264EncodeOption_framepacking = 1;
             a.EncodeOption_RCLookAhead = QStringLiteral("40");
         }),
            " -rc-lookahead 40 -x264-params interlaced=1:no-interlaced=1:"
            "fake-interlaced=1:force-cfr=1:no-dct-decimate=1:deadzone-inter=10:deadzone-intra=11:"
            "chroma_qp_offset=3:frame-packing=0" },
    };
    checkAll(cases);
}

// A hardware choice that the platform cannot honour (a stored preset from a
// machine that has the hardware encoder) leaves the software encoder in
// charge, and its options with it.
TEST_F(AdvancedOptionsTest, HardwareChoiceWithoutThePlatformKeepsTheSoftwareOptions)
{
    const ItemSetup hardware = [](batchObject&, AdvancedObject& a) {
        quietX264(a);
        a.EncodeOption_HWVideoToolbox = true;
        a.EncodeOption_264Preset = 1;
    };
    check({ "H264 without the platform", "H264", hardware, " -preset ultrafast" });
    Properties::hash265videotoolboxSupport = true; // only the H.265 hardware encoder
    check({ "H264 beside an H.265 hardware encoder", "H264", hardware,
        " -preset ultrafast" });
    Properties::hash264videotoolboxSupport = true;
    // The hardware encoder's own options take their place.
    check({ "H264 with the platform", "H264", hardware, " -realtime 0" });
}

// What an H264 item writes while its advanced settings are those of a new
// settings object (every number 0, every switch off): nothing, x264 keeps its
// own tuning.
TEST_F(AdvancedOptionsTest, X264WithNewSettings)
{
    const Case c { "new settings", "H264", nullptr, "" };
    check(c);
}

// ---- x265 ----

TEST_F(AdvancedOptionsTest, X265NamedOptionsAndPictureItems)
{
    const auto quiet = [](std::function<void(AdvancedObject&)> more) {
        return [=](batchObject&, AdvancedObject& a) {
            quietX265(a);
            more(a);
        };
    };
    const Case cases[] = {
        { "hardware encoder", "H265",
            [](batchObject&, AdvancedObject& a) {
                a.EncodeOption_HWVideoToolbox = true;
                Properties::hash265videotoolboxSupport = true;
                a.EncodeOption_265Profile = 1;
            },
            " -realtime 0" },
        { "nothing set", "H265", quiet([](AdvancedObject&) {}), "" },
        { "profile, preset and tune before the list", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265Profile = 7;
             a.EncodeOption_265Preset = 6;
             a.EncodeOption_265Tune = 3;
         }),
            " -profile:v main10 -preset medium -tune grain" },
        { "out-of-table named options", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265Profile = 19;
             a.EncodeOption_265Preset = 11;
             a.EncodeOption_265Tune = 7;
         }),
            "" },
        { "level, Dolby Vision, SEI, picture structure, HEVC AQ", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265Level = 3;
             a.EncodeOption_265DolbyVisionProfile = 2;
             a.EncodeOption_265atcsei = 18;
             a.EncodeOption_265picstruct = 0;
             a.EncodeOption_265HEVCAQ = true;
         }),
            " -x265-params level=21:dolby-vision-profile=81:atc-sei=18:pic-struct=0:hevc-aq=1" },
        { "out-of-table level and profile leave no colon", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265Level = 15;
             a.EncodeOption_265DolbyVisionProfile = 4;
             a.EncodeOption_265MaxTUSize = 4;
             a.EncodeOption_265LimitRefs = 5;
         }),
            "" },
        { "units and motion search", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265WaveFrontParallel = true;
             a.EncodeOption_265CUSize = 2;
             a.EncodeOption_265MinCUSize = 4;
             a.EncodeOption_265intradepth = 2;
             a.EncodeOption_265interdepth = 3;
             a.EncodeOption_265ME = 4;
         }),
            " -x265-params no-wpp=1:ctu=32:min-cu-size=8:tu-intra-depth=2:tu-inter-depth=3:me=full" },
        { "references beyond what a level holds: 6 beside B-frames", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265maxref = 15;
         }),
            " -x265-params ref=6" },
        { "references beyond what a level holds: 8 without B-frames", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265maxref = 15;
             a.EncodeOption_BFrames = 2;
         }),
            " -x265-params ref=8:bframes=0 -bf 0" },
        { "unit sizes outside their tables", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265CUSize = 4;
             a.EncodeOption_265MinCUSize = 5;
             a.EncodeOption_265ME = 5;
         }),
            "" },
    };
    checkAll(cases);
}

TEST_F(AdvancedOptionsTest, X265ThreadPoolsFollowTheCorePreference)
{
    const ItemSetup levelOnly = [](batchObject&, AdvancedObject& a) {
        quietX265(a);
        a.EncodeOption_265Level = 3;
    };
    // The thread count of the same preference closes the line; x265 takes
    // 16 threads at most.
    const struct {
        Integer row;
        const char* text;
    } rows[] = {
        { 0, " -x265-params level=21" },
        { 1, " -x265-params level=21 -threads 16" },
        { 2, " -x265-params pools=none:level=21 -threads 1" },
        { 9, " -x265-params pools=none:level=21 -threads 8" },
        { 30, " -x265-params pools=none:level=21 -threads 16" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        Preferences::shared().PrefCoreSelecting = r.row;
        check({ "core row", "H265", levelOnly, r.text });
    }
    Preferences::shared().PrefCoreSelecting = 0;
}

TEST_F(AdvancedOptionsTest, X265AnalysisRateAndFilterItems)
{
    const auto quiet = [](std::function<void(AdvancedObject&)> more) {
        return [=](batchObject&, AdvancedObject& a) {
            quietX265(a);
            more(a);
        };
    };
    const Case cases[] = {
        { "zero: a row where it is one, the unset value elsewhere", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_Qcompress = 0;
             a.EncodeOption_265AQMode = 0;
             a.EncodeOption_265AQStrength = 0;
             a.EncodeOption_265SUBME = 0;
             a.EncodeOption_265EMRange = 0;
             a.EncodeOption_SCThreshold = 0;
             a.EncodeOption_265maxmerge = 0;
             a.EncodeOption_265maxref = 0;
             a.EncodeOption_265BframePlacement = 0;
             a.EncodeOption_265RDO = 0;
             a.EncodeOption_265LimitRefs = 0;
             a.EncodeOption_265psyrd = 0;
             a.EncodeOption_265DeblocktC = 0;
             a.EncodeOption_265DeblockBeta = 0;
         }),
            " -x265-params aq-mode=0:b-adapt=0:rd=0" },
        { "every switch", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265cutree = a.EncodeOption_265MotionPartitions
                 = a.EncodeOption_265AsymmetricMotionPartitions = a.EncodeOption_265earlyskip = a.EncodeOption_265pmode
                 = a.EncodeOption_265noweightp = a.EncodeOption_265noweightb = a.EncodeOption_265tskip
                 = a.EncodeOption_265tskipfast = a.EncodeOption_265noconstrainedintra
                 = a.EncodeOption_265nostrongintrasmoothing = a.EncodeOption_ClosedGOP = a.EncodeOption_265bpyramid
                 = a.EncodeOption_265fastintra = a.EncodeOption_265bintra = a.EncodeOption_265culossless
                 = a.EncodeOption_265psnr = a.EncodeOption_265rdrefine = a.EncodeOption_265NoTemporalMVP
                 = a.EncodeOption_265NoSignhide = a.EncodeOption_265NoSao = a.EncodeOption_265saonondeblock
                 = a.EncodeOption_265repeatheaders = true;
         }),
            " -x265-params no-cutree=1:rect=1:amp=1:early-skip=1:pmode=1:no-weightp=1:weightb=1:tskip=1:"
            "tskip-fast=1:constrained-intra=1:no-strong-intra-smoothing=1:no-open-gop=1:no-b-pyramid=1:"
            "fast-intra=1:b-intra=1:cu-lossless=1:psnr=1:rd-refine=1:no-temporal-mvp=1:no-signhide=1:no-sao=1:"
            "sao-non-deblock=1:repeat-headers=1" },
        { "hundredths, counts and offsets", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265AQStrength = 150;
             a.EncodeOption_265psyrd = 35;
             a.EncodeOption_BFrames = 1;
             a.EncodeOption_265DeblockBeta = 8;
             a.EncodeOption_265rdpenalty = 2;
             a.EncodeOption_265Interlaced = 1;
             a.EncodeOption_265NRIntra = 100;
             a.EncodeOption_265MaxTUSize = 2;
             a.EncodeOption_265rdoqlevel = 1;
             a.EncodeOption_RCLookAhead = QStringLiteral("40");
         }),
            " -x265-params aq-strength=1.5:rdpenalty=2:rc-lookahead=40:interlace=1:nr-intra=100:"
            "max-tu-size=8:psy-rd=0.35:deblock=0,2:no-rdoq-level=1" },
        { "quantizer curve inside the encoder's range", "H265",
            quiet([](AdvancedObject& a) { a.EncodeOption_Qcompress = 0.8; }), " -x265-params qcomp=0.8" },
        { "quantizer curve above the encoder's range", "H265",
            quiet([](AdvancedObject& a) { a.EncodeOption_Qcompress = 1.5; }), "" },
        { "B-frames and rdoq levels", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_BFrames = 5;
             a.EncodeOption_265rdoqlevel = 4;
         }),
            " -x265-params bframes=3:rdoq-level=2 -bf 3" },
        { "look-ahead that is no number", "H265",
            quiet([](AdvancedObject& a) { a.EncodeOption_RCLookAhead = QStringLiteral("lots:x=1"); }),
            "" },
        { "empty look-ahead", "H265", quiet([](AdvancedObject& a) { a.EncodeOption_RCLookAhead.clear(); }),
            "" },
    };
    checkAll(cases);
}

TEST_F(AdvancedOptionsTest, X265KeyFrameIntervals)
{
    const auto gop = [](bool automatic, const char* outputRate, const char* sourceRate, Integer multiplier,
                         Integer minimum, const char* size = "Auto") {
        return [=](batchObject& item, AdvancedObject& a) {
            quietX265(a);
            a.EncodeOption_GOPAutoSet = automatic;
            a.EncodeOption_AutoGOPMultiplier = multiplier;
            a.EncodeOption_KeyintMin = minimum;
            a.EncodeOption_GOPSize = QString::fromUtf8(size);
            item.EncodeVideoStreamsObjects.front()->fps = QString::fromUtf8(outputRate);
            item.VideoFPS = QString::fromUtf8(sourceRate);
        };
    };
    const Case cases[] = {
        { "source rate x2", "H265", gop(true, "Original", "29.97", 1, 0),
            " -x265-params min-keyint=30:keyint=60" },
        { "source rate x0.5 is cut", "H265", gop(true, "Original", "25", 3, 0),
            " -x265-params min-keyint=25:keyint=12" },
        { "output rate x10", "H265", gop(true, "25fps PAL", "29.97", 2, 0),
            " -x265-params min-keyint=25:keyint=250" },
        { "output rate -1 reads the source", "H265", gop(true, "-1", "24", 0, 0),
            " -x265-params min-keyint=24:keyint=24" },
        { "no rate anywhere", "H265", gop(true, "Original", "", 1, 0), " -x265-params min-keyint=0:keyint=0" },
        { "multiplier outside the table", "H265", gop(true, "Original", "25", 5, 0),
            " -x265-params min-keyint=25:keyint=0" },
        { "typed minimum", "H265", gop(true, "Original", "25", 1, 12), " -x265-params min-keyint=12:keyint=50" },
        { "manual, nothing set", "H265", gop(false, "Original", "25", 1, 0), "" },
        { "manual size", "H265", gop(false, "Original", "25", 1, 0, "250"), " -x265-params keyint=250" },
        { "manual size and minimum", "H265", gop(false, "Original", "25", 1, 5, "12.5"),
            " -x265-params min-keyint=5:keyint=12.5" },
        { "manual size without a number", "H265", gop(false, "Original", "25", 1, 0, "long:x"),
            " -x265-params keyint=0" },
    };
    checkAll(cases);
}

TEST_F(AdvancedOptionsTest, X265HdrItems)
{
    const auto quiet = [](std::function<void(AdvancedObject&)> more) {
        return [=](batchObject&, AdvancedObject& a) {
            quietX265(a);
            more(a);
        };
    };
    const Case cases[] = {
        { "mastering display with the starting values", "H265",
            quiet([](AdvancedObject& a) { a.EncodeOption_265MasterDisplay = true; }),
            " -x265-params master-display=\"G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)"
            "L(10000000,1)\"" },
        { "light levels", "H265", quiet([](AdvancedObject& a) { a.EncodeOption_265MaxCLL = true; }),
            " -x265-params max-cll=\"1000,400\"" },
        { "all eight", "H265", quiet([](AdvancedObject& a) {
             a.EncodeOption_265UHDBD = a.EncodeOption_265NoHighTier = a.EncodeOption_265ForceHDR
                 = a.EncodeOption_265LumaHDR = a.EncodeOption_265SEILimitsFrames = a.EncodeOption_265MasterDisplay
                 = a.EncodeOption_265MaxCLL = a.EncodeOption_265lossless = true;
             a.EncodeOption_265MasterLMax = 4000;
             a.EncodeOption_265MasterLMin = 0.005;
             a.EncodeOption_265MaxCLLValue = 1655;
             a.EncodeOption_265MaxFALLValue = 117;
         }),
            " -x265-params uhd-bd=1:no-high-tier=1:hdr10=1:hdr10-opt=1:dhdr10-opt=1:"
            "master-display=\"G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(40000000,50)\":"
            "max-cll=\"1655,117\":lossless=1" },
    };
    checkAll(cases);
}

TEST_F(AdvancedOptionsTest, X265ListWithoutItemsWritesNoOption)
{
    // With every item quiet the motion search is the only item; outside its
    // table nothing is left, not even the option name.
    const Case c { "empty list", "H265",
        [](batchObject&, AdvancedObject& a) {
            quietX265(a);
            a.EncodeOption_265ME = -1;
            a.EncodeOption_265lossless = true;
        },
        " -x265-params lossless=1" };
    check(c);
}

TEST_F(AdvancedOptionsTest, X265MasteringDisplayIsOneArgument)
{
    batchObject& item = videoItem(QStringLiteral("H265"));
    quietX265(advanced(item));
    advanced(item).EncodeOption_265MasterDisplay = true;
    advanced(item).EncodeOption_265MaxCLL = true;
    const QStringList args = words(EncodeFunctions::compileAdvancedOptions(lastIndex()));
    EXPECT_EQ(args,
        QStringList({ QStringLiteral("-x265-params"),
            QStringLiteral("master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)"
                           "L(10000000,1):max-cll=1000,400") }));
}

TEST_F(AdvancedOptionsTest, X265DynamicHdrFileIsEscapedAsOneWord)
{
    batchObject& item = videoItem(QStringLiteral("H265"));
    quietX265(advanced(item));
    advanced(item).EncodeOption_265ToneMappingFile = FileRef(QStringLiteral("/media/hdr/Joe's meta $1.json"));
    const QString text = EncodeFunctions::compileAdvancedOptions(lastIndex());
    EXPECT_EQ(text, QStringLiteral(" -x265-params dhdr10-info=/media/hdr/Joe\\\\\\'s\\ meta\\ \\$1.json"));
    // ffmpeg reads the list with its own quoting: \' is a quote, \\ a backslash.
    EXPECT_EQ(words(text).value(1), QStringLiteral("dhdr10-info=/media/hdr/Joe\\'s meta $1.json"));
}

TEST_F(AdvancedOptionsTest, X265DynamicHdrFileWithAColonIsRefused)
{
    ScriptedDialogService dialogs;
    batchObject& item = videoItem(QStringLiteral("H265"));
    quietX265(advanced(item));
    advanced(item).EncodeOption_265ToneMappingFile = FileRef(QStringLiteral("/media/hdr:2024/meta.json"));
    EXPECT_FALSE(EncodeFunctions::compileAdvancedOptions(lastIndex()).contains(QStringLiteral("dhdr10-info")));
    EXPECT_TRUE(EncodeFunctions::buildRefused);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().at(0).contains(QStringLiteral("/media/hdr:2024/meta.json")));
    EncodeFunctions::buildRefused = false;
}

} // namespace

namespace {

// The two-pass builder puts its pass and statistics items in front of the one
// -x265-params list that the advanced section writes.
TEST_F(AdvancedOptionsTest, TwoPassX265ExtendsTheOneParameterList)
{
    silenceCompilers();
    EncodeFunctions::sectionCompilers().video = [](qint64) { return QStringLiteral(" -c:v libx265"); };
    EncodeFunctions::sectionCompilers().advanced = EncodeFunctions::compileAdvancedOptions;
    batchObject& item = videoItem(QStringLiteral("H265"));
    item.destinationPath = FileRef(folder + QStringLiteral("/out"));
    item.EncodeFileExtension = QStringLiteral(".mkv");
    item.EncodeGeneralObject.front()->EncodeOption_XPassEncoding = 1;
    quietX265(advanced(item));
    advanced(item).EncodeOption_265lossless = true;
    ASSERT_TRUE(EncodeFunctions::createCommandLine(lastIndex(), QString()));

    const QString stats
        = folder + QStringLiteral("/out/kivoset") + EncodeFunctions::outputNameCode(item.outputFile.name());
    const QString pass[] = { QStringLiteral("pass=1"), QStringLiteral("pass=2") };
    const QString lines[] = { item.encode_FFmpegCommandLinePass1, item.encode_FFmpegCommandLine };
    for (int i = 0; i < 2; ++i) {
        const QStringList args = words(lines[i]);
        ASSERT_EQ(args.count(QStringLiteral("-x265-params")), 1) << lines[i].toStdString();
        EXPECT_EQ(args.at(args.indexOf(QStringLiteral("-x265-params")) + 1),
            pass[i] + QStringLiteral(":stats=") + stats + QStringLiteral(":lossless=1"));
    }
}

} // namespace
