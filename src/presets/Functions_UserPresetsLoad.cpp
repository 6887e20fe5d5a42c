#include "presets/Functions_UserPresetsLoad.h"

#include "core/BuiltInPresets.h"
#include "core/KeyTextStore.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QFile>

namespace Functions {

QString presetFilePath(const QString& name, Integer loadMethod)
{
    const QString folder = loadMethod == 1 ? Paths::resourcesFolder() + QStringLiteral("/Presets")
                                           : Paths::applicationDataFolder();
    return folder + u'/' + name + QStringLiteral(".prf");
}

bool UserPresets_Load(const QString& name, Integer loadMethod)
{
    QFile file(presetFilePath(name, loadMethod));
    // A name that reaches outside the preset folder is no preset.
    const bool plainName = !name.isEmpty() && !name.contains(u'/') && name != QStringLiteral("..");
    if (!plainName || !file.open(QIODevice::ReadOnly)) {
        // The built-in presets are known by name; until their files are
        // among the resources, one of them keeps the target the item has.
        if (loadMethod == 1 && !BuiltInPresets::containerOf(name).isEmpty()) {
            Properties::currentEncodeLoadMethode = 1;
            return true;
        }
        if (loadMethod == 1) {
            Properties::CurrentEncodeContainer = QStringLiteral("MOV");
            Properties::CurrentEncodepreset = QStringLiteral("MOV Container [.mov]");
            Properties::CurrentEncodepresetName = QStringLiteral("MOV Container [.mov]");
            Properties::currentEncodeLoadMethode = 1;
        }
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    Properties::currentEncodeLoadMethode = loadMethod;
    const Integer selected = Properties::selectedBatch;
    if (selected < 0 || selected >= Properties::batchList.size())
        return true;
    batchObject& item = *Properties::batchList.at(selected);
    // Keys the file does not hold leave the item's values.
    const auto take = [&text](QString& field, const char* key) {
        const QString value = KeyTextStore::getKeyString(text, QLatin1String(key));
        if (!value.isEmpty())
            field = value;
    };
    take(item.EncodeContainer, "EncodeContainer ");
    take(item.EncodePreset, "EncodePreset ");
    take(item.EncodePresetName, "EncodePresetName ");
    take(item.EncodeFileExtension, "FileExtension ");
    item.EncodePresetLoadMethode = loadMethod;
    return true;
}

} // namespace Functions
