#pragma once

// The outside media players (mpv, VLC) that Kivoset started for a preview.
// Whoever starts one registers its process here, so that closing a preview
// window can ask it to quit again.

#include "platform/Process.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace OutsidePlayers {

// The program of a player: `chosen` when it names one (the preferences'
// choice), else `name` ("vlc", "mpv") looked up on PATH. Empty when that
// program is not there or cannot be run.
QString programPath(const QString& chosen, QStringView name);

// Registers a started player. Only a weak reference is kept; the starter
// owns the process.
void add(const std::shared_ptr<Process>& player);

// Asks the first registered player that still runs to quit, the ordinary
// way (SIGTERM to its process group), and leaves the others alone. False
// when no player runs.
bool quitFirst();

} // namespace OutsidePlayers
