#include "core/TextRules.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"
#include "presets/AdvancedPresetKeys.h"
#include "presets/Functions_UserPresetsSave.h"
#include "presets/PresetWriting.h"

namespace Functions {

QString UserPresets_Save_AdvancedOptions(Integer index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return QString();
    const batchObject& item = *Properties::batchList.at(index);
    if (item.EncodeAdvancedObject.empty() || !item.EncodeAdvancedObject.front())
        return QString();
    const AdvancedObject& advanced = *item.EncodeAdvancedObject.front();

    using AdvancedPresetKeys::Rule;
    QString text;
    for (const AdvancedPresetKeys::Row& row : AdvancedPresetKeys::rows()) {
        switch (row.rule) {
        case Rule::Partitions: {
            // No partition choice is stored as "Default".
            const QString partitions = advanced.EncodeOption_264Partitions;
            const bool none = partitions.isEmpty() || TextRules::equals(partitions, u"Default");
            text += PresetWriting::entry(row.key(), none ? QStringLiteral("Default") : partitions);
            break;
        }
        case Rule::ToneMappingFile:
            // Without a file the key stands alone, without blank and value.
            text += advanced.EncodeOption_265ToneMappingFile.isAbsent()
                ? QStringLiteral("<key>") + row.key() + QStringLiteral("</key><false/>") + PresetWriting::kLineEnd
                : PresetWriting::entry(row.key(), ShellWords::escape(advanced.EncodeOption_265ToneMappingFile.path()));
            break;
        default:
            text += PresetWriting::plainEntry(row.field->info, row.field->get(advanced));
            break;
        }
    }
    return text;
}

} // namespace Functions
