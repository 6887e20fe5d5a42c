#include "presets/Functions_UserPresetsSave.h"

#include "core/AtomicFile.h"
#include "core/KeyTextStore.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace Functions {

QString userPresetFileName(const QString& name)
{
    QString cleaned = name;
    cleaned.remove(u':');
    cleaned.remove(u'/');
    return cleaned + QStringLiteral(".prf");
}

bool UserPresets_Save(const QString& name, Integer index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return false;
    const batchObject& item = *Properties::batchList.at(index);
    Properties::isSaving = true;

    KeyTextStore::Writer writer;
    writer.addText(QStringLiteral("EncodeContainer"), item.EncodeContainer);
    writer.addText(QStringLiteral("EncodePreset"), item.EncodePreset);
    writer.addText(QStringLiteral("EncodePresetName"), item.EncodePresetName);
    writer.addText(QStringLiteral("FileExtension"), item.EncodeFileExtension);

    const QString path = Paths::applicationDataFolder() + u'/' + userPresetFileName(name);
    const QFileInfo existing(path);
    bool written = false;
    if (existing.exists() && !existing.isWritable()) {
        DialogService::message(QStringLiteral("You do not have the permission to write the plist file"));
    } else {
        written = AtomicFile::write(path, writer.finish().toUtf8());
        if (!written)
            DialogService::message(QStringLiteral("Could not write plist file!"));
    }
    if (FormWindow::hasInstance<MainWindowForm>())
        FormWindow::instance<MainWindowForm>().updateCells();
    Properties::isSaving = false;
    return written;
}

} // namespace Functions
