#pragma once

// Desktop services that may be missing (the session bus and what listens on
// it: notifications, the file manager, the launcher entry) fail quietly:
// never a message box, never a crash, only a line in the application log.
// The platform layer reports here; the application log takes the lines once
// it has installed its sink (before that they go to Qt's message handler).

#include <QString>

#include <functional>

namespace QuietFailures {

using Sink = std::function<void(const QString& message)>;

// Where reports go from now on; an empty sink restores Qt's message handler.
void setSink(Sink sink);

// Reports a failure of a desktop service.
void report(const QString& message);

// Reports the failure of `service` only the first time in this run: for
// services used on every progress tick.
void reportOnce(const QString& service, const QString& message);

} // namespace QuietFailures
