#pragma once

// The view of the advanced settings window: the category buttons down the
// left edge, the title of the page shown, and the container's pages (built
// from the window's control table by the generic page view) in a vertical
// scroll area whose content is as high as the form's container.

class FormWindow;
class QWidget;

namespace AdvancedSettingsWindowView {

QWidget* make(FormWindow& form);

} // namespace AdvancedSettingsWindowView
