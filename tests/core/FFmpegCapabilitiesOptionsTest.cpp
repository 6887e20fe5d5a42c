// What the capability probe learns of encoders, filters and their options:
// the readers on help texts as ffmpeg 5.1 prints them, then the answers of
// the real program.

#include "core/FFmpegCapabilities.h"

#include "model/Properties.h"
#include "support/InstalledFFmpeg.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using FFmpegCapabilities::OptionTable;

TEST(FFmpegCapabilitiesOptions, ReadsOptionsAndTheirNamedValuesFromHelpTexts)
{
    const OptionTable encoder = FFmpegCapabilities::readOptionTable(QStringLiteral(
        "Encoder libx264 [libx264 H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10]:\n"
        "    General capabilities: dr1 delay threads \n"
        "libx264 AVOptions:\n"
        "  -preset            <string>     E..V....... Set the encoding preset (default \"medium\")\n"
        "  -aq-strength       <float>      E..V....... AQ strength. Reduces blocking (from -1 to FLT_MAX) (default "
        "-1)\n"
        "  -motion-est        <int>        E..V....... Set motion estimation method (from -1 to 4) (default -1)\n"
        "     dia             0            E..V.......\n"
        "     hex             1            E..V.......\n"
        "  -x264-params       <dictionary> E..V....... Override the x264 configuration\n"));
    EXPECT_TRUE(encoder.takes(QStringLiteral("aq-strength")));
    EXPECT_TRUE(encoder.takes(QStringLiteral("x264-params")));
    EXPECT_FALSE(encoder.takes(QStringLiteral("General")));
    EXPECT_TRUE(encoder.takesValue(QStringLiteral("motion-est"), QStringLiteral("hex")));
    EXPECT_FALSE(encoder.takesValue(QStringLiteral("motion-est"), QStringLiteral("full")));
    // An option that lists no values takes any.
    EXPECT_TRUE(encoder.takesValue(QStringLiteral("preset"), QStringLiteral("slow")));

    const OptionTable filter = FFmpegCapabilities::readOptionTable(
        QStringLiteral("Filter atadenoise\n"
                       "atadenoise AVOptions:\n"
                       "   s                 <int>        ..FV....... set how many frames to use (from 5 to 129)\n"
                       "   a                 <int>        ..FV.....T. set variant of algorithm (from 0 to 1)\n"
                       "     p               0            ..FV.....T. parallel\n"
                       "\n"
                       "This filter has support for timeline through the 'enable' option.\n"));
    EXPECT_TRUE(filter.takes(QStringLiteral("s")));
    EXPECT_TRUE(filter.takesValue(QStringLiteral("a"), QStringLiteral("p")));
    EXPECT_FALSE(filter.takes(QStringLiteral("This")));
    // The ranges, with the words for the widest bounds, and the order of the
    // values given without names, an alias (same description) left out.
    EXPECT_EQ(filter.ranges.value(QStringLiteral("s")).lowest, 5);
    EXPECT_EQ(filter.ranges.value(QStringLiteral("s")).highest, 129);
    EXPECT_EQ(encoder.ranges.value(QStringLiteral("aq-strength")).lowest, -1);
    EXPECT_GT(encoder.ranges.value(QStringLiteral("aq-strength")).highest, 1e30);
    EXPECT_EQ(encoder.types.value(QStringLiteral("aq-strength")), QStringLiteral("float"));
    const OptionTable aliases = FFmpegCapabilities::readOptionTable(
        QStringLiteral("unsharp AVOptions:\n"
                       "   luma_msize_x      <int>        ..FV....... set luma matrix horizontal size (from 3 to 23)\n"
                       "   lx                <int>        ..FV....... set luma matrix horizontal size (from 3 to 23)\n"
                       "   luma_msize_y      <int>        ..FV....... set luma matrix vertical size (from 3 to 23)\n"));
    EXPECT_EQ(aliases.positional, QStringList({ QStringLiteral("luma_msize_x"), QStringLiteral("luma_msize_y") }));
}

// What an encoder says it takes: its rates, pixel formats and the most
// channels of its layouts, unnamed ones counted by their channel names.
TEST(FFmpegCapabilitiesOptions, ReadsTheRatesFormatsAndLayoutsAnEncoderTakes)
{
    const OptionTable ac3 = FFmpegCapabilities::readOptionTable(
        QStringLiteral("Encoder ac3 [ATSC A/52A (AC-3)]:\n"
                       "    General capabilities: \n"
                       "    Threading capabilities: none\n"
                       "    Supported sample rates: 48000 44100 32000\n"
                       "    Supported sample formats: fltp\n"
                       "    Supported channel layouts: mono stereo 3.0(back) 2 channels (FC+LFE) 5.1(side) 5.1\n"
                       "AC-3 Encoder AVOptions:\n"
                       "  -center_mixlev     <float>      E...A...... Center Mix Level (from 0 to 1) (default 0.594604)\n"));
    EXPECT_EQ(ac3.sampleRates, QList<int>({ 48000, 44100, 32000 }));
    EXPECT_EQ(ac3.mostChannels, 6);
    EXPECT_TRUE(ac3.pixelFormats.isEmpty());
    EXPECT_TRUE(ac3.takes(QStringLiteral("center_mixlev")));
    EXPECT_FALSE(ac3.takes(QStringLiteral("Supported")));
    const OptionTable svt = FFmpegCapabilities::readOptionTable(
        QStringLiteral("Encoder libsvtav1 [SVT-AV1(Scalable Video Technology for AV1) encoder]:\n"
                       "    Supported pixel formats: yuv420p yuv420p10le\n"));
    EXPECT_EQ(svt.pixelFormats, QStringList({ QStringLiteral("yuv420p"), QStringLiteral("yuv420p10le") }));
    EXPECT_TRUE(svt.sampleRates.isEmpty());
    EXPECT_EQ(svt.mostChannels, 0);
    EXPECT_EQ(FFmpegCapabilities::layoutChannels(QStringLiteral("(FL+FR+LFE+BC)")), 4);
    EXPECT_EQ(FFmpegCapabilities::layoutChannels(QStringLiteral("7.1(wide)")), 8);
    EXPECT_EQ(FFmpegCapabilities::layoutChannels(QStringLiteral("channels")), 0);
    // The nearest rate; the higher of two as near.
    const QList<int> opus { 48000, 24000, 16000, 12000, 8000 };
    EXPECT_EQ(FFmpegCapabilities::nearestSampleRate(opus, 44100), 48000);
    EXPECT_EQ(FFmpegCapabilities::nearestSampleRate(opus, 20000), 24000);
    EXPECT_EQ(FFmpegCapabilities::nearestSampleRate({ 96000, 48000 }, 192000), 96000);
    EXPECT_EQ(FFmpegCapabilities::nearestSampleRate({}, 44100), 44100);
}

TEST(FFmpegCapabilitiesOptions, ReadsTheNamesOfAListing)
{
    const QSet<QString> names = FFmpegCapabilities::readListing(
        QStringLiteral("Encoders:\n"
                       " V..... = Video\n"
                       " ------\n"
                       " V....D libx264              libx264 H.264 / AVC\n"
                       " VFS... prores_ks            Apple ProRes (iCodec Pro) (codec prores)\n"
                       "Filters:\n"
                       "  T.. = Timeline support\n"
                       " ..C acompressor       A->A       Audio compressor.\n"
                       " TS. atadenoise        V->V       Apply an Adaptive Temporal Averaging Denoiser.\n"));
    EXPECT_EQ(names, (QSet<QString> { "libx264", "prores_ks", "acompressor", "atadenoise" }));
}

class FFmpegCapabilitiesProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!InstalledFFmpeg::use())
            GTEST_SKIP() << "ffmpeg is needed";
    }
    void TearDown() override { InstalledFFmpeg::drop(); }
};

TEST_F(FFmpegCapabilitiesProgram, LearnsEncodersFiltersAndOptionsOfTheProgramInUse)
{
    EXPECT_EQ(FFmpegCapabilities::hasEncoder(QStringLiteral("mpeg4")), std::optional<bool>(true));
    EXPECT_EQ(FFmpegCapabilities::hasEncoder(QStringLiteral("no such encoder")), std::optional<bool>(false));
    EXPECT_EQ(FFmpegCapabilities::hasFilter(QStringLiteral("framepack")), std::optional<bool>(true));

    const auto mpeg4 = FFmpegCapabilities::encoderOptions(QStringLiteral("mpeg4"));
    ASSERT_TRUE(mpeg4);
    EXPECT_TRUE(mpeg4->takes(QStringLiteral("mpv_flags")));
    EXPECT_TRUE(mpeg4->takesValue(QStringLiteral("mpv_flags"), QStringLiteral("naq")));
    EXPECT_FALSE(mpeg4->takes(QStringLiteral("x264-params")));
    // The same table again, not asked afresh.
    EXPECT_EQ(FFmpegCapabilities::encoderOptions(QStringLiteral("mpeg4")), mpeg4);
    EXPECT_FALSE(FFmpegCapabilities::encoderOptions(QStringLiteral("no such encoder")));

    const auto generic = FFmpegCapabilities::genericOptions();
    ASSERT_TRUE(generic);
    // The program's own, a codec option, a muxer's option, a flag.
    EXPECT_TRUE(generic->takes(QStringLiteral("copyts")));
    EXPECT_TRUE(generic->takes(QStringLiteral("qcomp")));
    EXPECT_TRUE(generic->takes(QStringLiteral("mpegts_flags")));
    EXPECT_TRUE(generic->takesValue(QStringLiteral("flags"), QStringLiteral("qpel")));
    // An encoder's own option is not everyone's.
    EXPECT_FALSE(generic->takes(QStringLiteral("mpv_flags")));

    const auto filter = FFmpegCapabilities::filterOptions(QStringLiteral("atadenoise"));
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->takes(QStringLiteral("s")));
}

TEST_F(FFmpegCapabilitiesProgram, KnowsNothingWithoutAProgram)
{
    Properties::FFmpegPath = FileRef();
    EXPECT_FALSE(FFmpegCapabilities::hasEncoder(QStringLiteral("mpeg4")).has_value());
    EXPECT_FALSE(FFmpegCapabilities::encoderOptions(QStringLiteral("mpeg4")));
    EXPECT_FALSE(FFmpegCapabilities::genericOptions());
}

} // namespace
