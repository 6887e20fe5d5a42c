#pragma once

// The read forms that every preset section reader uses on a preset text
// (a key-text store document, core/KeyTextStore.h). An entry's name is its
// key followed by a row index (empty for the entries of one-object sections).
//
// - keyed read: the text after the name and one blank up to the next "</"
//   (or the end of its line); empty when the name does not occur.
// - position read: the value of the entry itself (see entryValue) up to the
//   next "<" (or the end of its line); nothing when the preset has no such
//   entry, so the field keeps its value.
// - flag read: true when the name, a blank and "1" occur anywhere.
// - integer: the number at the start of a keyed read, cut toward zero; 0 when
//   the text does not begin with a number.
//
// Every lookup finds the first occurrence in the whole text, letter case
// ignored (through the document's index, core/KeyTextStore.h).

#include "core/KeyTextStore.h"
#include "core/PresetEntryTable.h"
#include "model/FieldList.h"
#include "model/batchObject.h"

#include <QString>

#include <optional>

namespace PresetReading {

// The largest preset file the program reads or copies into its presets; the
// presets it writes itself take some 16 KB.
inline constexpr qint64 kMaxPresetBytes = PresetEntryTable::kMaxPresetBytes;
// The message for a preset file larger than that.
QString tooLargeMessage(const QString& fileName);

// The item the readers fill: element Properties::selectedBatch of the batch
// list; nullptr when the selection names no item.
batchObject* selectedItem();

QString keyed(const KeyTextStore::Document& preset, const QString& name, const QString& index = QString());
std::optional<QString> position(
    const KeyTextStore::Document& preset, const QString& name, const QString& index = QString());
bool flag(const KeyTextStore::Document& preset, const QString& name, const QString& index = QString());
Integer integer(const KeyTextStore::Document& preset, const QString& name, const QString& index = QString());

// The value of the entry itself: the first "<key>", name, index and blank
// (letter case ignored), up to the next "</"; nothing when the preset has no
// such entry. Unlike the reads above, a key that ends another key ("Field0"
// in "FiltertelecineField0") or that stands inside a value is not taken for
// the entry.
std::optional<QString> entryValue(const KeyTextStore::Document& preset, const QString& name, const QString& index);

// The file that a value in the shell form of command lines names (as the
// writers store file paths); no file when the value is not one path.
FileRef shellPathFile(const QString& shellPath);

// A preset may carry the user's own ffmpeg options (decode, encode and
// filter texts), which go into the command line as they are, split into words
// by the POSIX rules. Loading such a preset says so: a log line and, once per
// preset file and program run, a message naming the texts.
void announceOwnOptions(const KeyTextStore::Document& preset, const QString& presetFile);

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

// Whether the value read for `key` may go into its field: codec keys only
// from the program's own keys (model/ModelTables.h); every other value is
// taken, the compilers writing it as one word. A refused value is logged.
bool accepted(const QString& key, const QString& index, const QVariant& value);

template <class T>
void readField(const KeyTextStore::Document& preset, T& object, const FieldAccess<T>& row, const QString& index)
{
    const QString key = QLatin1String(row.info.presetKey);
    const QVariant value = plainValue(preset, row.info.type, key, index);
    if (value.isValid() && accepted(key, index, value))
        row.set(object, value);
}

} // namespace PresetReading
