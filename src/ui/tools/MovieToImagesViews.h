#pragma once

// The views of the movie-to-images window and the subtitle extraction
// window.

class FormWindow;
class QWidget;

namespace MovieToImagesViews {

QWidget* makeMovieToImages(FormWindow& form);
QWidget* makeExtractSubtitles(FormWindow& form);
void registerViews();

} // namespace MovieToImagesViews
