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

namespace {

    const PageRow* rowOf(const SettingsWindow& window, const QString& name)
    {
        for (const PageTable& table : window.pageTables()) {
            for (const PageRow& row : table.rows) {
                if (row.name() == name)
                    return &row;
            }
        }
        return nullptr;
    }

} // namespace

FilterObject* editedFilter()
{
    const SettingsWindow::Target& target = FormWindow::instance<WindowFilterSettings>().target();
    const BatchItem& item = target.item;
    const Integer index = target.element(Section::Filter);
    if (!item || index < 0 || index >= Integer(item->EncodeFilterObjects.size()))
        return nullptr;
    return item->EncodeFilterObjects[size_t(index)].get();
}

void storeShifted(SettingsWindow& window, const char16_t* control, const PageField& field, Integer shift)
{
    const QString name = QString::fromUtf16(control);
    Control* target = window.control(name);
    const PageRow* row = rowOf(window, name);
    if (!target || !row)
        return;
    const RowKind kind = row->kind;
    const FieldType type = SectionFields::typeOf(field);
    target->setChangeHandler([&window, target, kind, type, field, shift] {
        if (Properties::dontChange)
            return;
        const QVariant value = SettingsWindow::valueOf(*target, kind, type);
        window.storeField(field, shift == 0 ? value : QVariant(value.toLongLong() + shift));
    });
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
