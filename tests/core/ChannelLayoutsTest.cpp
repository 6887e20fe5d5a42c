// Reading the channel layout of an ffmpeg audio stream line: every named
// layout, the counts of unnamed ones, and the rows the channel specifier and
// the channel-mapping popups offer for them.

#include "core/ChannelLayouts.h"

#include <gtest/gtest.h>

TEST(ChannelLayoutsTest, EveryNamedLayoutGivesItsNameAndChannelsInStreamOrder)
{
    struct Case {
        const char* layout; // as ffmpeg prints it
        const char* name; // as the item records it
        const char* firstRow;
        int channels;
        const char* lastChannel;
    };
    const Case cases[] {
        { "mono", "Mono", "Default (Mono)", 1, "Front Center" },
        { "stereo", "Stereo", "Default (Stereo)", 2, "Front Right" },
        { "2.1", "2.1", "Default (FL+FR+LFE)", 3, "Center Sub" },
        { "3.0", "3.0", "Default (FL+FR+FC)", 3, "Front Center" },
        { "3.0(back)", "3.0(back)", "Default (FL+FR+BC)", 3, "Back Center" },
        { "4.0", "4.0", "Default (FL+FR+FC+BC)", 4, "Back Center" },
        { "3.1", "3.1", "Default (FL+FR+FC+LFE)", 4, "Sub Center" },
        { "quad", "Quad", "Default (FL+FR+BL+BR)", 4, "Back Right" },
        { "quad(side)", "quad(side)", "Default (FL+FR+SL+SR)", 4, "Side Right" },
        { "5.0", "5.0", "Default (FL+FR+FC+BL+BR)", 5, "Back Right" },
        { "5.0(side)", "5.0(side)", "Default (FL+FR+FC+SL+SR)", 5, "Side Right" },
        { "4.1", "4.1", "Default (FL+FR+FC+LFE+BC)", 5, "Back Center" },
        { "5.1", "5.1", "Default (FL+FR+FC+LFE+BL+BR)", 6, "Back Right" },
        { "5.1(side)", "5.1(side)", "Default (FL+FR+FC+LFE+SL+SR)", 6, "Side Right" },
        { "6.0", "6.0", "Default (FL+FR+FC+BC+SL+SR)", 6, "Side Right" },
        { "hexagonal", "hexagonal", "Default (FL+FR+FC+BL+BR+BC)", 6, "Back Center" },
        { "6.0(front)", "6.0(front)", "Default (FL+FR+FLC+FRC+SL+SR)", 6, "Side Right" },
        { "6.1", "6.1", "Default (FL+FR+FC+LFE+BC+SL+SR)", 7, "Side Right" },
        { "6.1(front)", "6.1(front)", "Default (FL+FR+LFE+FLC+FRC+SL+SR)", 7, "Side Right" },
        { "7.0", "7.0", "Default (FL+FR+FC+BL+BR+SL+SR)", 7, "Side Right" },
        { "7.0(front)", "7.0(front)", "Default (FL+FR+FC+FLC+FRC+SL+SR)", 7, "Side Right" },
        { "7.1", "7.1", "Default (FL+FR+FC+LFE+BL+BR+SL+SR)", 8, "Side Right" },
        { "7.1(wide)", "7.1(wide)", "Default (FL+FR+FC+LFE+BL+BR+FLC+FRC)", 8, "Front Right Center" },
        { "7.1(wide-side)", "7.1(wide-side)", "Default (FL+FR+FC+LFE+FLC+FRC+SL+SR)", 8, "Side Right" },
        { "hexadecagonal", "hexadecagonal", "Default (FL+FR+FC+BL+BR+BC+SL+SR+TFL+TFC+TFR+TBL+TBC+TBR+WL+WR)", 16,
            "Wide Right" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const QString line = QStringLiteral("Stream #0:1(eng): Audio: pcm_s16le, 48000 Hz, %1, s16, 1536 kb/s")
                                 .arg(QString::fromLatin1(c.layout));
        const ChannelLayouts::Reading reading = ChannelLayouts::read(line);
        EXPECT_EQ(reading.layoutName, c.name);
        ASSERT_EQ(reading.channels.size(), c.channels);
        EXPECT_EQ(reading.channels.back(), c.lastChannel);
        const QStringList rows = ChannelLayouts::specifierRows(reading);
        EXPECT_EQ(rows.front(), c.firstRow);
        EXPECT_EQ(rows.size(), c.channels + 1);
        // The upper-case spelling of the layout reads the same.
        EXPECT_EQ(ChannelLayouts::read(line.toUpper()).layoutName, c.name);
    }
}

TEST(ChannelLayoutsTest, UnnamedLayoutsGiveTheirChannelCountWhateverItsDigits)
{
    struct Case {
        const char* description;
        int channels;
    };
    const Case cases[] {
        { "Stream #0:0: Audio: pcm_s16le, 48000 Hz, 3 channels, s16, 2304 kb/s", 3 },
        { "Stream #0:0: Audio: pcm_s16le, 48000 Hz, 10 channels, s16, 7680 kb/s", 10 },
        { "Stream #0:0: Audio: pcm_s16le, 48000 Hz, 12 channels, s16, 9216 kb/s", 12 },
        { "Stream #0:0: Audio: pcm_s16le, 48000 Hz, 16 channels, s16, 12288 kb/s", 16 },
        { "Stream #0:0: Audio: pcm_s16le, 48000 Hz, 128 channels, s16", 128 },
        { "Stream #0:0: Audio: pcm_s16le, 48000 Hz, octagonal, s16", 0 },
        { "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const ChannelLayouts::Reading reading = ChannelLayouts::read(QString::fromLatin1(c.description));
        EXPECT_TRUE(reading.layoutName.isEmpty());
        ASSERT_EQ(reading.channels.size(), c.channels);
        if (c.channels > 0) {
            EXPECT_EQ(reading.channels.back(), QStringLiteral("Channel %1").arg(c.channels));
            EXPECT_TRUE(reading.found());
        }
        const QStringList rows = ChannelLayouts::specifierRows(reading);
        EXPECT_EQ(rows.front(), "Default");
        EXPECT_EQ(rows.size(), c.channels + 1);
    }
}

TEST(ChannelLayoutsTest, TheMoreSpecificLayoutWinsAndTheCommaDecides)
{
    EXPECT_EQ(ChannelLayouts::read(QStringLiteral("48000 Hz, 5.1(side), fltp")).layoutName, "5.1(side)");
    EXPECT_EQ(ChannelLayouts::read(QStringLiteral("48000 Hz, 7.1(wide-side), fltp")).layoutName, "7.1(wide-side)");
    EXPECT_EQ(ChannelLayouts::read(QStringLiteral("48000 Hz, quad(side), fltp")).layoutName, "quad(side)");
    // Mono comes first when a line names both.
    EXPECT_EQ(ChannelLayouts::read(QStringLiteral("mono, stereo, ")).layoutName, "Mono");
}
