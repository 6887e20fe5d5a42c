#pragma once

// Saving a batch item's settings as a user preset.
//
// For now the preset holds the item's target (container key, preset, preset
// name, file extension), which is what the preset reader takes back; the
// writers of the general, video, audio, advanced and filter sections will add
// theirs here.

#include "model/FieldTypes.h"

#include <QString>

namespace Functions {

// The file name of a user preset called `name`: every ":" and "/" removed,
// then ".prf".
QString userPresetFileName(const QString& name);

// Writes batch item `index` as the user preset `name` into the
// application-data folder, replacing a preset of that name whole (never a
// half-written file). Shows "You do not have the permission to write the plist
// file" when the file may not be written and "Could not write plist file!"
// when it cannot be made. Afterwards the batch list cells are redrawn and
// Properties::isSaving is cleared. True when the file was written.
bool UserPresets_Save(const QString& name, Integer index);

} // namespace Functions
