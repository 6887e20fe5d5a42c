#pragma once

// The advanced section of a preset: the keys of the item's AdvancedObject in
// the order the section holds them, and the rows that are written or read in
// a way of their own. The writer and the reader both walk this table; the key
// of every row is the field's preset key in the model (AdvancedObject.h).

#include "model/AdvancedObject.h"

#include <QString>

#include <vector>

namespace AdvancedPresetKeys {

enum class Rule {
    Plain, // the read and write forms of the field's type
    ReadWhenPresent, // read only when the key occurs; else the field keeps its value
    GOPSize, // cut up to the next "<"; an empty value reads "Auto"; a missing key keeps the field
    TimeCodeStart, // the same, an empty value reads the start time code of the time-code type
    Partitions, // written "Default" for empty; cut up to the next "<"; a missing key reads "Default"
    Mastering, // read only when "265MasterRX " has a value
    ToneMappingFile, // a shell path, or the key alone without a file
    ColourValue, // read only when the preset does not take the colours from the source
    ColourTransfer, // as ColourValue; 0 becomes hybrid log-gamma when the source says so
    CoreAudio, // on unless the preset says "HWCoreAudio 0"
    FirstLineFlag, // on when the first line of the key says 1: the key also ends a longer key
};

struct Row {
    const FieldAccess<AdvancedObject>* field;
    Rule rule;

    QString key() const { return QLatin1String(field->info.presetKey); }
};

// Every field of AdvancedObject that has a preset key, once, in file order.
const std::vector<Row>& rows();

// The row of a field by its name, or nullptr.
const Row* rowOf(const char* fieldName);

// The transfer characteristic row "ARIB STD-B67" (hybrid log-gamma).
inline constexpr Integer kTransferHybridLogGamma = 16;

} // namespace AdvancedPresetKeys
