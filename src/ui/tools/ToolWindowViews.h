#pragma once

// The Qt views of the tool windows: the command-line editor, the media info
// window, an item's terminal window, the ffmpeg error log and the chapter
// metadata editor. Each is a plain top-level widget bound to its form; the
// forms decide what they show and what their buttons do.

class FormWindow;
class QWidget;

namespace ToolWindowViews {

QWidget* makeLineEditor(FormWindow& form);
QWidget* makeMediaInfo(FormWindow& form);
QWidget* makeTerminal(FormWindow& form);
QWidget* makeFFmpegLog(FormWindow& form);
QWidget* makeEditMetadata(FormWindow& form);

// Registers the makers with WindowViews and installs the command-line
// editor's modal presenter, which runs a local event loop until the editor
// has closed.
void install();

} // namespace ToolWindowViews
