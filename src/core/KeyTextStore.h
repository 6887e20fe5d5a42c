#pragma once

// The key-text store: the plist look-alike text format of the preferences
// file, the user presets and the watch-folder list.
//
// A document is one header line, entry lines and a two-line footer; every line
// ends with a carriage return. An entry line is
//
//     <key>NAME[index] value</key><false/>
//
// with the value unescaped. Readers never parse the structure: a lookup finds
// the first occurrence anywhere of the name followed by a blank, letter case
// ignored, and reads up to the next "</".
//
// Letter case is folded for ASCII letters only (every name the program uses is
// ASCII); other characters must match exactly. Folding keeps every character
// in place, so positions in the folded text are positions in the original.

#include <QString>
#include <QStringView>

namespace KeyTextStore {

// "<?xml ...?><!DOCTYPE plist ...><plist version="1.0"><dict>" and a carriage return.
const QString& header();
// "</dict>", a carriage return, "</plist>", a carriage return.
const QString& footer();

// One Boolean entry line: "<key>", name, index, " 1</key><false/>" or
// " 0</key><false/>", a carriage return. `index` is empty or a row number.
QString setKey(bool value, const QString& name, const QString& index = QString());

// The value of the first entry matched by `searchText` (the name, its index
// and one blank), up to the next "</"; empty when the search text does not
// occur. One-off lookups; use Document for many lookups in one text.
QString getKeyString(const QString& document, const QString& searchText);

// True when `searchText` (name, index, blank and "1") occurs anywhere.
bool getKeyBoolean(const QString& document, const QString& searchText);

// A document folded once, for many lookups. A cut (see cutReadFrom) hides the
// text before a position from every later lookup, without copying.
class Document {
public:
    explicit Document(QString text = QString());

    // The whole text, and the part that lookups still see.
    const QString& text() const { return m_text; }
    QStringView remainder() const { return QStringView(m_text).mid(m_start); }

    // Position of the first occurrence of `searchText` at or after the cut
    // point, letter case ignored; -1 when there is none.
    qsizetype find(QStringView searchText) const;
    bool contains(QStringView searchText) const { return find(searchText) >= 0; }

    // The lookup rules of getKeyString and getKeyBoolean on the remainder.
    // When no "</" follows a match (a document cut short) the value runs to
    // the end of the text.
    QString getKeyString(QStringView searchText) const;
    bool getKeyBoolean(QStringView searchText) const;

    // A cutting read: finds `searchText`; the value starts `valueOffset`
    // characters after the first character of the match and runs up to, not
    // including, the first "</key" behind it (or the end of the text). The
    // remainder then starts at the value. Returns false and changes nothing
    // when the search text does not occur.
    bool cutReadFrom(QStringView searchText, qsizetype valueOffset, QString* value);

private:
    QString m_text;
    QString m_folded;
    qsizetype m_start = 0;
};

// Builds a document in memory: header first, footer on finish().
class Writer {
public:
    Writer();

    // "<key>" name index " " value "</key><false/>" and a carriage return.
    void addText(const QString& name, const QString& value, const QString& index = QString());
    void addInteger(const QString& name, qint64 value, const QString& index = QString());
    void addBoolean(const QString& name, bool value, const QString& index = QString());
    // A line as is, followed by a carriage return (an empty line when empty).
    void addLine(const QString& line = QString());

    // The document with its footer.
    QString finish();

private:
    QString m_text;
};

} // namespace KeyTextStore
