#pragma once

// The Qt view of the import wizard (tools/WindowWizzard): the thumbnail with
// the playing time, the video, audio and subtitle groups, and the buttons;
// shown modally over the main window.

class FormWindow;
class QWidget;

namespace WindowWizzardView {

QWidget* make(FormWindow& form);

// Registers the maker with WindowViews and the wizard's modal presenter.
void registerView();

} // namespace WindowWizzardView
