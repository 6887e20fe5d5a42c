#include "core/Functions.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace {

TEST(FunctionsTexts, TimeToSecondsDropsTheFraction)
{
    struct Case {
        const char* time;
        Integer seconds;
    };
    const Case cases[] = {
        { "00:01:23.45", 83 },
        { "01:02:03.99", 3723 },
        { "01:30:00.00", 5400 },
        { "10:00:00.00", 36000 },
        { "N/A", 0 },
        { "", 0 },
        { "00:00:59.99", 59 },
        { "100:00:01.00", 360001 },
        // Trimming times have no decimals.
        { "00:00:10", 10 },
        { "01:02:03", 3723 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(Functions::TimeToSeconds(QString::fromLatin1(c.time)), c.seconds);
    }
}

TEST(FunctionsTexts, ChapterTimesToTicksAndBack)
{
    struct Case {
        const char* time;
        const char* timebase;
        const char* ticks;
    };
    const Case toTicks[] = {
        { "01:02:03.456", "1/1000", "3723456" }, { "01:02:03.456", "1/1000000000", "3723456000000" },
        { "00:00:00.000", "1/1000000000", "0" }, { "00:00:00.000", "1/10000", "0" },
        { "00:01:30.450", "1/10000", "904500" }, { "00:01:30.500", "1/1", "90" },
        { "00:01:30.500", "1000", "90500" }, // a timebase without slash is its denominator
        { "00:01", "1/1000", "60000" }, // pieces the text lacks read 0
    };
    for (const Case& c : toTicks) {
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(c.time, c.timebase).toStdString());
        EXPECT_EQ(Functions::TimeToSecondsChapters(QString::fromLatin1(c.time), QString::fromLatin1(c.timebase)),
            QString::fromLatin1(c.ticks));
    }

    struct Back {
        Integer ticks;
        const char* timebase;
        const char* time;
    };
    const Back toTime[] = {
        { 3723456, "1/1000", "01:02:03.456" }, { 90, "1/1", "00:01:30.000" },
        { 1500000000, "1/1000000000", "00:00:01.500" }, { 3723456277777, "1/1000000000", "01:02:03.456" },
        { 360000000, "1/1000", "100:00:00.000" }, { 5, "1/0", "00:00:00.000" }, // a denominator of 0 gives zero time
    };
    for (const Back& c : toTime) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(
            Functions::SecondsToTimeChapters(c.ticks, QString::fromLatin1(c.timebase)), QString::fromLatin1(c.time));
    }
}

TEST(FunctionsTexts, CutTimesAndRounding)
{
    struct Cut {
        double seconds;
        const char* text;
    };
    const Cut cuts[] = { { 0, "00:00:00" }, { 59.99, "00:00:59" }, { 3725.9, "01:02:05" }, { 360000, "100:00:00" } };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Functions::SecondstoTimeCut(c.seconds), QString::fromLatin1(c.text));
    }

    struct Round {
        double value;
        Integer steps;
        double result;
    };
    const Round rounds[] = {
        { 1.23456, 1000, 1.235 },
        { 100 / 29.97, 1000, 3.337 },
        { 2.5, 1, 3 },
        { -2.5, 1, -3 },
        { 0.125, 100, 0.13 },
    };
    for (const Round& c : rounds) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(Functions::RoundTo(c.value, c.steps), c.result);
    }
}

TEST(FunctionsTexts, SizeTextsUseThousandsAndTwoDecimals)
{
    struct Case {
        quint64 bytes;
        const char* text;
    };
    const Case cases[] = {
        { 0, "0 Bytes" },
        { 999, "999 Bytes" },
        { 1000, "1.00 KB" },
        { 999999, "1000.00 KB" }, // the unit follows the count, not the rounded value
        { 1234567, "1.23 MB" },
        { 1500000000, "1.50 GB" },
        { 2000000000000, "2.00 TB" },
        { std::numeric_limits<quint64>::max(), "18446744.07 TB" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Functions::ConvertToMBMain(c.bytes), QString::fromLatin1(c.text));
    }
}

TEST(FunctionsTexts, NumbersDoNotFollowTheUserLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* previousC = std::setlocale(LC_NUMERIC, nullptr);
    const std::string savedC = previousC ? previousC : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be missing; the Qt default is enough then

    EXPECT_EQ(Functions::ConvertToMBMain(1234567), QStringLiteral("1.23 MB"));
    EXPECT_EQ(Functions::ConvertToMBMain(1234567890123), QStringLiteral("1.23 TB"));
    EXPECT_EQ(Functions::TimeToSeconds(QStringLiteral("00:01:23.45")), 83);
    EXPECT_EQ(Functions::TimeToSecondsChapters(QStringLiteral("00:00:01.500"), QStringLiteral("1/1000")),
        QStringLiteral("1500"));

    std::setlocale(LC_NUMERIC, savedC.c_str());
    QLocale::setDefault(previous);
}

} // namespace
