#pragma once

// What the buttons of the details view do (forms/ContainerDetails): reveal
// the source or the output, show the source's media information, open the
// encode preview, show the item's ffmpeg output, and start, unqueue or
// cancel the item. Every action works on the selected item.

namespace DetailsActions {

// Wires the actions to the buttons of the shared details view.
void install();

void PushButtonDetailsMoreInfo_Action();
void PushButtonFinder_Action();
void ButtonFindConvertedFile_Pressed();
void PushButtonDetailsPreview_Action();
void PushButton2_Action();
// Reads ContainerDetails::OptionKeyHeld.
void PushButtonDetailStart_Action();

} // namespace DetailsActions
