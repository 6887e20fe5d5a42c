#pragma once

// The entry forms every preset section writer uses. A preset text is a
// key-text store document (core/KeyTextStore.h) whose lines end with a
// carriage return alone:
//
// - value entry: "<key>", the key, the row index (empty for one-object
//   sections), one blank, the value, "</key><false/>";
// - Boolean entry: the same with " 1" or " 0" in place of the blank and value.
//
// Values are written as the item holds them, without escaping. Numbers are
// plain decimal with "." as the separator, whatever the locale says.
//
// The sections list their fields in file order by name (PRESET_FIELD); the
// keys come from the model's field lists, so a key is spelt only there.

#include "model/FieldList.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

// A field of `Class` named in a section's order; the compiler checks the name.
#define KIVOSET_PRESET_FIELD(Class, name) ((void)sizeof(&Class::name), #name)

namespace PresetWriting {

inline constexpr QChar kLineEnd = QChar(13);

// "<key>" key index " " value "</key><false/>" and the line end.
QString entry(const QString& key, const QString& value, const QString& index = QString());

// A number in the preset's plain decimal form; a double in the shortest
// such form that reads back as the same double (0.3127, 1000, 0.0001), and
// "NaN" for a double that is not a number.
QString decimal(qint64 value);
QString decimal(double value);

// The entry of one field by its type: text as it stands, integers and
// doubles in decimal, Booleans as the Boolean entry. Other types give an
// empty text; their sections write them by hand.
QString plainEntry(const FieldInfo& info, const QVariant& value, const QString& index = QString());
// The same under a key of the caller's.
QString plainEntry(FieldType type, const QString& key, const QVariant& value, const QString& index = QString());

// The rows of `T` for `names`, in that order. Every name must be a field of T
// with a preset key; a name that is not is a programming error (an assert in
// debug builds, and the row is left out).
template <class T> std::vector<const FieldAccess<T>*> fieldOrder(std::initializer_list<const char*> names)
{
    std::vector<const FieldAccess<T>*> rows;
    rows.reserve(names.size());
    for (const char* name : names) {
        const FieldAccess<T>* found = nullptr;
        for (const auto& row : T::fields())
            if (qstrcmp(row.info.name, name) == 0)
                found = &row;
        Q_ASSERT_X(found && *found->info.presetKey != '\0', "PresetWriting::fieldOrder", name);
        if (found && *found->info.presetKey != '\0')
            rows.push_back(found);
    }
    return rows;
}

// True when every place of a section array holds an object; the writers read
// them without a test.
template <class T> bool allPresent(const std::vector<std::shared_ptr<T>>& objects)
{
    for (const auto& object : objects)
        if (!object)
            return false;
    return true;
}

// The plain entries of `rows` for `object`, one after the other.
template <class T>
QString plainEntries(const std::vector<const FieldAccess<T>*>& rows, const T& object, const QString& index = QString())
{
    QString text;
    for (const FieldAccess<T>* row : rows)
        text += plainEntry(row->info, row->get(object), index);
    return text;
}

} // namespace PresetWriting
