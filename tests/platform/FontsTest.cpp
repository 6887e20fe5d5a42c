#include "platform/Fonts.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(Fonts, FamilyPatternKeepsTheNameOneFamily)
{
    struct {
        const char* name;
        const char* pattern;
    } const cases[] = {
        { "DejaVu Sans", "DejaVu Sans" },
        { "Arial Unicode", "Arial Unicode" },
        { "DejaVu Sans:bold", "DejaVu Sans\\:bold" },
        { "-v", "\\-v" },
        { "Times,Courier", "Times\\,Courier" },
        { "Back\\slash", "Back\\\\slash" },
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fonts::familyPattern(QString::fromUtf8(c.name)), QString::fromUtf8(c.pattern));
    }
}

TEST(Fonts, ResolvesANameToTheBestInstalledFile)
{
    if (!TestSupport::haveProgram(QStringLiteral("fc-match")))
        GTEST_SKIP() << "fontconfig is not installed";

    const QString dejaVu = Fonts::fontFileFor(QStringLiteral("DejaVu Sans"));
    if (dejaVu.isEmpty())
        GTEST_SKIP() << "no DejaVu Sans font installed";
    EXPECT_EQ(QFileInfo(dejaVu).fileName(), QStringLiteral("DejaVuSans.ttf"));
    EXPECT_EQ(Fonts::fontFileFor(QStringLiteral("DejaVu Sans")), dejaVu); // from the cache

    // A macOS font that Linux does not have still gets an installed substitute.
    const QString substitute = Fonts::fontFileFor(QStringLiteral("Arial Unicode"));
    EXPECT_FALSE(substitute.isEmpty());
    EXPECT_TRUE(QFileInfo(substitute).isFile());

    // Characters of fontconfig's pattern syntax stay part of the family name:
    // ":bold" does not ask for the bold face, a leading "-" is no option.
    const QString colon = Fonts::fontFileFor(QStringLiteral("DejaVu Sans:bold"));
    EXPECT_NE(QFileInfo(colon).fileName(), QStringLiteral("DejaVuSans-Bold.ttf"));
    EXPECT_TRUE(QFileInfo(Fonts::fontFileFor(QStringLiteral("--help"))).isFile());
}
