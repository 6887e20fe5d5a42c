#pragma once

// The preset entry table: every built-in preset by the name the container and
// preset menu shows it, with the container key it selects and the preset file
// it loads ("MP4 Container [.mp4]" selects "MP4", "Animated PNG [.apng]"
// loads "Animated PNG [.APNG]", "WMA2 [.wma]" selects "WMA2" as the codec
// set-ups call it). Droplets, command-line requests, watch folders and drop
// zones name their preset this way; a name that no row holds is a user
// preset's. A few names that older droplets hold and the menu does not offer
// still find their preset ("DV PAL [.dv]" is "DV PAL [.mov]").

#include "model/FieldTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace PresetEntryTable {

// A preset file larger than this is no preset (a damaged or crafted file).
inline constexpr qint64 kMaxPresetBytes = 1024 * 1024;

struct Row {
    QString entryText; // the menu's text
    QString containerKey;
    QString presetName; // the built-in preset file's name, without ".prf"
};

// Every row, in menu order.
const QList<Row>& rows();

// The row of a name (letter case ignored); null for any other name, such as
// a user preset's.
const Row* find(const QString& name);

// The container key of a built-in preset name; empty for any other name.
QString containerOf(const QString& name);

// Every entry text, in menu order: the built-in presets a droplet may name.
QStringList names();

// A user preset's file in the application-data folder: "<name>.prf" (letter
// case ignored), else the preset file whose own name (its
// "EncodePresetName" entry, which older watch-folder lists and droplets
// hold) is `name`. Empty when there is none.
QString userPresetFile(const QString& name);

// What a name selects for the new items: the container key, the preset,
// the preset name the loader finds the file by, and the load method (1
// built-in, 0 user preset).
struct Selection {
    QString container;
    QString preset;
    QString presetName;
    Integer loadMethod = 1;
};

// Resolves a name into the four watch-folder selection globals of
// Properties: a built-in row, else a user preset found by userPresetFile
// (its own name is logged when it differs from its file's, and otherwise
// ignored). False, with the load method global set to 0 and the other three
// unchanged, when the name is neither, or the user preset's file is no whole
// preset (empty, over kMaxPresetBytes, or cut off before its end);
// `refusal` then says why.
bool resolvePresetEntry(const QString& name, QString* refusal = nullptr);

// "The preset "<name>" is not installed."
QString notInstalledMessage(const QString& name);

} // namespace PresetEntryTable
