#pragma once

// The Qt view of the droplet creator (forms/WindowDropletCreator): its fields,
// switches and buttons in a grid; "Set Preset" pops up the preset menu.

class FormWindow;
class QWidget;

namespace WindowDropletCreatorView {

// Makes the view of the creator's form (the maker WindowViews calls).
QWidget* make(FormWindow& form);

// Registers the maker with WindowViews.
void registerView();

} // namespace WindowDropletCreatorView
