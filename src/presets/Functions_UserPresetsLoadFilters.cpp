#include "presets/Functions_UserPresetsLoadFilters.h"

#include "presets/PresetReading.h"

#include <algorithm>

namespace Functions {

bool UserPresets_Load_FiltersOptions(const QString& presetText)
{
    batchObject* item = PresetReading::selectedItem();
    if (!item)
        return false;
    const KeyTextStore::Document preset(presetText);
    const Integer count = std::min<Integer>(
        PresetReading::integer(preset, QStringLiteral("FilterStreamsCount")), Integer(kMaxPresetFilters));

    // A preset always replaces the whole chain.
    item->EncodeFilterObjects.clear();
    if (count <= 0)
        return true;
    const bool enabledEntries = preset.contains(u"Filter_filterEnabled");
    for (Integer n = 0; n < count; ++n) {
        auto filter = std::make_shared<FilterObject>();
        filter->filterEnabled = enabledEntries
            ? PresetReading::flag(preset, QStringLiteral("Filter_filterEnabled"), QString::number(n))
            : true;
        item->EncodeFilterObjects.push_back(filter);
    }
    return true;
}

} // namespace Functions
