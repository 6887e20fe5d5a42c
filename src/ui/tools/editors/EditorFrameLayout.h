#pragma once

// The frame the picture editors (overlay, logo, colour) share: their title
// across the top, then the picture canvas over the time slider at the left,
// a dividing line and the editor's own side panel at the right.

class ContainerSlider;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace EditorFrameLayout {

// Lays `window` out with `title` on top and `canvas` over a view of `slider`;
// the caller adds its side panel to the row answered.
QHBoxLayout* pictureRow(QWidget* window, QLabel* title, QWidget* canvas, ContainerSlider& slider);

} // namespace EditorFrameLayout
