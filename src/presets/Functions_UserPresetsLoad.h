#pragma once

// Loading a preset into the selected batch item.
//
// For now only the target of the preset reaches the item (container key,
// preset, preset name, file extension); the readers of the general, video,
// audio, advanced and filter sections will fill in the rest here.

#include "model/FieldTypes.h"

#include <QString>

namespace Functions {

// Reads the preset file `name` + ".prf": for `loadMethod` 0 a user preset in
// the application-data folder, for 1 a built-in preset among the resources
// (Presets/). Writes it into the selected item (Properties::selectedBatch)
// and makes `loadMethod` the current load method. A user preset that cannot
// be read changes nothing; a built-in one that cannot be opened makes "MOV" /
// "MOV Container [.mov]" (load method 1) the current selection and changes
// nothing else. A built-in preset name (core/BuiltInPresets.h) whose file is
// not among the resources keeps the item's target. True when a preset was
// read.
bool UserPresets_Load(const QString& name, Integer loadMethod);

// The preset file `name` + ".prf" of that load method.
QString presetFilePath(const QString& name, Integer loadMethod);

} // namespace Functions
