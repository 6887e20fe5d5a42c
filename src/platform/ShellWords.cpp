#include "platform/ShellWords.h"

namespace ShellWords {

namespace {

    bool isPlainAscii(char16_t c)
    {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            return true;
        switch (c) {
        case u'_':
        case u'.':
        case u'/':
        case u',':
        case u':':
        case u'+':
        case u'=':
        case u'@':
        case u'%':
        case u'-':
            return true;
        default:
            return false;
        }
    }

    bool isControl(char16_t c) { return c < 0x20 || c == 0x7f; }

    bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    // After a $, these characters start an expansion; inside double quotes the
    // quotes do not.
    bool startsExpansion(QChar c, bool inDoubleQuotes)
    {
        if (inDoubleQuotes && (c == u'\'' || c == u'"'))
            return false;
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            return true;
        switch (c.unicode()) {
        case u'_':
        case u'(':
        case u'{':
        case u'[':
        case u'\'':
        case u'"':
        case u'@':
        case u'*':
        case u'#':
        case u'?':
        case u'-':
        case u'$':
        case u'!':
            return true;
        default:
            return false;
        }
    }

    // bash replaces a ~ after the = or a : of a word that looks like an
    // assignment (name=value), also when it is an argument.
    bool tildeWouldExpand(const QString& wordSoFar)
    {
        if (!wordSoFar.endsWith(u'=') && !wordSoFar.endsWith(u':'))
            return false;
        const qsizetype eq = wordSoFar.indexOf(u'=');
        if (eq <= 0)
            return false;
        for (qsizetype i = 0; i < eq; ++i) {
            const char16_t c = wordSoFar.at(i).unicode();
            const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
            const bool digit = c >= u'0' && c <= u'9';
            if (!letter && !(digit && i > 0))
                return false;
        }
        return true;
    }

    QString refusal(const QString& why)
    {
        return QStringLiteral("This command line is not run: %1. Kivoset starts programs directly, "
                              "without a shell; put the character in quotes or escape it with a "
                              "backslash when it belongs to a name or a value.")
            .arg(why);
    }

    QString operatorRefusal(const QString& op)
    {
        return refusal(QStringLiteral("it holds the shell operator \"%1\" outside quotes").arg(op));
    }

    QString expansionRefusal(const QString& what)
    {
        return refusal(QStringLiteral("it holds \"%1\", which a shell would replace").arg(what));
    }

    // The text of an expansion that starts at `pos` ($ or backquote), for the message.
    QString expansionText(const QString& line, qsizetype pos) { return line.mid(pos, 2); }

} // namespace

QString escape(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("''");
    QString out;
    out.reserve(path.size() + path.size() / 4);
    for (const QChar ch : path) {
        const char16_t c = ch.unicode();
        if (c >= 0x80 || isPlainAscii(c)) {
            out += ch;
        } else if (isControl(c)) {
            out += u'\'';
            out += ch;
            out += u'\'';
        } else {
            out += u'\\';
            out += ch;
        }
    }
    return out;
}

QString join(const QStringList& arguments)
{
    QStringList escaped;
    escaped.reserve(arguments.size());
    for (const QString& a : arguments)
        escaped << escape(a);
    return escaped.join(u' ');
}

QString doubleQuoted(const QString& text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\' || c == u'$' || c == u'`')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

SplitResult split(const QString& line)
{
    SplitResult result;
    QString word;
    bool inWord = false;
    const qsizetype n = line.size();

    auto endWord = [&] {
        if (inWord)
            result.words << word;
        word.clear();
        inWord = false;
    };
    auto fail = [&](const QString& message) {
        result.words.clear();
        result.error = message;
        return result;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        switch (c.unicode()) {
        case u' ':
        case u'\t':
            endWord();
            break;
        case u'\n': {
            endWord();
            qsizetype j = i + 1;
            while (j < n && isBlank(line.at(j)))
                ++j;
            if (j < n)
                return fail(refusal(
                    QStringLiteral("it holds a line break outside quotes, which a shell would read as the start "
                                   "of another command")));
            i = n;
            break;
        }
        case u'\\':
            if (i + 1 >= n) {
                // A backslash at the very end stays, as bash keeps it.
                word += c;
                inWord = true;
            } else if (line.at(i + 1) == u'\n') {
                ++i; // joins the lines
            } else {
                word += line.at(++i);
                inWord = true;
            }
            break;
        case u'\'': {
            const qsizetype close = line.indexOf(u'\'', i + 1);
            if (close < 0)
                return fail(refusal(QStringLiteral("a single quote is not closed")));
            word += QStringView(line).mid(i + 1, close - i - 1);
            inWord = true;
            i = close;
            break;
        }
        case u'"': {
            inWord = true;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                const QChar d = line.at(j);
                if (d == u'"')
                    break;
                if (d == u'\\' && j + 1 < n) {
                    const QChar e = line.at(j + 1);
                    if (e == u'\n') {
                        ++j;
                        continue;
                    }
                    if (e == u'$' || e == u'`' || e == u'"' || e == u'\\') {
                        word += e;
                        ++j;
                        continue;
                    }
                    word += d;
                } else if (d == u'`') {
                    return fail(expansionRefusal(QStringLiteral("`")));
                } else if (d == u'$' && j + 1 < n && startsExpansion(line.at(j + 1), true)) {
                    return fail(expansionRefusal(expansionText(line, j)));
                } else {
                    word += d;
                }
            }
            if (j >= n)
                return fail(refusal(QStringLiteral("a double quote is not closed")));
            i = j;
            break;
        }
        case u';':
        case u'|':
        case u'&':
        case u'<':
        case u'>':
        case u'(':
        case u')':
            return fail(operatorRefusal(QString(c)));
        case u'`':
            return fail(expansionRefusal(QStringLiteral("`")));
        case u'$':
            if (i + 1 < n && startsExpansion(line.at(i + 1), false))
                return fail(expansionRefusal(expansionText(line, i)));
            word += c;
            inWord = true;
            break;
        case u'#':
            if (!inWord)
                return fail(refusal(
                    QStringLiteral("a word begins with \"#\" outside quotes, which a shell would read as a comment")));
            word += c;
            break;
        case u'~':
            if (!inWord || tildeWouldExpand(word))
                return fail(
                    refusal(QStringLiteral("it holds \"~\" outside quotes where a shell would replace it by a home "
                                           "folder; write the full path")));
            inWord = true;
            word += c;
            break;
        default:
            word += c;
            inWord = true;
            break;
        }
    }
    endWord();
    return result;
}

} // namespace ShellWords
