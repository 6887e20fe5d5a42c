#include "presets/PresetReading.h"

#include "core/TextRules.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

namespace PresetReading {

batchObject* selectedItem()
{
    const Integer selected = Properties::selectedBatch;
    if (selected < 0 || selected >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList.at(selected).get();
}

QString keyed(const KeyTextStore::Document& preset, const QString& name, const QString& index)
{
    return preset.getKeyString(QString(name + index + u' '));
}

std::optional<QString> position(const KeyTextStore::Document& preset, const QString& name, const QString& index)
{
    const QString searchText = name + index + u' ';
    const qsizetype at = preset.find(searchText);
    if (at < 0)
        return std::nullopt;
    const QString& text = preset.text();
    const qsizetype start = at + searchText.size();
    qsizetype end = text.indexOf(u'<', start);
    if (end < 0)
        end = text.size();
    return text.mid(start, end - start);
}

bool flag(const KeyTextStore::Document& preset, const QString& name, const QString& index)
{
    return preset.getKeyBoolean(QString(name + index + QStringLiteral(" 1")));
}

Integer integer(const KeyTextStore::Document& preset, const QString& name, const QString& index)
{
    return TextRules::integerValue(keyed(preset, name, index));
}

FileRef shellPathFile(const QString& shellPath)
{
    const ShellWords::SplitResult split = ShellWords::split(shellPath);
    if (!split.ok() || split.words.size() != 1 || split.words.front().isEmpty())
        return FileRef();
    return FileRef(split.words.front());
}

QVariant plainValue(const KeyTextStore::Document& preset, FieldType type, const QString& key, const QString& index)
{
    switch (type) {
    case FieldType::Text:
        return keyed(preset, key, index);
    case FieldType::Integer:
        return QVariant::fromValue(integer(preset, key, index));
    case FieldType::Double:
        return TextRules::numberValue(keyed(preset, key, index));
    case FieldType::Boolean:
        return flag(preset, key, index);
    default:
        return QVariant();
    }
}

} // namespace PresetReading
