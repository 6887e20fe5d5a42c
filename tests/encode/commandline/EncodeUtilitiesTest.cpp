// The small conversions the section compilers use: times, the bitrate for a
// target size, the aspect ratio, channel layouts and source audio bitrates.

#include "encode/support/EncodeTestFixture.h"

#include <cmath>

using namespace EncodeFunctions;

namespace {

TEST(EncodeUtilities, SecondsToTimeDropsFractions)
{
    const struct {
        double seconds;
        const char* expected;
    } cases[] = {
        { 0, "00:00:00" },
        { 59.9, "00:00:59" },
        { 3599.999, "00:59:59" },
        { 3600, "01:00:00" },
        { 90061, "25:01:01" },
        { 360000, "100:00:00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(SecondsToTime(c.seconds), QString::fromLatin1(c.expected));
    }
}

TEST(EncodeUtilities, TimeToMinutesGivesSecondsByPosition)
{
    const struct {
        const char* time;
        double seconds;
    } cases[] = {
        { "00:00:00.00", 0 },
        { "10:00:00.00", 36000 },
        { "00:01:30.25", 90.25 },
        { "01:02:03.50", 3723.5 },
        { "N/A", 0 },
        { "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_DOUBLE_EQ(TimeToMinutes(QString::fromLatin1(c.time)), c.seconds);
    }
}

TEST(EncodeUtilities, GetVideoAspectRatioReadsTheDisplayRatio)
{
    EXPECT_EQ(GetVideoAspectRatio(QStringLiteral("SAR 1:1 DAR 16:9")), QStringLiteral("16:9"));
    EXPECT_EQ(GetVideoAspectRatio(QStringLiteral("SAR 64:45 DAR 2.35:1")), QStringLiteral("2.35:1"));
    EXPECT_EQ(GetVideoAspectRatio(QStringLiteral("sar 1:1 dar 4:3")), QStringLiteral("4:3"));
    EXPECT_EQ(GetVideoAspectRatio(QStringLiteral("SAR 1:1")), QString());
}

class EncodeUtilitiesItem : public EncodeTest { };

TEST_F(EncodeUtilitiesItem, SetBitrateAccordingFileSizeFillsTheTarget)
{
    const BatchItem item = addItem();
    const struct {
        const char* name;
        const char* targetMegabytes;
        double durationMinutes;
        qint64 audioKbps;
        qint64 expected;
    } cases[] = {
        { "700 MB over 90 minutes beside 128 kb/s", "700", 90, 128, 933 },
        { "audio of 1000 kb/s is taken as it is", "700", 90, 1000, 61 },
        { "audio above 1000 kb/s counts as 200", "700", 90, 1001, 861 },
        { "typed with a unit", "700 MB", 90, 128, 933 },
        { "a rate of exactly 5 gives 5", "1", 1, 131, 5 },
        { "a rate of 6 gives 6", "1", 1, 130, 6 },
        { "a negative rate gives the minimum", "1", 1, 500, 5 },
        { "no target size gives the minimum", "", 90, 128, 5 },
        { "no play time gives 0 instead of a division by zero", "700", 0, 128, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        general(item).EncodeOption_TargetFileSize = QString::fromLatin1(c.targetMegabytes);
        EXPECT_EQ(SetBitrateAccordingFileSize(0, c.durationMinutes, c.audioKbps), c.expected);
    }
}

TEST_F(EncodeUtilitiesItem, GetChannelConfigurationFindsTheLongestName)
{
    const BatchItem item = addItem();
    item->AudioChannels = QStringLiteral("quad");
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        { "Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s", "stereo" },
        { "Stream #0:1: Audio: aac, 48000 Hz, STEREO, fltp", "stereo" },
        { "Stream #0:1: Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s", "5.1(side)" },
        { "Stream #0:1: Audio: ac3, 48000 Hz, 5.1, fltp, 448 kb/s", "5.1" },
        { "Stream #0:1: Audio: truehd, 48000 Hz, 7.1(wide-side), s32", "7.1(wide-side)" },
        { "Stream #0:1: Audio: truehd, 48000 Hz, 7.1(wide), s32", "7.1(wide)" },
        { "Stream #0:1: Audio: pcm_s16le, 48000 Hz, 8 channels, s16", "8 channels" },
        { "Stream #0:1: Audio: pcm_s16le, 48000 Hz, mono, s16", "mono" },
        { "Stream #0:1: Audio: flac, 48000 Hz, quad, s16", "quad" },
        { "Stream #0:1: Audio: flac, 48000 Hz, 6.1, s16", "quad" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(getChannelConfiguration(0, QString::fromLatin1(c.line)), QString::fromLatin1(c.expected));
    }
}

TEST_F(EncodeUtilitiesItem, GetAudiobitrateFromSelectedStreamCountsEveryLine)
{
    const BatchItem item = addItem();
    item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s\n"
                                        "Stream #0:2(ger): Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s\n"
                                        "Stream #0:3: Audio: flac, 44100 Hz, stereo, s16\n"
                                        "Stream #0:4: Data: bin_data (text / 0x74786574)\n"
                                        "Stream #0:5: Audio: mp3, 44100 Hz, stereo, fltp, 192 kb/s");
    const struct {
        qint64 streamIndex;
        const char* expected;
    } cases[] = {
        { 0, "128" },
        { 1, "448" },
        { 2, "0" }, // an audio line without a bitrate
        { 3, "" }, // not an audio line
        { 4, "192" }, // the last line has no line end
        { 5, "" },
        { -1, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streamIndex);
        EXPECT_EQ(getAudiobitrateFromSelectedStream(0, c.streamIndex), QString::fromLatin1(c.expected));
    }
}

} // namespace
