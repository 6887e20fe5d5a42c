#include "codecsetup/setCodecWindows.h"

#include "forms/MainWindowForm.h"

namespace setCodecWindows {

bool setWindow(const QString& containerKey, Integer fromItem)
{
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
    return true;
}

bool setWindowAudioOnly(const QString& containerKey)
{
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
    return true;
}

} // namespace setCodecWindows
