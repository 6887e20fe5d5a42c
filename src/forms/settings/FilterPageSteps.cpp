#include "forms/settings/FilterPageSteps.h"

#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SectionFields.h"
#include "forms/settings/SettingsWindow.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/FilterObject.h"
#include "model/Properties.h"

#include <QStandardPaths>

namespace FilterPageSteps {

FilterObject* editedFilter()
{
    const SettingsWindow::Target& target = FormWindow::instance<WindowFilterSettings>().target();
    const BatchItem& item = target.item;
    const Integer index = target.element(Section::Filter);
    if (!item || index < 0 || index >= Integer(item->EncodeFilterObjects.size()))
        return nullptr;
    return item->EncodeFilterObjects[size_t(index)].get();
}

QString chooseFile(const QString& title, const QString& initialFolder, const QStringList& extensions)
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = title;
    request.initialFolder = initialFolder;
    request.extensions = extensions;
    return DialogService::chooseFile(request);
}

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

} // namespace FilterPageSteps
