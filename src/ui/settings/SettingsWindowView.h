#pragma once

// The frame of every settings window (item, video, audio, filter and
// advanced settings): a floating tool window in the light or dark look that
// the appearance preference gives when the view is made, a title strip over
// the pages, the pages themselves from the window's page tables
// (SettingsPageView), a page selector where the window has one, and the
// window's size as its form's ResizeWindow sets it (animated while shown).
// Escape and the close button go to the form, which hides the window.

class FormWindow;
class QWidget;

namespace SettingsWindowView {

// The view of a settings window's form (a SettingsWindow).
QWidget* make(FormWindow& form);

// Registers the view for every settings window with WindowViews.
void registerViews();

} // namespace SettingsWindowView
