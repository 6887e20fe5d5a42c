#pragma once

// The ffmpeg log window: shows the whole ffmpeg output of a failed run. Every
// failure opens a window of its own, which stays until the user closes it;
// nothing else keeps it. The program holds the open ones here, and drops a
// window once it has been closed.

#include "forms/kit/FormWindow.h"
#include "forms/kit/TextArea.h"

#include <memory>
#include <vector>

class WindowFFmpegLog : public FormWindow {
public:
    WindowFFmpegLog();

    // Layout for the view: 614 by 364 points, at least 400 by 300,
    // resizable, centred on the main screen.
    static constexpr int kWidth = 614;
    static constexpr int kHeight = 364;
    static constexpr int kMinimumWidth = 400;
    static constexpr int kMinimumHeight = 300;

    // Multi-line, read-only, plain text; empty when the window is made.
    TextArea ffmpegErrorTxt { this, QStringLiteral("ffmpegErrorTxt") };

    // Where the text opens: the start of the line that names the error; -1
    // for its top.
    qsizetype errorPosition = -1;

    // Makes a new window with `text` in its text area, opening at
    // `errorPosition`, and shows it.
    static WindowFFmpegLog& showNew(const QString& text, qsizetype errorPosition = -1);
    // The windows shown and not closed yet, oldest first.
    static std::vector<WindowFFmpegLog*> openWindows();
};
