#pragma once

// The views of the images-to-movie, merging and DVD image windows.

class FormWindow;
class QWidget;

namespace JoinWindowViews {

QWidget* makeImagesToMovie(FormWindow& form);
QWidget* makeMerging(FormWindow& form);
QWidget* makeDiscImage(FormWindow& form);
void registerViews();

} // namespace JoinWindowViews
