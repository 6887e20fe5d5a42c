#include "forms/WindowFFmpegManager.h"

WindowFFmpegManager::WindowFFmpegManager()
    : FormWindow(QStringLiteral("WindowFFmpegManager"))
{
}
