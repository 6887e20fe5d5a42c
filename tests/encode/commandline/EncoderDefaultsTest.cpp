// The advanced section leaves each encoder at its own defaults unless a
// setting says otherwise, writes flags in the form that sets them, and, with
// the real ffmpeg known, writes only what the encoder in use takes.

#include "encode/commandline/CompilerFixture.h"

#include "core/FFmpegCapabilities.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/EncodeFunctions_VideoSteps.h"
#include "support/InstalledFFmpeg.h"
#include "support/ScriptedDialogService.h"

#include <functional>

namespace {

using Change = std::function<void(AdvancedObject&)>;

class EncoderDefaultsTest : public CompilerFixture {
protected:
    void TearDown() override
    {
        InstalledFFmpeg::drop();
        CompilerFixture::TearDown();
    }

    // The advanced text for a rate-factor encode of `codec` with a settings
    // object as a new item and the shipped presets hold it, changed by
    // `setup`.
    QString advancedText(const QString& codec, const Change& setup = {})
    {
        clearModuleVariables();
        batchObject& item = addVideoItem(codec);
        if (setup)
            setup(*item.EncodeAdvancedObject.front());
        EncodeFunctions::useCRF = true;
        return EncodeFunctions::compileAdvancedOptions(lastIndex());
    }

    static bool useRealFFmpeg() { return InstalledFFmpeg::use(); }
};

// A value of 0 (and a switch that is off) is what a settings object holds
// before anyone chose; it leaves the encoder's own tuning.
TEST_F(EncoderDefaultsTest, AnUntouchedSettingsObjectWritesNoTuning)
{
    const struct {
        const char* codec;
        std::vector<const char*> absent;
    } cases[] = {
        { "H264",
            { "-aq-strength", "-deblock", "-psy-rd", "deadzone", "-qcomp", "-qdiff", "-i_qfactor", "-weightb",
                "-8x8dct", "-fast-pskip", "-trellis", "-sws_flags", "-sc_threshold", "-qsquish", "-x264-params" } },
        { "H265",
            { "-qcomp", "aq-strength=", "psy-rd=", "deblock=", "me=", "limit-refs=", "scenecut=", "subme=", "merange=",
                "max-merge=", "ref=", "bframes=" } },
        { "VP9", { "-cpu-used", "-arnr-strength", "-auto-alt-ref", "-tile-columns", "-sws_flags" } },
        { "MPEG4", { "-qcomp", "-qdiff", "-i_qfactor", "-trellis", "-sc_threshold", "-qsquish" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        const QString text = advancedText(QString::fromLatin1(c.codec));
        for (const char* option : c.absent)
            EXPECT_FALSE(text.contains(QLatin1String(option))) << option << " in " << text.toStdString();
    }
    // A rate-factor curve that x265 refuses (below 0.5) never reaches it.
    EXPECT_FALSE(advancedText(QStringLiteral("H265"), [](AdvancedObject& a) {
        a.EncodeOption_Qcompress = 0.2;
    }).contains(QStringLiteral("qcomp")));
    // Chosen values are still written.
    const QString chosen = advancedText(QStringLiteral("H264"), [](AdvancedObject& a) {
        a.EncodeOption_264AQStrength = 80;
        a.EncodeOption_264DeblockAlpha = 5;
        a.EncodeOption_264DeblockBeta = 6;
        a.EncodeOption_264HighTransform = true;
        a.EncodeOption_Qcompress = 0.7;
    });
    EXPECT_TRUE(chosen.contains(QStringLiteral(" -aq-strength 0.8 -deblock -1:0"))) << chosen.toStdString();
    EXPECT_TRUE(chosen.contains(QStringLiteral(" -8x8dct 1"))) << chosen.toStdString();
    EXPECT_TRUE(chosen.contains(QStringLiteral(" -qcomp 0.7"))) << chosen.toStdString();
}

TEST_F(EncoderDefaultsTest, FlagsAreWrittenInTheFormThatSetsThem)
{
    const QString text = advancedText(QStringLiteral("MPEG4"), [](AdvancedObject& a) {
        a.EncodeOption_BitExact = true;
        a.EncodeOption_PelMotion = true;
        a.EncodeOption_GlobalMotionCompensation = true;
        a.EncodeOption_ClosedGOP = true;
        a.EncodeOption_AllowSpeedTricks = true;
        a.EncodeOption_PlaceGlobalHeaders = true;
        a.EncodeOption_EnforceGOP = true;
        a.EncodeOption_AlwaysTryMB = true;
        a.EncodeOption_NAQ = true;
        a.EncodeOption_SCThreshold = 40;
    });
    EXPECT_TRUE(text.contains(QStringLiteral(" -sc_threshold 1000000000 -flags +bitexact+qpel+cgop -gmc 1"
                                             " -flags2 +fast+local_header -mpv_flags +strict_gop+mv0+naq")))
        << text.toStdString();
    // A closed MPEG-4 GOP takes no scene-change threshold of its own.
    EXPECT_FALSE(text.contains(QStringLiteral(" -sc_threshold 40"))) << text.toStdString();
}

// With the program known, an option the encoder in use does not take, or a
// value it does not list, is not written.
TEST_F(EncoderDefaultsTest, WritesOnlyWhatTheEncoderInUseTakes)
{
    if (!useRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is needed";
    const struct {
        const char* name;
        const char* codec;
        Change setup;
        const char* absent;
        const char* present;
    } cases[] = {
        { "an option this ffmpeg lacks", "VP9", [](AdvancedObject& a) { a.EncodeOption_VP9mingfinterval = 4; },
            "-min-gf-interval", "" },
        { "an option of another encoder", "VP8", [](AdvancedObject& a) { a.EncodeOption_VP9rowmt = false; }, "-row-mt",
            "" },
        { "a value the encoder refuses", "H264", [](AdvancedObject& a) { a.EncodeOption_CoderType = 4; }, "-coder",
            "" },
        { "the ProRes options of the default encoder", "Prores",
            [](AdvancedObject& a) {
                a.EncodeOption_ProresQuantizer = 1;
                a.EncodeOption_ProresVendor = QStringLiteral("apl0");
            },
            "-quant_mat", " -vendor apl0" },
        { "a mapped motion search", "H264", [](AdvancedObject& a) { a.EncodeOption_MotionEstimation = 1; }, "full",
            " -motion-est esa" },
        { "the MPEG encoders' motion search", "MPEG4", [](AdvancedObject& a) { a.EncodeOption_MotionEstimation = 10; },
            "-motion-est", " -motion_est zero" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = advancedText(QString::fromLatin1(c.codec), c.setup);
        EXPECT_FALSE(text.contains(QLatin1String(c.absent))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.present))) << text.toStdString();
    }

    // The decoder options before the input: error detection under its name,
    // no flag the demuxer no longer has.
    advancedText(QStringLiteral("H264"), [](AdvancedObject& a) {
        a.EncodeOption_DecodeErrorDetectionAgressivity = 1;
        a.EncodeOption_DecodeRequestAudioChannels = 2;
        a.EncodeOption_DecodeGenPTS = true;
        a.EncodeOption_Decodekeepside = true;
    });
    EXPECT_EQ(EncodeFunctions::preOptionSection,
        QStringLiteral(" -err_detect careful -request_channel_layout stereo -fflags +genpts"));
}

// A filter value the filter refuses: empty or 0 leaves the filter's own,
// any other is brought into its range; values without names become named
// ones once one of them goes.
TEST_F(EncoderDefaultsTest, FilterValuesStayWithinWhatTheFilterTakes)
{
    if (!useRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is needed";
    const struct {
        const char* written;
        const char* kept;
    } cases[] = {
        { "gradfun=0:0", "gradfun" },
        { "gradfun=0:8", "gradfun=radius=8" },
        { "gradfun=2:8", "gradfun=2:8" },
        { "unsharp=luma_msize_x=0:luma_amount=-5", "unsharp=luma_amount=-2" },
        { "deflicker=size=200:mode=am", "deflicker=size=129:mode=am" },
        { "framerate=fps=0:interp_start=0", "framerate=interp_start=0" },
        { "setsar=:max=1000", "setsar=max=1000" },
        { "setsar=sar=:max=1000", "setsar=max=1000" },
        { "setdar=dar=16/9:max=1000", "setdar=dar=16/9:max=1000" },
        { "scale=iw/2:ih,framestep=0", "scale=iw/2:ih,framestep" },
        { "dynaudnorm=f=0:p=0", "dynaudnorm=p=0" },
        { "drawtext=text='a\\:b':x=", "drawtext=text='a\\:b'" },
        { "[0:v]gradfun=0:0[v]", "[0:v]gradfun=0:0[v]" },
        // Ranges that start above 0 (DBL_MIN is the smallest positive
        // number) and ranges narrower than the pages'.
        { "tonemap=tonemap=clip:param=0:desat=0", "tonemap=tonemap=clip:desat=0" },
        { "decimate=cycle=1:dupthresh=0", "decimate=cycle=2:dupthresh=0" },
        { "bm3d=sigma=1:block=50", "bm3d=sigma=1:block=6" },
        { "aexciter=drive=0:ceil=9990", "aexciter=ceil=9999" },
        { "photosensitivity=f=0:t=0:skip=1", "photosensitivity=skip=1" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeFunctions::keepFilterValuesInRange(QString::fromUtf8(c.written)), QString::fromUtf8(c.kept))
            << c.written;
    // A typed text with a quote, a colon and a percent sign stays one value,
    // escaped for the graph and again for the options.
    const QString text = EncodeFunctions::drawTextLiteral(QStringLiteral("Don't stop: 100%"));
    EXPECT_EQ(EncodeFunctions::keepFilterValuesInRange(QStringLiteral("drawtext=fontsize=:text=") + text
                  + QStringLiteral(":x=0")),
        QStringLiteral("drawtext=text=") + text + QStringLiteral(":x=0"))
        << text.toStdString();
}

TEST_F(EncoderDefaultsTest, AnEncoderTheProgramLacksIsToldBeforeTheJob)
{
    if (!useRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is needed";
    if (FFmpegCapabilities::hasEncoder(QStringLiteral("libvvenc")).value_or(true))
        GTEST_SKIP() << "this ffmpeg has libvvenc";
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264\n");
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("H266");
    item.EncodeVideoStreamsObjects.push_back(video);
    EncodeFunctions::compileVideoOptions(lastIndex());
    EXPECT_TRUE(EncodeFunctions::buildRefused);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().contains(QStringLiteral("has no libvvenc encoder")))
        << dialogs.messages().front().toStdString();
    EncodeFunctions::buildRefused = false;
}

TEST_F(EncoderDefaultsTest, ThePixelFormatFollowsTheProfile)
{
    const struct {
        const char* name;
        const char* codec;
        Change setup;
        const char* chosen;
        const char* written;
    } cases[] = {
        { "ProRes 4444", "Prores", [](AdvancedObject& a) { a.EncodeOption_ProresProfile = 5; }, "yuv422p10le",
            "yuv444p10le" },
        { "ProRes 4444 keeps alpha", "Prores", [](AdvancedObject& a) { a.EncodeOption_ProresProfile = 6; },
            "yuva444p10le", "yuva444p10le" },
        { "ProRes HQ", "Prores", [](AdvancedObject& a) { a.EncodeOption_ProresProfile = 4; }, "Default",
            "yuv422p10le" },
        { "DNxHR HQX", "DNxHR", [](AdvancedObject& a) { a.EncodeOption_DNXHRProfile = 3; }, "YUV420p", "yuv422p10le" },
        { "DNxHR 444", "DNxHR", [](AdvancedObject& a) { a.EncodeOption_DNXHRProfile = 4; }, "YUV420p", "yuv444p10le" },
        { "DNxHR LB", "DNxHR", {}, "YUV420p", "yuv422p" },
        { "AVC-Intra 100", "H264", [](AdvancedObject& a) { a.EncodeOption_264EncodeOption_avcintraclass = 2; },
            "YUV420p", "yuv422p10le" },
        { "x264 High on 4:2:2", "H264", [](AdvancedObject& a) { a.EncodeOption_264Profile = 3; }, "yuv422p",
            "yuv420p" },
        { "x264 High 4:4:4 takes any", "H264", [](AdvancedObject& a) { a.EncodeOption_264Profile = 6; }, "yuv444p",
            "yuv444p" },
        { "VP9 profile 1 on 4:2:0", "VP9", [](AdvancedObject& a) { a.EncodeOption_VP8Profile = 1; }, "YUV420p",
            "yuv444p" },
        { "no profile keeps the choice", "VP9", {}, "YUV420p", "yuv420p" },
        { "no choice, no profile", "H264", {}, "Default", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdvancedObject a;
        if (c.setup)
            c.setup(a);
        EXPECT_EQ(
            EncodeFunctions::pixelFormatForProfile(a, QString::fromLatin1(c.codec), QString::fromLatin1(c.chosen)),
            QString::fromLatin1(c.written));
    }
}

} // namespace
