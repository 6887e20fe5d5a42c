#include "forms/tools/WindowFFmpegLog.h"

#include <algorithm>

namespace {

std::vector<std::unique_ptr<WindowFFmpegLog>>& windows()
{
    static std::vector<std::unique_ptr<WindowFFmpegLog>> all;
    return all;
}

} // namespace

WindowFFmpegLog::WindowFFmpegLog()
    : FormWindow(QStringLiteral("WindowFFmpegLog"))
{
    setTitle(QStringLiteral("FFmpeg Error Log"));
    ffmpegErrorTxt.setReadOnly(true);
}

WindowFFmpegLog& WindowFFmpegLog::showNew(const QString& text, qsizetype errorPosition)
{
    // Closed windows go here rather than inside their own close, which may
    // run from one of their view's handlers.
    auto& all = windows();
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& window) { return !window->shown(); }), all.end());
    all.push_back(std::make_unique<WindowFFmpegLog>());
    WindowFFmpegLog& window = *all.back();
    // Text and place first: the view that showing makes opens at the error.
    window.ffmpegErrorTxt.appendText(text);
    window.errorPosition = errorPosition >= 0 && errorPosition < text.size() ? errorPosition : -1;
    window.show();
    return window;
}

std::vector<WindowFFmpegLog*> WindowFFmpegLog::openWindows()
{
    std::vector<WindowFFmpegLog*> open;
    for (const auto& window : windows()) {
        if (window->shown())
            open.push_back(window.get());
    }
    return open;
}
