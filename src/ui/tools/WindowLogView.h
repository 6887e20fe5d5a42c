#pragma once

// The view of the application log window (forms/WindowLog): the read-only
// log text filling the window, and the toolbar with Save, Print and Clear.

class FormWindow;
class QWidget;

namespace WindowLogView {

QWidget* make(FormWindow& form);

// Registers make() for the log window (WindowViews).
void registerView();

} // namespace WindowLogView
