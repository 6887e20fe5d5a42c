#include "core/NotificationCenterDelegate.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "platform/QuietFailures.h"

namespace NotificationCenterDelegate {

void install()
{
    static const bool installed = [] {
        QObject::connect(&Notifications::instance(), &Notifications::activated, &didActivate);
        // Desktop services that are missing end up in the application log.
        QuietFailures::setSink([](const QString& message) { ApplicationLog::addEntry(message); });
        return true;
    }();
    Q_UNUSED(installed);
}

void didActivate(const QString& placeholder, Notifications::Activation activation)
{
    // Only the "Show" button reveals; a file moved or deleted meanwhile is
    // left alone without a message.
    if (activation == Notifications::Activation::ActionButtonClicked)
        Functions::RevealNotification(placeholder);
}

} // namespace NotificationCenterDelegate
