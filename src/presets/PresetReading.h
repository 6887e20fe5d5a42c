#pragma once

// The read forms that every preset section reader uses on a preset text
// (a key-text store document, core/KeyTextStore.h). An entry's name is its
// key followed by a row index (empty for the entries of one-object sections).
//
// - keyed read: the text after the name and one blank up to the next "</";
//   empty when the name does not occur.
// - position read: the text after the name and one blank up to the next "<";
//   nothing when the name does not occur, so the field keeps its value.
// - flag read: true when the name, a blank and "1" occur anywhere.
// - integer: the number at the start of a keyed read, cut toward zero; 0 when
//   the text does not begin with a number.
//
// Every lookup searches the whole text from its start, letter case ignored.

#include "core/KeyTextStore.h"
#include "model/FieldList.h"
#include "model/batchObject.h"

#include <QString>

#include <optional>

namespace PresetReading {

// The item the readers fill: element Properties::selectedBatch of the batch
// list; nullptr when the selection names no item.
batchObject* selectedItem();

QString keyed(const KeyTextStore::Document& preset, const QString& name, const QString& index = QString());
std::optional<QString> position(
    const KeyTextStore::Document& preset, const QString& name, const QString& index = QString());
bool flag(const KeyTextStore::Document& preset, const QString& name, const QString& index = QString());
Integer integer(const KeyTextStore::Document& preset, const QString& name, const QString& index = QString());

// The file that a value in the shell form of command lines names (as the
// writers store file paths); no file when the value is not one path.
FileRef shellPathFile(const QString& shellPath);

// The plain read of one field of a section list by its preset key: a text
// field takes the keyed read, an integer field its integer, a double field
// its number, a Boolean field the flag read. Fields of other types and
// fields without a preset key are left alone.
template <class T>
void readField(const KeyTextStore::Document& preset, T& object, const FieldAccess<T>& row, const QString& index);

// The plain read of every field of `object` that has a preset key and that
// `pick` accepts (called with the field's FieldInfo).
template <class T, class Pick>
void readFields(const KeyTextStore::Document& preset, T& object, const QString& index, Pick pick)
{
    for (const FieldAccess<T>& row : T::fields()) {
        if (*row.info.presetKey != '\0' && pick(row.info))
            readField(preset, object, row, index);
    }
}

// ---- Implementation of the template ----

QVariant plainValue(const KeyTextStore::Document& preset, FieldType type, const QString& key, const QString& index);

template <class T>
void readField(const KeyTextStore::Document& preset, T& object, const FieldAccess<T>& row, const QString& index)
{
    const QVariant value = plainValue(preset, row.info.type, QLatin1String(row.info.presetKey), index);
    if (value.isValid())
        row.set(object, value);
}

} // namespace PresetReading
