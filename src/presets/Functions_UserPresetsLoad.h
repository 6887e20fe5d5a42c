#pragma once

// Loading a preset file into the selected batch item.
//
// A preset file is a key-text store text (core/KeyTextStore.h): the general,
// metadata, trimming, advanced, video, audio, subtitle, filter and chapter
// sections of one item. The loader reads the file whole and runs the reader
// of every section on the same text, in that order; each reader finds its
// entries by searching the whole text. The readers work on the selected item
// (Properties::selectedBatch), so callers select their target item first.

#include "model/FieldTypes.h"

#include <QString>

namespace Functions {

// Reads the preset file `name` + ".prf" and applies it to the selected item.
// `loadMethod` 0 is a user preset in the application-data folder, 1 a
// built-in preset in the Presets folder of the resources; any other method
// reads no file and applies an empty text. The file name is matched without
// regard to letter case when no file has the exact name; a name holding a
// slash names no preset.
//
// A user preset that cannot be read changes nothing and gives false. A
// built-in preset that cannot be read makes "MOV" / "MOV Container [.mov]"
// (load method 1) the current preset selection, leaves the item alone and
// gives false. Otherwise the load method becomes the current one and the
// sections are applied; the general section also sets the current container,
// preset and preset name from the file. Without a selected item holding its
// general and advanced settings nothing is applied and the result is false.
// The caller keeps the item's EncodePresetLoadMethode.
bool UserPresets_Load(const QString& name, Integer loadMethod);

// The preset file `name` + ".prf" of that load method.
QString presetFilePath(const QString& name, Integer loadMethod);
// The preset file that UserPresets_Load reads for that name and load method:
// the exact name, else one that differs only in letter case; empty when
// there is none.
QString findPresetFile(const QString& name, Integer loadMethod);

// The video stream section: VideoStreamsCount -1 removes the item's first
// video stream; any other count makes sure the item has one. Every video
// stream the item holds then takes the entries of its row. A source with
// rotation metadata gets the general option that keeps ffmpeg from applying
// it. False when no item is selected.
bool UserPresets_Load_VideoOptions(const QString& presetText);

// The audio stream section: for a source with audio streams, the item's
// audio streams are replaced by AudioStreamsCount + 1 new ones (none for a
// negative count) read from their rows; a source without audio keeps its
// streams. False when no item is selected.
bool UserPresets_Load_AudioOptions(const QString& presetText);

} // namespace Functions
