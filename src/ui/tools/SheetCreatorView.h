#pragma once

// The view of the contact-sheet window: its settings laid out as the form
// describes them, and the preview canvas painted from the form's values.

class FormWindow;
class QWidget;

namespace SheetCreatorView {

QWidget* make(FormWindow& form);
void registerViews();

} // namespace SheetCreatorView
