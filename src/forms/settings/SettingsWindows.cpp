#include "forms/settings/SettingsWindows.h"

#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"

namespace SettingsWindows {

namespace {

    template <class T> bool shown() { return FormWindow::hasInstance<T>() && FormWindow::instance<T>().shown(); }

} // namespace

bool anyShown()
{
    return shown<WindowSettings>() || shown<WindowVideoSettings>() || shown<WindowAudioSettings>()
        || shown<WindowFilterSettings>() || shown<WindowAdvancedSettings>();
}

} // namespace SettingsWindows
