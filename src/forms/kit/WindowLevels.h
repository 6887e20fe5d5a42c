#pragma once

// Which windows stay in front of the main window while the user works in
// them: the item, video, audio, filter and advanced settings windows, the
// trimming window, the encode preview, the import wizard and the window that
// adds an ffmpeg program. The views make these tool windows of the program,
// which the window manager keeps above its other windows.

#include <QString>

namespace WindowLevels {

bool floatsAboveMainWindow(const QString& className);

} // namespace WindowLevels
