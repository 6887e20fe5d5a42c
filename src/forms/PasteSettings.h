#pragma once

// The paste commands of the Settings menu and of the batch list cells share
// this step: the settings of the item whose index "Copy Settings" stored in
// Properties::CopyPasteBuffer are pasted onto each target item in turn
// (Functions::cloneBatchList).

#include "model/FieldTypes.h"

#include <QList>

namespace PasteSettings {

// Pastes the copied settings onto the items at `targetIndexes`, in the given
// order; the copied item may be among them. Nothing happens, and the result
// is false, when nothing was copied (-1), and when the copied index no longer
// names an item of the batch list, which a message tells the user. Targets
// that are converting are left alone and logged; indexes beyond the list are
// skipped. True when the paste ran.
bool pasteOnto(const QList<Integer>& targetIndexes);

} // namespace PasteSettings
