#include "model/Properties.h"
#include "presets/FilterPresetKeys.h"
#include "presets/Functions_UserPresetsSave.h"
#include "presets/PresetWriting.h"

namespace Functions {

namespace {

    using FilterPresetKeys::Row;
    using FilterPresetKeys::Rule;

    bool holdsFile(const FieldAccess<FilterObject>& field, const FilterObject& filter)
    {
        return !field.get(filter).value<FileRef>().isAbsent();
    }

    QString rowEntries(const Row& row, const FilterObject& filter, const QString& index)
    {
        const QVariant value = row.field->get(filter);
        switch (row.rule) {
        case Rule::Plain:
        case Rule::DefaultOn:
        case Rule::Enabled:
            return PresetWriting::plainEntry(row.field->info.type, row.key, value, index);
        case Rule::Colour: {
            const Colour colour = value.value<Colour>();
            const int components[] = { colour.red(), colour.green(), colour.blue() };
            QString text;
            for (int c = 0; c < 3; ++c)
                text += PresetWriting::entry(row.key + QLatin1String(FilterPresetKeys::kColourComponents[c]),
                    PresetWriting::decimal(qint64(components[c])), index);
            return text;
        }
        case Rule::File:
            return PresetWriting::entry(row.key, value.value<FileRef>().path(), index);
        case Rule::WatermarkFile: {
            const FileRef file = value.value<FileRef>();
            if (file.isAbsent())
                return QStringLiteral("<key>") + row.key + index + QStringLiteral("</key><false/>")
                    + PresetWriting::kLineEnd;
            return PresetWriting::entry(row.key, file.path(), index);
        }
        case Rule::CropTo16By9:
        case Rule::CropTo4By3:
        case Rule::CropCustom:
            break;
        }
        return QString();
    }

} // namespace

QString UserPresets_Save_FilterOptions(Integer index)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return QString();
    const auto& filters = Properties::batchList.at(index)->EncodeFilterObjects;
    if (!PresetWriting::allPresent(filters))
        return QString();

    QString text
        = PresetWriting::entry(QStringLiteral("FilterStreamsCount"), PresetWriting::decimal(qint64(filters.size())));
    for (size_t n = 0; n < filters.size(); ++n) {
        const FilterObject& filter = *filters[n];
        const QString filterIndex = QString::number(n);
        for (const Row& row : FilterPresetKeys::rows()) {
            if (row.onlyRead() || (row.withFile && !holdsFile(*row.withFile, filter)))
                continue;
            text += rowEntries(row, filter, filterIndex);
        }
    }
    return text;
}

} // namespace Functions
