#include "codecsetup/setCodecWindows.h"

#include "forms/FormWindow.h"
#include "forms/MainWindowForm.h"

namespace setCodecWindows {

void setWindow(const QString& container, int mode)
{
    Q_UNUSED(container);
    Q_UNUSED(mode);
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
}

} // namespace setCodecWindows
