// ffmpeg's time texts to seconds and back.

#include "core/TimeTexts.h"

#include <gtest/gtest.h>

TEST(TimeTexts, TimeToMinutesReadsWholeTimeTextsAsSeconds)
{
    const struct {
        const char* text;
        double seconds;
    } cases[] = {
        { "00:01:02.50", 62.5 },
        { "00:01:12.500", 72.5 }, // a third decimal is read, not cut away
        { "00:01:05.32", 65.32 },
        { "01:30:00.00", 5400 },
        { "1:02:03.50", 3723.5 },
        { "100:00:00.00", 360000 },
        { "100:00:00.0", 360000 },
        { "00:00:01.04", 1.04 },
        { "75.5", 75.5 },
        { "N/A", 0 },
        { "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(TimeTexts::TimeToMinutes(QString::fromLatin1(c.text)), c.seconds, 1e-9);
    }
}

TEST(TimeTexts, SecondsToTimeDropsFractionsAndKeepsHours)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        { 0, "00:00:00" },
        { 59.999, "00:00:59" },
        { 61, "00:01:01" },
        { 2.4, "00:00:02" },
        { 3599.99, "00:59:59" },
        { 3600, "01:00:00" },
        { 3723.9, "01:02:03" },
        { 86399, "23:59:59" },
        { 360000, "100:00:00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeTexts::SecondsToTime(c.seconds), QString::fromLatin1(c.text));
    }
}
