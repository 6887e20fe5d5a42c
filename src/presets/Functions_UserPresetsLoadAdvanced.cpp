#include "presets/Functions_UserPresetsLoadAdvanced.h"

#include "core/ColoursFromSource.h"
#include "core/TextRules.h"
#include "presets/AdvancedPresetKeys.h"
#include "presets/PresetReading.h"

namespace Functions {

namespace {

    using AdvancedPresetKeys::Rule;
    using KeyTextStore::Document;

    QString keyOf(const char* fieldName) { return AdvancedPresetKeys::rowOf(fieldName)->key(); }

    // The time code a new one starts at, in the form of the time-code type
    // (0 non drop frame, any other drop frame).
    QString startTimeCode(Integer timecodeType)
    {
        return timecodeType == 0 ? QStringLiteral("09:57:00:00") : QStringLiteral("09:57:00;00");
    }

} // namespace

bool UserPresets_Load_AdvancedOptions(const QString& presetText)
{
    batchObject* item = PresetReading::selectedItem();
    if (!item || item->EncodeAdvancedObject.empty() || !item->EncodeAdvancedObject.front())
        return false;
    AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
    const Document preset(presetText);

    const bool coloursFromSource = PresetReading::flag(preset, keyOf("EncodeOption_ColorUseSource"));
    const bool mastering = !PresetReading::keyed(preset, keyOf("EncodeOption_265MasterRX")).isEmpty();
    const QString sourceTransfer = item->VideoTransferCharacteristics;

    for (const AdvancedPresetKeys::Row& row : AdvancedPresetKeys::rows()) {
        const FieldAccess<AdvancedObject>& field = *row.field;
        const QString key = row.key();
        switch (row.rule) {
        case Rule::Plain:
            PresetReading::readField(preset, advanced, field, QString());
            break;
        case Rule::ReadWhenPresent:
            if (preset.contains(QString(key + u' ')))
                PresetReading::readField(preset, advanced, field, QString());
            break;
        case Rule::GOPSize:
            if (const auto value = PresetReading::position(preset, key))
                field.set(advanced, value->isEmpty() ? QStringLiteral("Auto") : *value);
            break;
        case Rule::TimeCodeStart:
            if (const auto value = PresetReading::position(preset, key))
                field.set(advanced, value->isEmpty() ? startTimeCode(advanced.EncodeOption_TimecodeType) : *value);
            break;
        case Rule::Partitions: {
            const auto value = PresetReading::position(preset, key);
            field.set(advanced, value ? *value : QStringLiteral("Default"));
            break;
        }
        case Rule::Mastering:
            if (mastering)
                PresetReading::readField(preset, advanced, field, QString());
            break;
        case Rule::ToneMappingFile: {
            // The line of a preset without a file has no blank after its key,
            // so it gives no value.
            const auto value = PresetReading::position(preset, key);
            field.set(advanced, QVariant::fromValue(value ? PresetReading::shellPathFile(*value) : FileRef()));
            break;
        }
        case Rule::ColourValue:
            if (!coloursFromSource)
                PresetReading::readField(preset, advanced, field, QString());
            break;
        case Rule::ColourTransfer:
            if (coloursFromSource)
                break;
            PresetReading::readField(preset, advanced, field, QString());
            if (advanced.EncodeOption_ColorTransfert == 0
                && (TextRules::contains(sourceTransfer, u"ARIB-STD-B67")
                    || TextRules::contains(sourceTransfer, u"HLG")))
                advanced.EncodeOption_ColorTransfert = AdvancedPresetKeys::kTransferHybridLogGamma;
            break;
        case Rule::CoreAudio:
            field.set(advanced, !preset.getKeyBoolean(QString(key + QStringLiteral(" 0"))));
            break;
        case Rule::FirstLineFlag:
            field.set(advanced, PresetReading::keyed(preset, key).startsWith(u'1'));
            break;
        }
    }
    // A preset that takes the colours from the source takes them from this
    // item's source, as the switch on the colour page does.
    if (coloursFromSource) {
        const ColoursFromSource::Rows rows = ColoursFromSource::rowsFor(item->VideoColorRange,
            item->VideoMatrixCoefficients, item->VideoColorPrimaries, item->VideoTransferCharacteristics);
        if (rows.range)
            advanced.EncodeOption_ColorRange = *rows.range;
        if (rows.space)
            advanced.EncodeOption_ColorSpace = *rows.space;
        if (rows.primaries)
            advanced.EncodeOption_ColorPrimaries = *rows.primaries;
        if (rows.transfer)
            advanced.EncodeOption_ColorTransfert = *rows.transfer;
    }
    return true;
}

} // namespace Functions
