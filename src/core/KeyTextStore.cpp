#include "core/KeyTextStore.h"

namespace KeyTextStore {

namespace {

constexpr QChar kLineEnd = QChar(13);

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

Document::Document(QString text)
    : m_text(std::move(text))
    , m_folded(foldCase(m_text))
{
}

qsizetype Document::find(QStringView searchText) const
{
    if (searchText.isEmpty())
        return -1;
    return m_folded.indexOf(foldCase(searchText), m_start);
}

QString Document::getKeyString(QStringView searchText) const
{
    const qsizetype at = find(searchText);
    if (at < 0)
        return QString();
    const qsizetype valueStart = at + searchText.size();
    qsizetype end = m_text.indexOf(QLatin1String("</"), valueStart);
    if (end < 0)
        end = m_text.size();
    return m_text.mid(valueStart, end - valueStart);
}

bool Document::getKeyBoolean(QStringView searchText) const { return find(searchText) >= 0; }

bool Document::cutReadFrom(QStringView searchText, qsizetype valueOffset, QString* value)
{
    const qsizetype at = find(searchText);
    if (at < 0)
        return false;
    const qsizetype valueStart = qMin(at + valueOffset, m_text.size());
    qsizetype end = m_text.indexOf(QLatin1String("</key"), valueStart);
    if (end < 0)
        end = m_text.size();
    if (value)
        *value = m_text.mid(valueStart, end - valueStart);
    m_start = valueStart;
    return true;
}

Writer::Writer()
    : m_text(header())
{
}

void Writer::addText(const QString& name, const QString& value, const QString& index)
{
    m_text += QStringLiteral("<key>") + name + index + QLatin1Char(' ') + value + QStringLiteral("</key><false/>")
        + kLineEnd;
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
