#pragma once

// The advanced section of a preset file: the encoder, muxer and decoder
// options of element 0 of the selected item's EncodeAdvancedObject.

#include <QString>

namespace Functions {

// Reads the advanced section of `presetText` into element 0 of the selected
// item's advanced settings; adds and removes no element. Every option with a
// preset key (presets/AdvancedPresetKeys.h) is read in the table's order; a
// plain option whose key is missing becomes 0, empty or off. The rows with a
// rule of their own:
// - the GOP multiplier is read only when its key occurs;
// - the GOP size and the time-code start are cut up to the next "<", keep
//   their value when the key is missing, and read an empty value as "Auto"
//   and as "09:57:00:00" (time-code type 0) or "09:57:00;00" (drop frame);
// - the x264 partitions are cut up to the next "<"; "Default" when missing;
// - the mastering-display values and light levels are read only when
//   "265MasterRX" has a value;
// - the tone-mapping file is a shell path; no file when it is missing or
//   names no one file;
// - the five colour options keep their values when the preset takes the
//   colours from the source; a transfer of 0 becomes hybrid log-gamma when
//   the source's transfer characteristics say "ARIB-STD-B67" or "HLG";
// - the CoreAudio switch is on unless the preset holds "HWCoreAudio 0";
// - the loop filter switch follows the first line of its key, since "Loop"
//   also ends the APNG loop count's key.
// False when no item is selected or it has no advanced settings.
bool UserPresets_Load_AdvancedOptions(const QString& presetText);

} // namespace Functions
