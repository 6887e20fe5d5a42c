#include "forms/tools/WindowFFmpegManager.h"

WindowFFmpegManager::WindowFFmpegManager()
    : FormWindow(QStringLiteral("WindowFFmpegManager"))
{
}
