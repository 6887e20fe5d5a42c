#pragma once

// The program's launcher entry in the desktop's dock or task bar, through the
// com.canonical.Unity.LauncherEntry signal on the session bus (KDE Plasma,
// Ubuntu Dock, Dash to Dock and others listen to it). Where no session bus
// exists, nothing happens.

#include <QDBusMessage>
#include <QVariantMap>

namespace DockTile {

// The launcher's progress bar at `fraction` (0 to 1) and, when `count` is
// above 0, that number as its badge.
void setProgress(double fraction, qint64 count);
// The launcher's progress bar and badge off: the plain program icon again.
void resetProgress();
// Asks for the user's attention once (the entry is marked urgent).
void requestAttention();

// The Update signal with these properties ("progress", "progress-visible",
// "urgent").
QDBusMessage updateMessage(const QVariantMap& properties);

} // namespace DockTile
