#include "encode/commandline/CompilerFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace {

class FontsConfTest : public CompilerFixture {
protected:
    static QString confPath() { return EncodeFunctions::fontConfigFolder() + QStringLiteral("/fonts.conf"); }

    static QByteArray readConf()
    {
        QFile file(confPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The blank characters of the file, in order, with the names its comments give them.
const char* const kBlankLines[] = { "0x0020</int>    <!-- SPACE -->", "0x00A0</int>    <!-- NO-BREAK SPACE -->",
    "0x00AD</int>    <!-- SOFT HYPHEN -->", "0x034F</int>    <!-- COMBINING GRAPHEME JOINER -->",
    "0x0600</int>    <!-- ARABIC NUMBER SIGN -->", "0x0601</int>    <!-- ARABIC SIGN SANAH -->",
    "0x0602</int>    <!-- ARABIC FOOTNOTE MARKER -->", "0x0603</int>    <!-- ARABIC SIGN SAFHA -->",
    "0x06DD</int>    <!-- ARABIC END OF AYAH -->", "0x070F</int>    <!-- SYRIAC ABBREVIATION MARK -->",
    "0x115F</int>    <!-- HANGUL CHOSEONG FILLER -->", "0x1160</int>    <!-- HANGUL JUNGSEONG FILLER -->",
    "0x1680</int>    <!-- OGHAM SPACE MARK -->", "0x17B4</int>    <!-- KHMER VOWEL INHERENT AQ -->",
    "0x17B5</int>    <!-- KHMER VOWEL INHERENT AA -->", "0x180E</int>    <!-- MONGOLIAN VOWEL SEPARATOR -->",
    "0x2000</int>    <!-- EN QUAD -->", "0x2001</int>    <!-- EM QUAD -->", "0x2002</int>    <!-- EN SPACE -->",
    "0x2003</int>    <!-- EM SPACE -->", "0x2004</int>    <!-- THREE-PER-EM SPACE -->",
    "0x2005</int>    <!-- FOUR-PER-EM SPACE -->", "0x2006</int>    <!-- SIX-PER-EM SPACE -->",
    "0x2007</int>    <!-- FIGURE SPACE -->", "0x2008</int>    <!-- PUNCTUATION SPACE -->",
    "0x2009</int>    <!-- THIN SPACE -->", "0x200A</int>    <!-- HAIR SPACE -->",
    "0x200B</int>    <!-- ZERO WIDTH SPACE -->", "0x200C</int>    <!-- ZERO WIDTH NON-JOINER -->",
    "0x200D</int>    <!-- ZERO WIDTH JOINER -->", "0x200E</int>    <!-- LEFT-TO-RIGHT MARK -->",
    "0x200F</int>    <!-- RIGHT-TO-LEFT MARK -->", "0x2028</int>    <!-- LINE SEPARATOR -->",
    "0x2029</int>    <!-- PARAGRAPH SEPARATOR -->", "0x202A</int>    <!-- LEFT-TO-RIGHT EMBEDDING -->",
    "0x202B</int>    <!-- RIGHT-TO-LEFT EMBEDDING -->", "0x202C</int>    <!-- POP DIRECTIONAL FORMATTING -->",
    "0x202D</int>    <!-- LEFT-TO-RIGHT OVERRIDE -->", "0x202E</int>    <!-- RIGHT-TO-LEFT OVERRIDE -->",
    "0x202F</int>    <!-- NARROW NO-BREAK SPACE -->", "0x205F</int>    <!-- MEDIUM MATHEMATICAL SPACE -->",
    "0x2060</int>    <!-- WORD JOINER -->", "0x2061</int>    <!-- FUNCTION APPLICATION -->",
    "0x2062</int>    <!-- INVISIBLE TIMES -->", "0x2063</int>    <!-- INVISIBLE SEPARATOR -->",
    "0x206A</int>    <!-- INHIBIT SYMMETRIC SWAPPING -->", "0x206B</int>    <!-- ACTIVATE SYMMETRIC SWAPPING -->",
    "0x206C</int>    <!-- INHIBIT ARABIC FORM SHAPING -->", "0x206D</int>    <!-- ACTIVATE ARABIC FORM SHAPING -->",
    "0x206E</int>    <!-- NATIONAL DIGIT SHAPES -->", "0x206F</int>    <!-- NOMINAL DIGIT SHAPES -->",
    "0x2800</int>    <!-- BRAILLE PATTERN BLANK -->", "0x3000</int>    <!-- IDEOGRAPHIC SPACE -->",
    "0x3164</int>    <!-- HANGUL FILLER -->", "0xFEFF</int>    <!-- ZERO WIDTH NO-BREAK SPACE -->",
    "0xFFA0</int>    <!-- HALFWIDTH HANGUL FILLER -->", "0xFFF9</int>    <!-- INTERLINEAR ANNOTATION ANCHOR -->",
    "0xFFFA</int>    <!-- INTERLINEAR ANNOTATION SEPARATOR -->",
    "0xFFFB</int>    <!-- INTERLINEAR ANNOTATION TERMINATOR -->" };

TEST_F(FontsConfTest, WrittenOnceWithEveryLineInPlace)
{
    EXPECT_TRUE(EncodeFunctions::writeFontsConfFile(QString()));
    const QByteArray text = readConf();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains('\n'));
    ASSERT_TRUE(text.endsWith('\r'));
    QList<QByteArray> lines = text.split('\r');
    lines.removeLast(); // after the last carriage return
    ASSERT_EQ(lines.size(), 162);
    auto line = [&](int number) { return lines.at(number - 1).trimmed(); };

    // Lines given word for word, by their number.
    const std::pair<int, const char*> fixed[] = {
        { 1, "<?xml version=\"1.0\"?>" },
        { 2, "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">" },
        { 3, "<!-- /etc/fonts/fonts.conf file to configure system font access -->" },
        { 4, "<fontconfig>" },
        { 6, "<!--" },
        { 22, "-->" },
        { 26, "<dir>/usr/share/fonts</dir>" },
        { 28, "<dir>/Library/Fonts</dir>" },
        { 29, "<dir>~/Library/Fonts</dir>" },
        { 30, "<dir>/Network/Library/Fonts</dir>" },
        { 31, "<dir>/System/Library/Fonts</dir>" },
        { 32, "<dir>/usr/X11R6/lib/X11/fonts</dir>" },
        { 33, "<dir>/opt/local/share/fonts</dir>" },
        { 35, "<dir prefix=\"xdg\">fonts</dir>" },
        { 37, "<dir>~/.fonts</dir>" },
        { 42, "<match target=\"pattern\">" },
        { 43, "<test qual=\"any\" name=\"family\">" },
        { 44, "<string>mono</string>" },
        { 45, "</test>" },
        { 46, "<edit name=\"family\" mode=\"assign\" binding=\"same\">" },
        { 47, "<string>monospace</string>" },
        { 48, "</edit>" },
        { 49, "</match>" },
        { 56, "<string>sans serif</string>" },
        { 59, "<string>sans-serif</string>" },
        { 68, "<string>sans</string>" },
        { 71, "<string>sans-serif</string>" },
        { 73, "</match>" },
        { 78, "<include ignore_missing=\"yes\">conf.d</include>" },
        { 82, "<cachedir>/cache/fontconfig</cachedir>" },
        { 83, "<cachedir prefix=\"xdg\">fontconfig</cachedir>" },
        { 85, "<cachedir>~/.fontconfig</cachedir>" },
        { 87, "<config>" },
        { 93, "<blank>" },
        { 153, "</blank>" },
        { 157, "<rescan>" },
        { 158, "<int>30</int>" },
        { 159, "</rescan>" },
        { 160, "</config>" },
        { 162, "</fontconfig>" },
    };
    for (const auto& [number, content] : fixed) {
        SCOPED_TRACE(number);
        EXPECT_EQ(line(number), QByteArray(content));
    }
    for (int number : { 5, 23, 25, 27, 34, 38, 50, 62, 74, 79, 81, 86, 161 }) {
        SCOPED_TRACE(number);
        EXPECT_EQ(lines.at(number - 1), QByteArray());
    }
    // Comments, by where they start and end.
    for (const auto& [first, last] : { std::pair { 24, 24 }, { 36, 36 }, { 39, 41 }, { 51, 53 }, { 63, 65 }, { 75, 77 },
             { 80, 80 }, { 84, 84 }, { 88, 92 }, { 154, 156 } }) {
        SCOPED_TRACE(first);
        EXPECT_TRUE(line(first).startsWith("<!--"));
        EXPECT_TRUE(line(last).endsWith("-->"));
    }
    for (int i = 0; i < 59; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(line(94 + i), QByteArray("<int>") + kBlankLines[i]);
    }
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
        return c > 0 && static_cast<unsigned char>(c) < 0x80;
    })) << "plain ASCII";
}

TEST_F(FontsConfTest, AnExistingFileIsNeverReplaced)
{
    QDir().mkpath(EncodeFunctions::fontConfigFolder());
    for (const QByteArray& content : { QByteArray(), QByteArray("<fontconfig/>\n") }) {
        QFile file(confPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_TRUE(EncodeFunctions::writeFontsConfFile(QStringLiteral("/usr/bin/ffmpeg")));
        EXPECT_EQ(readConf(), content);
    }
    // Only the file: no half-written copy stays beside it.
    EXPECT_EQ(QDir(EncodeFunctions::fontConfigFolder()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("fonts.conf") });
}

TEST_F(FontsConfTest, AFileInPlaceOfTheFolderIsNoError)
{
    QFile blocker(EncodeFunctions::fontConfigFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(EncodeFunctions::writeFontsConfFile(QString()));
    EXPECT_TRUE(QFileInfo(EncodeFunctions::fontConfigFolder()).isFile());
}

TEST_F(FontsConfTest, FontconfigReadsTheFile)
{
    if (!TestSupport::haveProgram(QStringLiteral("fc-match")))
        GTEST_SKIP() << "fontconfig's fc-match is not installed";
    ASSERT_TRUE(EncodeFunctions::writeFontsConfFile(QString()));
    QProcess match;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_PATH"), EncodeFunctions::fontConfigFolder());
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    match.setProcessEnvironment(environment);
    match.start(QStringLiteral("fc-match"), { QStringLiteral("mono") });
    ASSERT_TRUE(match.waitForFinished(60000));
    EXPECT_EQ(match.exitCode(), 0);
    const QString errors = QString::fromUtf8(match.readAllStandardError());
    EXPECT_FALSE(errors.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << errors.toStdString();
    EXPECT_FALSE(QString::fromUtf8(match.readAllStandardOutput()).trimmed().isEmpty());
}

} // namespace
