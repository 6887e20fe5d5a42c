#include "tools/UserPresetSaving.h"

#include "forms/kit/DialogService.h"
#include "forms/kit/SavePanel.h"
#include "model/Properties.h"
#include "presets/Functions_UserPresetsSave.h"

#include <QFileInfo>

namespace UserPresetSaving {

void PushButton3_Pressed()
{
    const Integer selected = Properties::selectedBatch;
    if (selected < 0 || selected >= Properties::batchList.size())
        return;
    const QString chosen = DialogService::chooseFile(SavePanel::userPresetRequest());
    if (chosen.isEmpty())
        return;
    // Only the name counts: the preset always goes into the application-data
    // folder, whatever folder the panel was made to show.
    QString name = QFileInfo(chosen).fileName();
    if (name.endsWith(QStringLiteral(".prf"), Qt::CaseInsensitive))
        name.chop(4);
    // A name the writer refuses leaves the item's preset name alone.
    const QString refusal = Functions::userPresetNameRefusal(name);
    if (!refusal.isEmpty()) {
        DialogService::message(refusal);
        return;
    }
    Properties::batchList.at(selected)->EncodePresetName = name;
    Functions::UserPresets_Save(name, selected);
}

} // namespace UserPresetSaving
