#include "core/TextRules.h"

#include "support/TestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr qint64 kMaxInt = std::numeric_limits<qint64>::max();
constexpr qint64 kMinInt = std::numeric_limits<qint64>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TextRulesTest, ComparesIgnoringLetterCase)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        { "PassThru", "Passthru", true },
        { "default", "Default", true },
        { "ÉTÉ", "été", true },
        { "", "", true },
        { "abc", "abd", false },
        { "a", "", false },
        { "abc", "abc ", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(TextRules::equals(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.equal);
    }
}

TEST(TextRulesTest, PositionCountsFromOneAndIgnoresCase)
{
    struct Case {
        const char* text;
        const char* find;
        int start;
        int expected;
    };
    const Case cases[] = {
        { "CLIP.MTS", ".mts", 1, 5 }, // a source named CLIP.MTS matches ".mts"
        { "axbx", "X", 1, 2 },
        { "axbx", "x", 3, 4 }, // from a later position
        { "axbx", "x", 5, 0 }, // start beyond the text
        { "axbx", "a", 0, 1 }, // a start below 1 counts as 1
        { "abc", "d", 1, 0 },
        { "abc", "", 1, 0 }, // the empty text is never found
        { "", "a", 1, 0 },
        { "Stream #0:1", " #", 1, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find + " from " + std::to_string(c.start));
        EXPECT_EQ(TextRules::position(QString::fromUtf8(c.text), QString::fromUtf8(c.find), c.start), c.expected);
        if (c.start == 1)
            EXPECT_EQ(TextRules::contains(QString::fromUtf8(c.text), QString::fromUtf8(c.find)), c.expected > 0);
    }
}

TEST(TextRulesTest, ReplacesFirstOrEveryOccurrenceIgnoringCase)
{
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        const char* first;
        const char* all;
    };
    const Case cases[] = {
        { "a-b-c", "-", "+", "a+b-c", "a+b+c" },
        { "PASSTHRU x passthru", "passthru", "copy", "copy x passthru", "copy x copy" },
        { "8 slices", " slices", "", "8", "8" },
        { "sunset/ 0001/ png", "/ ", "", "sunset0001/ png", "sunset0001png" },
        { "aa", "a", "aa", "aaa", "aaaa" }, // a replacement is never searched again
        { "abc", "x", "y", "abc", "abc" },
        { "abc", "", "y", "abc", "abc" },
        { "", "a", "b", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TextRules::replaceFirst(text, QString::fromUtf8(c.find), QString::fromUtf8(c.with)),
            QString::fromUtf8(c.first));
        EXPECT_EQ(TextRules::replaceAll(text, QString::fromUtf8(c.find), QString::fromUtf8(c.with)),
            QString::fromUtf8(c.all));
    }
}

TEST(TextRulesTest, ReadsTheNumberAtTheStartOfAText)
{
    struct Case {
        const char* text;
        double value;
        qint64 integer;
    };
    const Case cases[] = {
        { "25fps PAL", 25, 25 },
        { "128kbit/s", 128, 128 },
        { "10 seconds", 10, 10 },
        { "", 0, 0 },
        { "abc", 0, 0 },
        { "Disable", 0, 0 },
        { "03.50", 3.5, 3 },
        { "29.97 fps", 29.97, 29 },
        { "-29.97", -29.97, -29 },
        { "+7", 7, 7 },
        { ".5", 0.5, 0 },
        { "-.5x", -0.5, 0 },
        { "1.", 1, 1 },
        { "1.2.3", 1.2, 1 },
        { "  42 kHz", 42, 42 }, // leading blanks are skipped
        { "1920x1080", 1920, 1920 },
        { "1,5", 1, 1 }, // a comma is never a decimal separator
        { "1e3", 1000, 1000 },
        { "2.5E-1s", 0.25, 0 },
        { "2e", 2, 2 }, // an "e" without digits ends the number
        { "3e+x", 3, 3 },
        { "-", 0, 0 },
        { ".", 0, 0 },
        { "-abc", 0, 0 },
        { "٣", 0, 0 }, // only the digits 0 to 9 count
        { "9007199254740993", 9007199254740992.0, 9007199254740993 }, // a plain integer is read exactly
        { "99999999999999999999", 1e20, kMaxInt },
        { "-99999999999999999999", -1e20, kMinInt },
        { "1e400", kInf, kMaxInt },
        { "-1e400", -kInf, kMinInt },
        { "1e-400", 0, 0 },
        { "0.000e999999999999999999", 0, 0 },
        { "1e-99999999999999999999", 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TextRules::numberValue(text), c.value);
        EXPECT_EQ(TextRules::integerValue(text), c.integer);
    }
}

TEST(TextRulesTest, TruncatesTowardZero)
{
    struct Case {
        double value;
        qint64 expected;
    };
    const Case cases[] = {
        { 29.97, 29 },
        { -2.5, -2 },
        { -0.9, 0 },
        { 0.999999, 0 },
        { 9007199254740992.0, 9007199254740992 },
        { std::nan(""), 0 },
        { 1e300, kMaxInt },
        { -1e300, kMinInt },
        { 9223372036854775808.0, kMaxInt },
        { -9223372036854775808.0, kMinInt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TextRules::truncated(c.value), c.expected);
    }
}

TEST(TextRulesTest, WritesTheGeneralNumberForm)
{
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        { 128.0, "128" },
        { 12.5, "12.5" },
        { 0.5, "0.5" },
        { -0.25, "-0.25" },
        { 0.71, "0.71" },
        { 0.0, "0" },
        { -0.0, "0" },
        { 2825 / 100.0, "28.25" },
        { 5 / 100.0, "0.05" },
        { 0.1 + 0.2, "0.3" },
        { 29.97, "29.97" },
        { 1234567.0, "1234567" },
        { 1e20, "100000000000000000000" },
        { 1e-7, "0.0000001" },
        { 50.0 / 3, "16.6666666666667" },
        { -180.0 / 7, "-25.7142857142857" },
        { 123456789.123456789, "123456789.123457" }, // 15 significant digits
        { 0.9999999999999999, "1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(TextRules::numberText(c.value), QString::fromLatin1(c.expected));
    }
}

TEST(TextRulesTest, WritesNumbersUnderAPattern)
{
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        { 5, "00", "05" },
        { 59, "00", "59" },
        { 100, "00", "100" },
        { 7, "000", "007" },
        { 1234, "000", "1234" },
        { -5, "00", "-05" },
        { 0.5, "#0.00", "0.50" },
        { 1234.5, "#0.00", "1234.50" }, // no grouping
        { 1.005, "0.00", "1.01" }, // rounded on the decimal form, half away from zero
        { 2.675, "#0.00", "2.68" },
        { -2.675, "#0.00", "-2.68" },
        { 0.125, "0.00", "0.13" },
        { 0.004, "0.00", "0.00" },
        { 0.0005, "0.00", "0.00" },
        { -0.001, "0.00", "0.00" }, // no "-0.00"
        { 9.996, "0.00", "10.00" },
        { 9.96, "0.0", "10.0" },
        { 12.345, "0.0", "12.3" },
        { 2.5, "####", "3" },
        { -1.5, "0", "-2" },
        { 0, "####", "0" },
        { 10000000, "####", "10000000" },
        { 0.5, "#.##", "0.5" },
        { 3, "#.##", "3" },
        { 3.10, "#.##", "3.1" },
        { 3.14159, "0.##", "3.14" },
        { 1e20, "0.00", "100000000000000000000.00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " under " + c.pattern);
        EXPECT_EQ(TextRules::format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected));
    }

    // Integers are written exactly, also beyond the precision of a double.
    EXPECT_EQ(TextRules::format(qint64(7), u"00"), QStringLiteral("07"));
    EXPECT_EQ(TextRules::format(kMaxInt, u"00"), QStringLiteral("9223372036854775807"));
    EXPECT_EQ(TextRules::format(kMinInt, u"000"), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(TextRules::format(qint64(-3), u"000"), QStringLiteral("-003"));
    EXPECT_EQ(TextRules::format(42, u"#0.00"), QStringLiteral("42.00"));
}

// The user's locale never changes how numbers are read or written.
TEST(TextRulesTest, NumbersIgnoreTheUsersLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing here; QLocale is set either way

    EXPECT_EQ(TextRules::numberText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(TextRules::numberText(1234567.25), QStringLiteral("1234567.25"));
    EXPECT_EQ(TextRules::format(1234.5, u"#0.00"), QStringLiteral("1234.50"));
    EXPECT_EQ(TextRules::format(0.5, u"0.0"), QStringLiteral("0.5"));
    EXPECT_EQ(TextRules::numberValue(u"0.5"), 0.5);
    EXPECT_EQ(TextRules::numberValue(u"0,5"), 0.0);

    std::setlocale(LC_ALL, previousC.c_str());
    QLocale::setDefault(previous);
}

TEST(TextRulesTest, SplitsFields)
{
    struct Case {
        const char* text;
        const char* separator;
        int count;
        const char* fields[4]; // fields 1 to 4
    };
    const Case cases[] = {
        { "a***b***c", "***", 3, { "a", "b", "c", "" } },
        { "/out/a.mp4", "***", 1, { "/out/a.mp4", "", "", "" } },
        { "a,,b,", ",", 4, { "a", "", "b", "" } },
        { "", ",", 0, { "", "", "", "" } },
        { "aXbxc", "x", 3, { "a", "b", "c", "" } }, // the separator ignores letter case too
        { "abc", "", 1, { "abc", "", "", "" } },
        { "file.mov +-+P1+-+P2", "+-+", 3, { "file.mov ", "P1", "P2", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " split at " + c.separator);
        const QString text = QString::fromUtf8(c.text);
        const QString separator = QString::fromUtf8(c.separator);
        EXPECT_EQ(TextRules::countFields(text, separator), c.count);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(TextRules::nthField(text, separator, n), QString::fromUtf8(c.fields[n - 1])) << "field " << n;
        EXPECT_EQ(TextRules::nthField(text, separator, 0), QString());
    }
}

TEST(TextRulesTest, SlicesCountCharactersFromOne)
{
    const QString text = QStringLiteral("héllo");
    struct Case {
        const char* name;
        QString result;
        const char* expected;
    };
    const Case cases[] = {
        { "left 2", TextRules::left(text, 2), "hé" },
        { "left beyond", TextRules::left(text, 9), "héllo" },
        { "left 0", TextRules::left(text, 0), "" },
        { "left negative", TextRules::left(text, -1), "" },
        { "right 3", TextRules::right(text, 3), "llo" },
        { "right beyond", TextRules::right(text, 9), "héllo" },
        { "right negative", TextRules::right(text, -2), "" },
        { "mid 2,1", TextRules::mid(text, 2, 1), "é" },
        { "mid 2,3", TextRules::mid(text, 2, 3), "éll" },
        { "mid rest", TextRules::mid(text, 4), "lo" },
        { "mid long", TextRules::mid(text, 4, 50), "lo" },
        { "mid past end", TextRules::mid(text, 6), "" },
        { "mid zero length", TextRules::mid(text, 1, 0), "" },
        { "mid start 0", TextRules::mid(text, 0, 2), "hé" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, QString::fromUtf8(c.expected));
    }
}

} // namespace
