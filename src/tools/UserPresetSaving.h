#pragma once

// The main window's button that saves the selected item's settings as a user
// preset (PushButton3 beside the preset popup, and the same action of the
// thick batch-list cell): the user names the preset in the save panel, which
// stays in the application-data folder, and the preset is written there,
// where the preset menus find it.

namespace UserPresetSaving {

// Nothing without a selected item. Otherwise the save panel; when the user
// saves, the item's preset name becomes the chosen name (without ".prf") and
// the preset is written under it. Cancelling changes nothing; a name the
// writer refuses (Functions::userPresetNameRefusal) shows its message and
// changes nothing either.
void PushButton3_Pressed();

} // namespace UserPresetSaving
