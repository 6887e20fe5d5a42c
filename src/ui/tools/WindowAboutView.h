#pragma once

// The Qt views of the about window (forms/WindowAbout) and of the disclaimer
// window (forms/WindowDiscl) that its "Disclaimer" link opens.

class FormWindow;
class QWidget;

namespace WindowAboutView {

QWidget* makeAbout(FormWindow& form);
QWidget* makeDisclaimer(FormWindow& form);

// Registers both makers with WindowViews.
void registerView();

} // namespace WindowAboutView
