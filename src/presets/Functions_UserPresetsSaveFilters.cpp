#include "model/Properties.h"
#include "presets/Functions_UserPresetsSave.h"
#include "presets/PresetWriting.h"

namespace Functions {

QString UserPresets_Save_FilterOptions(Integer index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return QString();
    const auto& filters = Properties::batchList.at(index)->EncodeFilterObjects;
    static const auto kEnabled
        = PresetWriting::fieldOrder<FilterObject>({ KIVOSET_PRESET_FIELD(FilterObject, filterEnabled) });

    QString text
        = PresetWriting::entry(QStringLiteral("FilterStreamsCount"), PresetWriting::decimal(qint64(filters.size())));
    for (size_t n = 0; n < filters.size(); ++n) {
        if (!filters[n])
            continue;
        // Each filter's own parameters follow its switch here.
        text += PresetWriting::plainEntries(kEnabled, *filters[n], QString::number(n));
    }
    return text;
}

} // namespace Functions
