#pragma once

// The key-text store: the plist look-alike text format of the preferences
// file, the user presets and the watch-folder list.
//
// A document is one header line, entry lines and a two-line footer; every line
// ends with a carriage return. An entry line is
//
//     <key>NAME[index] value</key><false/>
//
// with the value escaped: every "<" of a value (so no "</" and no line
// ending in "<key>" ends it early) and the escape character itself are
// written as the escape character U+FDD0, a noncharacter that no text typed
// or written by older versions holds, and one letter ("l" for "<", "m" for
// itself). Every value read is unescaped; an older file, which has no escape
// character, reads as written. Readers never parse the structure: a lookup finds
// the first occurrence anywhere of the name followed by a blank, letter case
// ignored, and reads up to the next "</" (or the end of that line, where a
// damaged entry lacks it and the next entry follows).
//
// Letter case is folded for ASCII letters only (every name the program uses is
// ASCII); other characters must match exactly. Folding keeps every character
// in place, so positions in the folded text are positions in the original.

#include <QString>
#include <QStringView>

#include <memory>

namespace KeyTextStore {

// "<?xml ...?><!DOCTYPE plist ...><plist version="1.0"><dict>" and a carriage return.
const QString& header();
// "</dict>", a carriage return, "</plist>", a carriage return.
const QString& footer();

// A value as an entry holds it, and back (see above).
QString escapeValue(const QString& value);
QString unescapeValue(const QString& stored);

// One Boolean entry line: "<key>", name, index, " 1</key><false/>" or
// " 0</key><false/>", a carriage return. `index` is empty or a row number.
QString setKey(bool value, const QString& name, const QString& index = QString());

// The value of the first entry matched by `searchText` (the name, its index
// and one blank), up to the next "</" (see Document); empty when the search
// text does not occur. One-off lookups; use Document for many lookups in one text.
QString getKeyString(const QString& document, const QString& searchText);

// True when `searchText` (name, index, blank and "1") occurs anywhere.
bool getKeyBoolean(const QString& document, const QString& searchText);

// A document folded and indexed once, for many lookups. A cut (see
// cutReadFrom) hides the text before a position from every later lookup,
// without copying.
//
// Lookups keep the rule above (first occurrence anywhere, ASCII letter case
// ignored) but cost no scan of the text: the first place of every search text
// of the usual form (a name of letters, digits and '_' of up to
// kIndexedNameLength characters, then a blank, or a blank and "1") is taken
// from an index built with the document. Other search texts scan the text.
// Documents made from the same text (the same QString data, as passed on by
// copies) share one index, so the readers of one preset build it once.
//
// A value ends at "</" (or at the closing text a read asks for). Where that
// is missing (a line end followed by the next entry's "<key>", or the end of
// the text, comes first) it ends at the end of its line (the first carriage
// return or line feed). The values one document hands out are limited to a
// few times the text's size in all: a crafted text whose values run on
// gets empty values once they pass that, instead of taking the memory and
// the time of the machine.
class Document {
public:
    static constexpr qsizetype kIndexedNameLength = 64;

    explicit Document(QString text = QString());
    ~Document();
    Document(const Document&);
    Document& operator=(const Document&);

    // The whole text, and the part that lookups still see.
    const QString& text() const;
    QStringView remainder() const { return QStringView(text()).mid(m_start); }

    // Position of the first occurrence of `searchText` at or after the cut
    // point, letter case ignored; -1 when there is none.
    qsizetype find(QStringView searchText) const;
    bool contains(QStringView searchText) const { return find(searchText) >= 0; }

    // The lookup rules of getKeyString and getKeyBoolean on the remainder.
    QString getKeyString(QStringView searchText) const;
    bool getKeyBoolean(QStringView searchText) const;

    // Where the value of the first entry of `name` begins: behind "<key>",
    // the whole name (no longer name ending in it) and one blank, letter case
    // ignored, at or after the cut; -1 when there is none.
    qsizetype entryValueStart(QStringView name) const;

    // The text from `start` up to, not including, the first `closing` behind
    // it or the end of its line where the next entry begins, whichever comes
    // first; unescaped.
    QString valueAt(qsizetype start, QStringView closing) const;

    // A cutting read: finds `searchText`; the value starts `valueOffset`
    // characters after the first character of the match and runs up to, not
    // including, the first "</key" behind it (or its line's end). The
    // remainder then starts at the value. Returns false and changes nothing
    // when the search text does not occur.
    bool cutReadFrom(QStringView searchText, qsizetype valueOffset, QString* value);

    struct Index;

private:
    std::shared_ptr<const Index> m_index;
    qsizetype m_start = 0;
    // Characters the values read so far may still take.
    mutable qsizetype m_budget = 0;
};

// Builds a document in memory: header first, footer on finish().
class Writer {
public:
    Writer();

    // "<key>" name index " " value (escaped) "</key><false/>" and a carriage
    // return.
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
