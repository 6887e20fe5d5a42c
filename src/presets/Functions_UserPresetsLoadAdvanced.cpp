#include "presets/Functions_UserPresetsLoadAdvanced.h"

#include "presets/PresetReading.h"

namespace Functions {

bool UserPresets_Load_AdvancedOptions(const QString& presetText)
{
    Q_UNUSED(presetText);
    const batchObject* item = PresetReading::selectedItem();
    return item && !item->EncodeAdvancedObject.empty() && item->EncodeAdvancedObject.front();
}

} // namespace Functions
