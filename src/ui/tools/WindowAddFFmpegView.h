#pragma once

// The Qt view of the add-ffmpeg window (forms/WindowAddFFmpeg): the ways to
// get an ffmpeg program, as buttons.

class FormWindow;
class QWidget;

namespace WindowAddFFmpegView {

QWidget* make(FormWindow& form);

// Registers the maker with WindowViews.
void registerView();

} // namespace WindowAddFFmpegView
