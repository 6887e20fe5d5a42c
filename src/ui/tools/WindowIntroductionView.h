#pragma once

// The Qt view of the first-run wizard (forms/WindowIntroduction): a fixed
// window of 744 × 470 without title-bar buttons, its four pages laid out as
// designed, the purple custom buttons and the close cross.

class FormWindow;
class QWidget;

namespace WindowIntroductionView {

// Makes the view of the wizard's form (the maker WindowViews calls).
QWidget* make(FormWindow& form);

// Registers the maker with WindowViews, and how the wizard's appearance
// choice reaches the main window's view.
void registerView();

} // namespace WindowIntroductionView
