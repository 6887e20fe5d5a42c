#include "forms/WindowAudioSettings.h"

WindowAudioSettings::WindowAudioSettings()
    : FormWindow(QStringLiteral("WindowAudioSettings"))
{
}
