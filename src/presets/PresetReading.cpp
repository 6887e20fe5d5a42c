#include "presets/PresetReading.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/ModelTables.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace PresetReading {

QString tooLargeMessage(const QString& fileName)
{
    return QStringLiteral("The preset file \"%1\" is too large to be a preset (more than %2 KB) and is not used.")
        .arg(fileName)
        .arg(kMaxPresetBytes / 1024);
}

namespace {

    // Where the value of the entry itself begins: behind the first "<key>",
    // name, index and blank (letter case ignored) that lookups still see;
    // -1 when there is none.
    qsizetype entryStart(const KeyTextStore::Document& preset, const QString& name, const QString& index)
    {
        return preset.entryValueStart(QString(name + index));
    }

} // namespace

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
    const qsizetype at = entryStart(preset, name, index);
    if (at < 0)
        return std::nullopt;
    return preset.valueAt(at, u"<");
}

bool flag(const KeyTextStore::Document& preset, const QString& name, const QString& index)
{
    return preset.getKeyBoolean(QString(name + index + QStringLiteral(" 1")));
}

Integer integer(const KeyTextStore::Document& preset, const QString& name, const QString& index)
{
    return TextRules::integerValue(keyed(preset, name, index));
}

std::optional<QString> entryValue(const KeyTextStore::Document& preset, const QString& name, const QString& index)
{
    const qsizetype at = entryStart(preset, name, index);
    if (at < 0)
        return std::nullopt;
    return preset.valueAt(at, u"</");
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

bool accepted(const QString& key, const QString& index, const QVariant& value)
{
    bool (*isKey)(const QString&) = nullptr;
    if (key == u"VideoCodec")
        isKey = &ModelTables::isVideoCodecKey;
    else if (key == u"AudioCodec")
        isKey = &ModelTables::isAudioCodecKey;
    // An empty codec (no entry) leaves the choice to the set-ups, as before.
    const QString text = value.toString();
    if (!isKey || text.isEmpty() || isKey(text))
        return true;
    ApplicationLog::addEntry(QStringLiteral("Preset value not used : ") + key + index, text.left(200) + u'\n');
    return false;
}

void announceOwnOptions(const KeyTextStore::Document& preset, const QString& presetFile)
{
    static const char* const kOwnOptions[][2] = {
        { "VideoUserDecodeOptions", "Decode options" },
        { "VideoUserEncodeOptions", "Encode options" },
        { "VideoUserFilterOptions", "Filter options" },
    };
    QStringList lines;
    for (const auto& entry : kOwnOptions) {
        const QString text = keyed(preset, QLatin1String(entry[0]));
        if (!text.trimmed().isEmpty())
            lines << QLatin1String(entry[1]) + QStringLiteral(": ") + text;
    }
    if (lines.isEmpty())
        return;
    const QString name = QFileInfo(presetFile).completeBaseName();
    ApplicationLog::addEntry(
        QStringLiteral("Preset with its own ffmpeg options : ") + presetFile, lines.join(u'\n') + u'\n');
    static QSet<QString> told;
    const QString said = presetFile + u'\n' + lines.join(u'\n');
    if (told.contains(said))
        return;
    told.insert(said);
    DialogService::message(
        QStringLiteral("The preset \"%1\" adds its own options to the ffmpeg command line:\n\n").arg(name)
        + lines.join(u'\n'));
}

} // namespace PresetReading
