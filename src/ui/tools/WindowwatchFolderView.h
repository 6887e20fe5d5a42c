#pragma once

// The Qt view of the watch-folder window (forms/tools/WindowwatchFolder): a
// sidebar with the three page buttons and the on/off switch, the folder list
// (a delegate paints each folder's eye, path, preset and "Edit"), the log and
// the options. "Hide Kivoset" hides the main window; "Hide Dock Icon" hides
// it behind a tray icon that shows it again, where a tray exists.

class FormWindow;
class QWidget;

namespace WindowwatchFolderView {

QWidget* make(FormWindow& form);
void registerView();

} // namespace WindowwatchFolderView
