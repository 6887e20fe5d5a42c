#include "core/NotificationCenterDelegate.h"

#include "core/Functions.h"

namespace NotificationCenterDelegate {

void install()
{
    static const bool installed = [] {
        QObject::connect(&Notifications::instance(), &Notifications::activated, &didActivate);
        return true;
    }();
    Q_UNUSED(installed);
}

void didActivate(const QString& placeholder, Notifications::Activation activation)
{
    if (activation == Notifications::Activation::ActionButtonClicked)
        Functions::RevealNotification(placeholder);
}

} // namespace NotificationCenterDelegate
