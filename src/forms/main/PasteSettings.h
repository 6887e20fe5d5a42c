#pragma once

// The copy and paste commands of the Settings menu and of the batch list
// cells share these steps. "Copy Settings" stores the index of the copied
// item in Properties::CopyPasteBuffer and remembers the item itself; a paste
// copies the settings that item has at the moment of the paste onto each
// target item in turn (Functions::cloneBatchList).

#include "model/FieldTypes.h"

#include <QList>

namespace PasteSettings {

// Marks item `index` of the batch list as the one whose settings are copied
// (-1, or an index outside the list, copies nothing).
void copyFrom(Integer index);

// The index of the copied item in the batch list now: where the copied item
// went when rows were removed or moved since the copy; -1 when nothing was
// copied; -2 when the copied item is no longer in the list. A buffer set
// without copyFrom() is taken as the index it holds.
Integer copiedIndex();

// Pastes the copied settings onto the items at `targetIndexes`, in the given
// order; the copied item may be among them. Nothing happens, and the result
// is false, when nothing was copied (-1), and when the copied item is no
// longer in the batch list, which a message tells the user. Targets that are
// converting are left alone and logged; indexes beyond the list are skipped.
// True when the paste ran.
bool pasteOnto(const QList<Integer>& targetIndexes);

} // namespace PasteSettings
