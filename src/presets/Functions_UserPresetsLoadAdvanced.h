#pragma once

// The advanced section of a preset file: the encoder, muxer and decoder
// options of element 0 of the selected item's EncodeAdvancedObject.

#include <QString>

namespace Functions {

// Reads the advanced section of `presetText` into element 0 of the selected
// item's advanced settings; adds and removes no element. The keys are not
// read yet: the item keeps its advanced settings. False when no item is
// selected or it has no advanced settings.
bool UserPresets_Load_AdvancedOptions(const QString& presetText);

} // namespace Functions
