#include "platform/ShellWords.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The words bash makes of a command line: bash is the reference the splitter
// and the escaper must agree with.
QStringList bashWords(const QString& line)
{
    QProcess bash;
    bash.start(QStringLiteral("bash"), { QStringLiteral("-c"), QStringLiteral("printf '%s\\0' MARK ") + line });
    bash.waitForFinished(10000);
    QList<QByteArray> parts = bash.readAllStandardOutput().split('\0');
    parts.removeLast(); // after the last NUL
    QStringList words;
    for (const QByteArray& p : parts)
        words << QString::fromUtf8(p);
    if (words.isEmpty() || words.takeFirst() != QStringLiteral("MARK"))
        return { QStringLiteral("<bash failed: %1>").arg(QString::fromUtf8(bash.readAllStandardError())) };
    return words;
}

struct NameCase {
    const char* name;
    QString path;
};

const NameCase kHostileNames[] = {
    { "plain", QStringLiteral("/home/user/Movies/clip_01.mov") },
    { "blanks and brackets", QStringLiteral("/tmp/My Movie (2020) [HD].mov") },
    { "both quotes", QStringLiteral("it's a \"quoted\" name.mkv") },
    { "dollar forms", QStringLiteral("$HOME ${x} $(id) $1.mp4") },
    { "backquotes", QStringLiteral("`id`.mp4") },
    { "semicolon", QStringLiteral("a;rm -rf x.mp4") },
    { "ampersand and bar", QStringLiteral("a & b | c && d.mp4") },
    { "glob characters", QStringLiteral("*?[a-z]{1,2}.mp4") },
    { "line break", QStringLiteral("line\nbreak.mp4") },
    { "tab and control", QStringLiteral("tab\there\x01\x7f.wav") },
    { "non-ASCII", QStringLiteral("Ünïcödé 日本語 ✓ ½.mkv") },
    { "leading dash", QStringLiteral("-leading-dash.mp4") },
    { "tilde", QStringLiteral("~tilde and ~/x a=~/y b=c:~") },
    { "shell punctuation", QStringLiteral("#hash !bang ^caret <lt> >gt %pc @at =eq ,comma") },
    { "backslashes", QStringLiteral("back\\slash\\") },
    { "empty", QString() },
    { "only blanks", QStringLiteral("  ") },
};

TEST(ShellWordsTest, EscapedPathsReachBashAndTheSplitterUnchanged)
{
    for (const NameCase& c : kHostileNames) {
        SCOPED_TRACE(c.name);
        const QString escaped = ShellWords::escape(c.path);
        EXPECT_EQ(bashWords(escaped), QStringList { c.path }) << escaped.toStdString();
        const ShellWords::SplitResult split = ShellWords::split(escaped);
        EXPECT_TRUE(split.ok()) << split.error.toStdString();
        EXPECT_EQ(split.words, QStringList { c.path }) << escaped.toStdString();
    }
}

TEST(ShellWordsTest, DoubleQuotedTextsAreOneWordOrRefused)
{
    for (const NameCase& c : kHostileNames) {
        SCOPED_TRACE(c.name);
        const QString quoted = ShellWords::doubleQuoted(c.path);
        EXPECT_EQ(bashWords(quoted), QStringList { c.path }) << quoted.toStdString();
        const ShellWords::SplitResult split = ShellWords::split(quoted);
        if (split.ok())
            EXPECT_EQ(split.words, QStringList { c.path }) << quoted.toStdString();
    }
    EXPECT_EQ(ShellWords::doubleQuoted(QStringLiteral("a\"$`\\b")), QStringLiteral("\"a\\\"\\$\\`\\\\b\""));
}

TEST(ShellWordsTest, JoinedArgumentsKeepTheirBoundaries)
{
    QStringList all;
    for (const NameCase& c : kHostileNames)
        all << c.path;
    const QString line = ShellWords::join(all);
    EXPECT_EQ(bashWords(line), all);
    EXPECT_EQ(ShellWords::split(line).words, all);
}

TEST(ShellWordsTest, EscapedFormIsTheBackslashForm)
{
    struct Case {
        QString path;
        QString escaped;
    };
    const Case cases[] = {
        { QStringLiteral("/Users/me/clip_01.mov"), QStringLiteral("/Users/me/clip_01.mov") },
        { QStringLiteral("/tmp/My Movie (1).mov"), QStringLiteral("/tmp/My\\ Movie\\ \\(1\\).mov") },
        { QStringLiteral("a'b\"c$d"), QStringLiteral("a\\'b\\\"c\\$d") },
        { QStringLiteral("é ü.mkv"), QStringLiteral("é\\ ü.mkv") },
        { QStringLiteral("a\nb"), QStringLiteral("a'\n'b") },
        { QString(), QStringLiteral("''") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(ShellWords::escape(c.path), c.escaped);
    }
}

TEST(ShellWordsTest, SplitsLikeBash)
{
    struct Case {
        const char* name;
        QString line;
    };
    const Case cases[] = {
        { "plain options", QStringLiteral("-i in.mov -c:v libx264 -crf 23 -y out.mp4") },
        { "blanks and tabs", QStringLiteral("  leading   blanks\tand\ttabs  ") },
        { "three quoting forms", QStringLiteral("a\\ b 'c d' \"e f\"") },
        { "quote inside single quotes", QStringLiteral("'it'\\''s'") },
        { "double-quote escapes", QStringLiteral("\"a \\\"q\\\" \\$x \\\\ \\` \\x \\n\"") },
        { "empty words", QStringLiteral("\"\"  ''  x\"\"y ''\"\"") },
        { "quoted filter", QStringLiteral("-filter:a \"pan=1c|c0=c0\" -vf 'scale=iw/2:-2,eq=gamma=1.2'") },
        { "trailing backslash", QStringLiteral("a\\") },
        { "joined lines", QStringLiteral("a\\\nb \"c\\\nd\" 'e\nf'") },
        { "escaped operators", QStringLiteral("x\\;y \\|\\&\\<\\>\\(\\) \"a;b|c&d<e>f(g)\" ';'") },
        { "lone dollars", QStringLiteral("$ a$ $/x \"$\" \"a$\" \"$'x'\" '$(id)'") },
        { "hash inside a word", QStringLiteral("mid#hash ''#x \"#\"") },
        { "tilde inside a word", QStringLiteral("a~b -o=~ x:~ \"\"~ '~'") },
        { "trailing line breaks", QStringLiteral("-y out.mp4\n\n") },
        { "non-ASCII", QStringLiteral("\"unicode é\" 日本\\ 語") },
        { "metadata with quotes", QStringLiteral("-metadata title=\"A \\\"B\\\" C\" -metadata artist='D & E'") },
        { "glob characters stay", QStringLiteral("no*match?here[z]") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShellWords::SplitResult split = ShellWords::split(c.line);
        EXPECT_TRUE(split.ok()) << split.error.toStdString();
        EXPECT_EQ(split.words, bashWords(c.line));
    }
}

TEST(ShellWordsTest, RefusesWhatAShellWouldRunDifferently)
{
    struct Case {
        const char* name;
        QString line;
        QString inMessage;
    };
    const Case cases[] = {
        { "command after semicolon", QStringLiteral("-i a.mov -y b.mp4 ; rm -rf x"), QStringLiteral("\";\"") },
        { "semicolon glued", QStringLiteral("-y b.mp4;rm x"), QStringLiteral("\";\"") },
        { "pipe", QStringLiteral("-i a.mov - | cat"), QStringLiteral("\"|\"") },
        { "and", QStringLiteral("-version && rm x"), QStringLiteral("\"&\"") },
        { "background", QStringLiteral("-version &"), QStringLiteral("\"&\"") },
        { "redirect out", QStringLiteral("-version > out.txt"), QStringLiteral("\">\"") },
        { "redirect in", QStringLiteral("-i - < in.mov"), QStringLiteral("\"<\"") },
        { "parenthesis", QStringLiteral("-vf select=eq(n,0)"), QStringLiteral("\"(\"") },
        { "backquote", QStringLiteral("-i `id`"), QStringLiteral("\"`\"") },
        { "command substitution", QStringLiteral("-i $(id).mov"), QStringLiteral("\"$(\"") },
        { "braced variable", QStringLiteral("-i ${HOME}/a.mov"), QStringLiteral("\"${\"") },
        { "variable", QStringLiteral("-i $HOME/a.mov"), QStringLiteral("\"$H\"") },
        { "substitution in double quotes", QStringLiteral("-i \"$(id)\""), QStringLiteral("\"$(\"") },
        { "backquote in double quotes", QStringLiteral("-i \"`id`\""), QStringLiteral("\"`\"") },
        { "variable in double quotes", QStringLiteral("-metadata title=\"Cost $5\""), QStringLiteral("\"$5\"") },
        { "ANSI-C quotes", QStringLiteral("-i $'a\\nb'"), QStringLiteral("\"$'\"") },
        { "open single quote", QStringLiteral("-i 'a.mov"), QStringLiteral("single quote") },
        { "open double quote", QStringLiteral("-i \"a.mov"), QStringLiteral("double quote") },
        { "second line", QStringLiteral("-version\nrm x"), QStringLiteral("line break") },
        { "comment", QStringLiteral("-version #rest"), QStringLiteral("comment") },
        { "home folder", QStringLiteral("-y ~/out.mp4"), QStringLiteral("\"~\"") },
        { "home folder in assignment form", QStringLiteral("path=a:~/x"), QStringLiteral("\"~\"") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShellWords::SplitResult split = ShellWords::split(c.line);
        EXPECT_FALSE(split.ok());
        EXPECT_TRUE(split.words.isEmpty());
        EXPECT_TRUE(split.error.contains(c.inMessage)) << split.error.toStdString();
    }
}

} // namespace
