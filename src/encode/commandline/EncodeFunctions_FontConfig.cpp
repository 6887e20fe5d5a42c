#include "encode/commandline/EncodeFunctions.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace EncodeFunctions {

namespace {

    // The lines of fonts.conf, in the order of the file: the head, the
    // family substitutions, the middle, the blank characters and the tail.
    constexpr const char* kHeadLines[] = {
        "<?xml version=\"1.0\"?>",
        "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">",
        "<!-- /etc/fonts/fonts.conf file to configure system font access -->",
        "<fontconfig>",
        "",
        "<!--",
        "    This file is written by Kivoset for the ffmpeg runs it starts.",
        "    Do not edit it: changes made here are not kept by the program.",
        "    Local changes belong in \"local.conf\".",
        "",
        "    The intent of this configuration is to be adequate for most",
        "    environments: it names the usual font folders of the system and",
        "    of the user, the font cache folders, a few family substitutions",
        "    and the characters that fonts are expected to leave blank.",
        "",
        "    It is installed in the folder \"fontconfig\" of the temporary",
        "    folder, and FONTCONFIG_PATH points ffmpeg to that folder while it",
        "    renders burnt-in subtitles. The file is written once and then used",
        "    as it is; remove it to have it written again.",
        "",
        "    See the fontconfig documentation for the meaning of each element.",
        "-->",
        "",
        "<!-- Font directory list -->",
        "",
        "    <dir>/usr/share/fonts</dir>",
        "",
        "    <dir>/Library/Fonts</dir>",
        "    <dir>~/Library/Fonts</dir>",
        "    <dir>/Network/Library/Fonts</dir>",
        "    <dir>/System/Library/Fonts</dir>",
        "    <dir>/usr/X11R6/lib/X11/fonts</dir>",
        "    <dir>/opt/local/share/fonts</dir>",
        "",
        "    <dir prefix=\"xdg\">fonts</dir>",
        "    <!-- the following element will be removed in the future -->",
        "    <dir>~/.fonts</dir>",
        "",
    };

    // The three family substitutions, each under a comment of its own.
    struct FamilySubstitution {
        const char* comment;
        const char* family;
        const char* replacement;
    };
    constexpr FamilySubstitution kFamilySubstitutions[] = {
        { "Accept the deprecated family 'mono', replacing it by 'monospace'", "mono", "monospace" },
        { "Accept the family 'sans serif', replacing it by 'sans-serif'", "sans serif", "sans-serif" },
        { "Accept the deprecated family 'sans', replacing it by 'sans-serif'", "sans", "sans-serif" },
    };

    constexpr const char* kMiddleLines[] = {
        "<!--",
        "  Load the local system customisation file",
        "-->",
        "    <include ignore_missing=\"yes\">conf.d</include>",
        "",
        "<!-- Font cache directory list -->",
        "",
        "    <cachedir>/cache/fontconfig</cachedir>",
        "    <cachedir prefix=\"xdg\">fontconfig</cachedir>",
        "    <!-- the following element will be removed in the future -->",
        "    <cachedir>~/.fontconfig</cachedir>",
        "",
        "    <config>",
        "<!--",
        "  The default Unicode characters that fonts are expected to leave",
        "  blank. Other blank characters are taken for broken glyphs and",
        "  do not appear in the character sets that fontconfig reports.",
        "-->",
        "        <blank>",
    };

    struct BlankCharacter {
        unsigned code;
        const char* name;
    };
    constexpr BlankCharacter kBlankCharacters[] = {
        { 0x0020, "SPACE" },
        { 0x00A0, "NO-BREAK SPACE" },
        { 0x00AD, "SOFT HYPHEN" },
        { 0x034F, "COMBINING GRAPHEME JOINER" },
        { 0x0600, "ARABIC NUMBER SIGN" },
        { 0x0601, "ARABIC SIGN SANAH" },
        { 0x0602, "ARABIC FOOTNOTE MARKER" },
        { 0x0603, "ARABIC SIGN SAFHA" },
        { 0x06DD, "ARABIC END OF AYAH" },
        { 0x070F, "SYRIAC ABBREVIATION MARK" },
        { 0x115F, "HANGUL CHOSEONG FILLER" },
        { 0x1160, "HANGUL JUNGSEONG FILLER" },
        { 0x1680, "OGHAM SPACE MARK" },
        { 0x17B4, "KHMER VOWEL INHERENT AQ" },
        { 0x17B5, "KHMER VOWEL INHERENT AA" },
        { 0x180E, "MONGOLIAN VOWEL SEPARATOR" },
        { 0x2000, "EN QUAD" },
        { 0x2001, "EM QUAD" },
        { 0x2002, "EN SPACE" },
        { 0x2003, "EM SPACE" },
        { 0x2004, "THREE-PER-EM SPACE" },
        { 0x2005, "FOUR-PER-EM SPACE" },
        { 0x2006, "SIX-PER-EM SPACE" },
        { 0x2007, "FIGURE SPACE" },
        { 0x2008, "PUNCTUATION SPACE" },
        { 0x2009, "THIN SPACE" },
        { 0x200A, "HAIR SPACE" },
        { 0x200B, "ZERO WIDTH SPACE" },
        { 0x200C, "ZERO WIDTH NON-JOINER" },
        { 0x200D, "ZERO WIDTH JOINER" },
        { 0x200E, "LEFT-TO-RIGHT MARK" },
        { 0x200F, "RIGHT-TO-LEFT MARK" },
        { 0x2028, "LINE SEPARATOR" },
        { 0x2029, "PARAGRAPH SEPARATOR" },
        { 0x202A, "LEFT-TO-RIGHT EMBEDDING" },
        { 0x202B, "RIGHT-TO-LEFT EMBEDDING" },
        { 0x202C, "POP DIRECTIONAL FORMATTING" },
        { 0x202D, "LEFT-TO-RIGHT OVERRIDE" },
        { 0x202E, "RIGHT-TO-LEFT OVERRIDE" },
        { 0x202F, "NARROW NO-BREAK SPACE" },
        { 0x205F, "MEDIUM MATHEMATICAL SPACE" },
        { 0x2060, "WORD JOINER" },
        { 0x2061, "FUNCTION APPLICATION" },
        { 0x2062, "INVISIBLE TIMES" },
        { 0x2063, "INVISIBLE SEPARATOR" },
        { 0x206A, "INHIBIT SYMMETRIC SWAPPING" },
        { 0x206B, "ACTIVATE SYMMETRIC SWAPPING" },
        { 0x206C, "INHIBIT ARABIC FORM SHAPING" },
        { 0x206D, "ACTIVATE ARABIC FORM SHAPING" },
        { 0x206E, "NATIONAL DIGIT SHAPES" },
        { 0x206F, "NOMINAL DIGIT SHAPES" },
        { 0x2800, "BRAILLE PATTERN BLANK" },
        { 0x3000, "IDEOGRAPHIC SPACE" },
        { 0x3164, "HANGUL FILLER" },
        { 0xFEFF, "ZERO WIDTH NO-BREAK SPACE" },
        { 0xFFA0, "HALFWIDTH HANGUL FILLER" },
        { 0xFFF9, "INTERLINEAR ANNOTATION ANCHOR" },
        { 0xFFFA, "INTERLINEAR ANNOTATION SEPARATOR" },
        { 0xFFFB, "INTERLINEAR ANNOTATION TERMINATOR" },
    };

    constexpr const char* kTailLines[] = {
        "        </blank>",
        "<!--",
        "  Rescan the configuration every 30 seconds when the font list is read",
        "-->",
        "        <rescan>",
        "            <int>30</int>",
        "        </rescan>",
        "    </config>",
        "",
        "</fontconfig>",
    };

    // The whole file: every line ends with a carriage return.
    QByteArray fontsConfText()
    {
        QByteArray text;
        for (const char* line : kHeadLines)
            text += QByteArray(line) + '\r';
        for (const FamilySubstitution& substitution : kFamilySubstitutions) {
            text += QByteArray("<!--\r  ") + substitution.comment + "\r-->\r";
            text += "    <match target=\"pattern\">\r";
            text += QByteArray("        <test qual=\"any\" name=\"family\">\r            <string>")
                + substitution.family + "</string>\r        </test>\r";
            text += QByteArray("        <edit name=\"family\" mode=\"assign\" binding=\"same\">\r            <string>")
                + substitution.replacement + "</string>\r        </edit>\r";
            text += "    </match>\r\r";
        }
        for (const char* line : kMiddleLines)
            text += QByteArray(line) + '\r';
        for (const BlankCharacter& blank : kBlankCharacters)
            text += "            <int>0x" + QByteArray::number(blank.code, 16).toUpper().rightJustified(4, '0')
                + "</int>    <!-- " + blank.name + " -->\r";
        for (const char* line : kTailLines)
            text += QByteArray(line) + '\r';
        return text;
    }

} // namespace

QString fontConfigFolder() { return Paths::temporaryFolder() + QStringLiteral("/fontconfig"); }

bool writeFontsConfFile(const QString& ffmpegPath)
{
    Q_UNUSED(ffmpegPath);
    const QString folder = fontConfigFolder();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/fonts.conf");
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return true;
    // Written beside it and renamed, so that a half-written file is never
    // taken for the real one; a file that appeared meanwhile is kept.
    QTemporaryFile file(folder + QStringLiteral("/fonts.conf.XXXXXX"));
    if (!file.open())
        return true;
    const QByteArray text = fontsConfText();
    if (file.write(text) != text.size() || !file.flush())
        return true;
    file.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!QFileInfo::exists(path) && file.rename(path))
        file.setAutoRemove(false);
    return true;
}

} // namespace EncodeFunctions
