#pragma once

// Saving a batch item's settings as a user preset.
//
// The preset file is a key-text store text (core/KeyTextStore.h) with lines
// ended by a carriage return alone: the header and an empty line, then the
// sections general, metadata, trimming, advanced, video streams, audio
// streams, subtitles, filters and chapters, joined with nothing between them,
// then the footer and one line feed. The entry forms are in
// presets/PresetWriting.h; the preset reader (Functions_UserPresetsLoad.h)
// takes the file back.

#include "model/FieldTypes.h"

#include <QString>

namespace Functions {

// The file name of a user preset called `name`: every ":" and "/" removed,
// then ".prf".
QString userPresetFileName(const QString& name);

// Why `name` cannot name a user preset, as the message the user sees; empty
// when it can. A name with a slash, "..", or a control character is refused:
// it would reach outside the preset folder or make a file name that cannot be
// shown.
QString userPresetNameRefusal(const QString& name);

// Writes batch item `index` as the user preset `name` into the
// application-data folder, replacing a preset of that name whole (never a
// half-written file).
//
// Refused, with false and nothing else, while Properties::isSaving is set.
// A refused name shows its message and writes nothing. An index that names
// no item, or an item without its general or advanced settings (or with an
// empty place in a section array), writes nothing and shows nothing.
// Otherwise shows "You do not have the permission to write the plist file"
// when an existing preset of that name may not be replaced and "Could not
// write plist file!" when the file cannot be made; afterwards the batch list
// cells are redrawn and Properties::isSaving is cleared. True when the file
// was written.
bool UserPresets_Save(const QString& name, Integer index);

// The whole preset text of batch item `index`, as UserPresets_Save writes it
// (the final line feed included); empty when the item cannot be saved.
QString userPresetText(Integer index);

// The section writers, each for batch item `index`; empty when the index
// names no item or the item lacks what the section reads.
//
// The advanced section: one line for every advanced option with a preset key
// (presets/AdvancedPresetKeys.h), from "AdvancedCoderType" to
// "AV1Dropthreshold".
QString UserPresets_Save_AdvancedOptions(Integer index);
// "VideoStreamsCount" with the last index of the video streams, then 22
// entries per stream, each key followed by the stream's index.
QString UserPresets_Save_VideoOptions(Integer index);
// "AudioStreamsCount" with the last index of the audio streams, then 12
// entries per stream.
QString UserPresets_Save_AudioOptions(Integer index);
// "FilterStreamsCount" with the number of filters, then each filter's entries
// with its position in the chain as index, from Filter_filterEnabled to
// SetParamsRange, as the rows of presets/FilterPresetKeys.h say. File paths
// are written plain, as the file reference holds them.
QString UserPresets_Save_FilterOptions(Integer index);

} // namespace Functions
