#include "forms/tools/WindowAddFFmpeg.h"

#include "forms/tools/FFmpegInstaller.h"

WindowAddFFmpeg::WindowAddFFmpeg()
    : FormWindow(QStringLiteral("WindowAddFFmpeg"))
{
    PushButton1.setCaption(QStringLiteral("Add FFmpeg (Recommended)"));
    PushButton1.setChangeHandler([] { FFmpegInstaller::AddFFmpegBinary(); });
}
