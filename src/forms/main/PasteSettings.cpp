#include "forms/main/PasteSettings.h"

#include "core/Functions.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"

namespace PasteSettings {

void copyFrom(Integer index)
{
    if (index < 0 || index >= Properties::batchList.size()) {
        Properties::CopyPasteBuffer = -1;
        Properties::CopyPasteItem.reset();
        return;
    }
    Properties::CopyPasteBuffer = index;
    Properties::CopyPasteItem = Properties::batchList.at(index);
}

Integer copiedIndex()
{
    if (Properties::CopyPasteBuffer == -1)
        return -1;
    // The copied item itself decides, so that removing or moving rows never
    // makes a paste take the settings of another item.
    if (const BatchItem& item = Properties::CopyPasteItem) {
        const qsizetype now = Properties::batchList.indexOf(item);
        if (now < 0)
            return -2;
        Properties::CopyPasteBuffer = now;
        return now;
    }
    const Integer buffer = Properties::CopyPasteBuffer;
    return buffer >= 0 && buffer < Properties::batchList.size() ? buffer : -2;
}

bool pasteOnto(const QList<Integer>& targetIndexes)
{
    const Integer sourceIndex = copiedIndex();
    if (sourceIndex == -1)
        return false;
    if (sourceIndex < 0) {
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
