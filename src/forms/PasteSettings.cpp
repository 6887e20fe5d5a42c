#include "forms/PasteSettings.h"

#include "core/Functions.h"
#include "forms/DialogService.h"
#include "model/Properties.h"

namespace PasteSettings {

bool pasteOnto(const QList<Integer>& targetIndexes)
{
    const Integer sourceIndex = Properties::CopyPasteBuffer;
    if (sourceIndex == -1)
        return false;
    // The buffer holds an index, and removing items does not adjust it.
    if (sourceIndex < 0 || sourceIndex >= Properties::batchList.size()) {
        DialogService::message(QStringLiteral("The copied settings are no longer available") + QStringLiteral("\n\n")
            + QStringLiteral("The file they were copied from has been removed from the Batchlist. Please copy the "
                             "settings again."));
        return false;
    }
    for (const Integer targetIndex : targetIndexes)
        Functions::cloneBatchList(sourceIndex, targetIndex);
    return true;
}

} // namespace PasteSettings
