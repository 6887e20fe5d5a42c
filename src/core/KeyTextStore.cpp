#include "core/KeyTextStore.h"

#include <QHash>

#include <algorithm>

namespace KeyTextStore {

namespace {

constexpr QChar kLineEnd = QChar(13);
constexpr QChar kEscape = QChar(0xFDD0);

// Lower-cases ASCII letters; every other character stays as it is.
QString foldCase(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
    }
    return folded;
}

} // namespace

const QString& header()
{
    static const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                               "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                                               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
                                               "<plist version=\"1.0\">"
                                               "<dict>")
        + kLineEnd;
    return text;
}

const QString& footer()
{
    static const QString text = QStringLiteral("</dict>") + kLineEnd + QStringLiteral("</plist>") + kLineEnd;
    return text;
}

QString escapeValue(const QString& value)
{
    if (!value.contains(u'<') && !value.contains(kEscape))
        return value;
    QString escaped;
    escaped.reserve(value.size() + 8);
    for (const QChar c : value) {
        if (c == u'<')
            escaped += kEscape + QLatin1Char('l');
        else if (c == kEscape)
            escaped += kEscape + QLatin1Char('m');
        else
            escaped += c;
    }
    return escaped;
}

QString unescapeValue(const QString& stored)
{
    if (!stored.contains(kEscape))
        return stored;
    QString value;
    value.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        const QChar next = i + 1 < stored.size() ? stored.at(i + 1) : QChar();
        if (c == kEscape && next == u'l') {
            value += u'<';
            ++i;
        } else if (c == kEscape && next == u'm') {
            value += kEscape;
            ++i;
        } else {
            value += c;
        }
    }
    return value;
}

QString setKey(bool value, const QString& name, const QString& index)
{
    return QStringLiteral("<key>") + name + index + (value ? QStringLiteral(" 1") : QStringLiteral(" 0"))
        + QStringLiteral("</key><false/>") + kLineEnd;
}

QString getKeyString(const QString& document, const QString& searchText)
{
    return Document(document).getKeyString(searchText);
}

bool getKeyBoolean(const QString& document, const QString& searchText)
{
    return Document(document).getKeyBoolean(searchText);
}

const QString kOpenKey = QStringLiteral("<key>");

// The text, its folded form and the first places of the search texts of the
// usual form, made once per text and shared by the documents made from it.
struct Document::Index {
    QString text;
    QString folded;
    // Folded name → 1 + position of the first "name " and of the first
    // "name 1".
    QHash<QStringView, qsizetype> firstKey;
    QHash<QStringView, qsizetype> firstFlag;
    // Folded name → position where the value of its first "<key>name "
    // entry begins (the whole name stands right behind "<key>").
    QHash<QStringView, qsizetype> firstEntry;

    explicit Index(QString source)
        : text(std::move(source))
        , folded(foldCase(text))
    {
        // Every blank ends the names made of the name characters just
        // before it: each of their last 1 .. kIndexedNameLength characters
        // is a name that occurs there, followed by a blank. Blanks come in
        // order, so the first entry of a name is its first place.
        const QChar* data = folded.constData();
        const qsizetype size = folded.size();
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = data[i];
            if (isNameCharacter(c))
                continue;
            if (c == u' ' && runStart < i) {
                const bool flag = i + 1 < size && data[i + 1] == u'1';
                const qsizetype longest = std::min(i - runStart, kIndexedNameLength);
                for (qsizetype length = 1; length <= longest; ++length) {
                    const QStringView name(data + i - length, length);
                    if (qsizetype& place = firstKey[name]; place == 0)
                        place = i - length + 1;
                    if (flag) {
                        if (qsizetype& place = firstFlag[name]; place == 0)
                            place = i - length + 1;
                    }
                }
                if (i - runStart <= kIndexedNameLength && QStringView(folded).first(runStart).endsWith(kOpenKey)) {
                    if (qsizetype& place = firstEntry[QStringView(data + runStart, i - runStart)]; place == 0)
                        place = i + 1;
                }
            }
            runStart = i + 1;
        }
    }

    static bool isNameCharacter(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
    }

    // The name of a search text of the usual form ("name " or "name 1"),
    // folded; empty for any other search text.
    static QString indexedName(QStringView searchText, bool* flag)
    {
        qsizetype nameLength = -1;
        if (searchText.endsWith(u' ')) {
            nameLength = searchText.size() - 1;
            *flag = false;
        } else if (searchText.endsWith(u" 1")) {
            nameLength = searchText.size() - 2;
            *flag = true;
        }
        if (nameLength <= 0 || nameLength > kIndexedNameLength)
            return QString();
        QString name = foldCase(searchText.first(nameLength));
        for (QChar c : name) {
            if (!isNameCharacter(c))
                return QString();
        }
        return name;
    }

    // The index of `source`: the one built last when `source` is the same
    // text (a copy of one QString, or the same file read again, as every item
    // of an import reads its preset), else a new one.
    static std::shared_ptr<const Index> of(QString source)
    {
        thread_local std::shared_ptr<const Index> last;
        if (last && !source.isEmpty() && source.size() == last->text.size()
            && (source.constData() == last->text.constData() || source == last->text))
            return last;
        last = std::make_shared<const Index>(std::move(source));
        return last;
    }
};

namespace {

    // The values of one document may take this many times its text.
    constexpr qsizetype kValueBudgetFactor = 4;

} // namespace

Document::Document(QString text)
    : m_index(Index::of(std::move(text)))
    , m_budget(std::max<qsizetype>(kValueBudgetFactor * m_index->text.size(), 4096))
{
}

Document::~Document() = default;
Document::Document(const Document&) = default;
Document& Document::operator=(const Document&) = default;

const QString& Document::text() const { return m_index->text; }

qsizetype Document::find(QStringView searchText) const
{
    if (searchText.isEmpty())
        return -1;
    bool flag = false;
    const QString name = Index::indexedName(searchText, &flag);
    if (!name.isEmpty()) {
        const auto& places = flag ? m_index->firstFlag : m_index->firstKey;
        const auto at = places.constFind(QStringView(name));
        if (at == places.cend())
            return -1;
        if (*at - 1 >= m_start)
            return *at - 1;
        // Its first place lies before the cut: the text after it is searched.
    }
    return m_index->folded.indexOf(foldCase(searchText), m_start);
}

qsizetype Document::entryValueStart(QStringView name) const
{
    const QString folded = foldCase(name);
    if (folded.isEmpty())
        return -1;
    if (folded.size() <= kIndexedNameLength) {
        const auto at = m_index->firstEntry.constFind(QStringView(folded));
        if (at == m_index->firstEntry.cend())
            return -1;
        if (*at - folded.size() - 1 >= m_start)
            return *at;
        // Its first entry lies before the cut: the text after it is searched.
    }
    const QString searchText = kOpenKey + folded + u' ';
    const qsizetype at = m_index->folded.indexOf(searchText, m_start);
    return at < 0 ? -1 : at + searchText.size();
}

QString Document::valueAt(qsizetype start, QStringView closing) const
{
    const QString& text = m_index->text;
    const QStringView folded(m_index->folded);
    start = std::clamp<qsizetype>(start, 0, text.size());
    // One pass up to the closing text. Where a line end followed by the next
    // entry, or the end of the text, comes first, the closing text is
    // missing: the value ends at the first line end behind its start. The
    // pass goes no further than the values may still take.
    const QChar* data = text.constData();
    const QStringView view(text);
    const qsizetype limit = std::min(text.size(), start + m_budget);
    qsizetype lineEnd = -1;
    qsizetype end = start;
    for (; end < limit; ++end) {
        const QChar c = data[end];
        if (c == closing.front() && view.mid(end).startsWith(closing))
            break;
        if (c == kLineEnd || c == u'\n') {
            if (lineEnd < 0)
                lineEnd = end;
            if (folded.mid(end + 1).startsWith(u"<key>")) {
                end = lineEnd;
                break;
            }
        }
    }
    if (end == limit && limit < text.size()) {
        // More than the values may take: a crafted text. It gives no more.
        m_budget = 0;
        return QString();
    }
    if (end == text.size() && lineEnd >= 0)
        end = lineEnd;
    m_budget -= end - start;
    return unescapeValue(text.mid(start, end - start));
}

QString Document::getKeyString(QStringView searchText) const
{
    const qsizetype at = find(searchText);
    if (at < 0)
        return QString();
    return valueAt(at + searchText.size(), u"</");
}

bool Document::getKeyBoolean(QStringView searchText) const { return find(searchText) >= 0; }

bool Document::cutReadFrom(QStringView searchText, qsizetype valueOffset, QString* value)
{
    const qsizetype at = find(searchText);
    if (at < 0)
        return false;
    const qsizetype valueStart = qMin(at + valueOffset, text().size());
    const QString read = valueAt(valueStart, u"</key");
    if (value)
        *value = read;
    m_start = valueStart;
    return true;
}

Writer::Writer()
    : m_text(header())
{
}

void Writer::addText(const QString& name, const QString& value, const QString& index)
{
    m_text += QStringLiteral("<key>") + name + index + QLatin1Char(' ') + escapeValue(value)
        + QStringLiteral("</key><false/>") + kLineEnd;
}

void Writer::addInteger(const QString& name, qint64 value, const QString& index)
{
    addText(name, QString::number(value), index);
}

void Writer::addBoolean(const QString& name, bool value, const QString& index) { m_text += setKey(value, name, index); }

void Writer::addLine(const QString& line) { m_text += line + kLineEnd; }

QString Writer::finish()
{
    m_text += footer();
    return std::move(m_text);
}

} // namespace KeyTextStore
