#include "core/Functions.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(FunctionsLanguages, ListHasDefaultAndTheLanguagesInOrder)
{
    const QStringList& list = Functions::languageList();
    ASSERT_EQ(list.size(), 109);
    struct Row {
        int row;
        const char* entry;
    };
    const Row rows[] = {
        { 0, "Default" },
        { 1, "Afrikaans [afr]" },
        { 16, "Chinese (Simplified) [chs]" },
        { 30, "German [ger]" },
        { 31, "Greek [gre]" },
        { 43, "Kataallisut [kal]" },
        { 44, "Kannada [kan]" },
        { 66, "Northern Sami [smi]" },
        { 67, "Norwegian [nor]" },
        { 80, "Scottish Gaelic [gla]" },
        { 108, "Yiddish [yid]" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(list.at(r.row), QString::fromUtf8(r.entry));
    }
    for (int i = 1; i < list.size(); ++i) {
        SCOPED_TRACE(list.at(i).toStdString());
        EXPECT_TRUE(list.at(i).contains(QRegularExpression(QStringLiteral("^[A-Za-z ()]+ \\[[a-z]{3}\\]$"))));
    }
}

TEST(FunctionsLanguages, GetSubStringFindsTheFirstEntryContainingTheText)
{
    struct Case {
        const char* text;
        const char* entry;
    };
    const Case cases[] = {
        { "[eng]", "English [eng]" },
        { "[ger]", "German [ger]" },
        { "[deu]", "Default" }, // the list holds "German [ger]"
        { "[ENG]", "English [eng]" },
        { "[und]", "Default" },
        { "", "Default" },
        { "nor", "Northern Sami [smi]" },
        { "[nor]", "Norwegian [nor]" },
        { "[chs]", "Chinese (Simplified) [chs]" },
        { "[yid]", "Yiddish [yid]" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Functions::GetSubString(QString::fromLatin1(c.text)), QString::fromLatin1(c.entry));
    }
}

} // namespace
