#pragma once

// The Qt view of the new drop-zone dialog: the name field, "Cancel" and
// "Create" (Return presses it).

class FormWindow;
class QWidget;

namespace WindowAskDropZoneNameView {

QWidget* make(FormWindow& form);
void registerView();

} // namespace WindowAskDropZoneNameView
