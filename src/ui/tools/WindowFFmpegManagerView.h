#pragma once

// The Qt view of the ffmpeg manager (forms/tools/WindowFFmpegManager): the
// program list and the report beside it with a divider, the add and remove
// buttons, "Diagnostic" and the checksum popup.

class FormWindow;
class QWidget;

namespace WindowFFmpegManagerView {

QWidget* make(FormWindow& form);

// Registers the maker with WindowViews.
void registerView();

} // namespace WindowFFmpegManagerView
