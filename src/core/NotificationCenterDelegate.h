#pragma once

// Answers clicks on the program's notifications: the "Show" button of a
// finished file's notification reveals that file; a click on the body of a
// notification does nothing.

#include "platform/Notifications.h"

namespace NotificationCenterDelegate {

// Connects the answer to the notifications and sends the quiet failures of
// the desktop services to the application log, once; later calls do nothing.
void install();

void didActivate(const QString& placeholder, Notifications::Activation activation);

} // namespace NotificationCenterDelegate
