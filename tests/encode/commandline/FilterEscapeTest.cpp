// Texts and paths inside ffmpeg filters: the two escaping levels and the whole
// argument as one word, checked through the POSIX splitter and real ffmpeg.

#include "encode/commandline/FilterEscape.h"
#include "platform/ShellWords.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(FilterEscape, EachLevelEscapesItsOwnCharacters)
{
    struct Case {
        const char* text;
        const char* value;    // first level
        const char* filtered; // both levels
    };
    const Case cases[] = {
        {"plain.srt", "plain.srt", "plain.srt"},
        {"a:b", "a\\:b", "a\\\\:b"},
        {"it's", "it\\'s", "it\\\\\\'s"},
        {"x,[y];z", "x,[y];z", "x\\,\\[y\\]\\;z"},
        {"back\\slash", "back\\\\slash", "back\\\\\\\\slash"},
        {"Joe's clip: part 1, [final].srt", "Joe\\'s clip\\: part 1, [final].srt",
         "Joe\\\\\\'s clip\\\\: part 1\\, \\[final\\].srt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FilterEscape::optionValue(QString::fromUtf8(c.text)), QString::fromUtf8(c.value));
        EXPECT_EQ(FilterEscape::filterValue(QString::fromUtf8(c.text)), QString::fromUtf8(c.filtered));
    }
}

TEST(FilterEscape, TheArgumentSplitsIntoExactlyOneWord)
{
    const QString graph = QStringLiteral("movie=it\\'s [x]; a|b $(touch y) `z` \"q\"[lg];[0:v][lg]overlay");
    const auto split = ShellWords::split(QStringLiteral("-filter_complex ") + FilterEscape::argument(graph) + " -f null -");
    ASSERT_TRUE(split.ok()) << split.error.toStdString();
    ASSERT_EQ(split.words.size(), 5);
    EXPECT_EQ(split.words[1], graph);
}

TEST(FilterEscape, FfmpegReadsAHostilePathInsideAGraph)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("filter escape"));
    const QString logo = QDir(folder).filePath(QStringLiteral("it's: logo [1], x;y \\ $z.png"));
    int code = -1;
    TestSupport::runProgram(QStringLiteral("ffmpeg"),
                            {"-hide_banner", "-y", "-f", "lavfi", "-i", "color=red:s=32x32", "-frames:v", "1", logo},
                            &code);
    ASSERT_EQ(code, 0);
    const QString graph =
        QStringLiteral("movie=filename=") + FilterEscape::filePath(logo) + QStringLiteral("[lg];[0:v][lg]overlay");
    const auto split = ShellWords::split(QStringLiteral("-f lavfi -i testsrc2=s=64x64:d=0.2 -filter_complex ") +
                                         FilterEscape::argument(graph) + QStringLiteral(" -f null -"));
    ASSERT_TRUE(split.ok());
    QStringList args{"-hide_banner"};
    args += split.words;
    const QString out = TestSupport::runProgram(QStringLiteral("ffmpeg"), args, &code);
    EXPECT_EQ(code, 0) << out.toStdString();
}

} // namespace
