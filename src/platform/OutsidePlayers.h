#pragma once

// The outside media players (mpv, VLC) that Kivoset started for a preview.
// Whoever starts one registers its process here, so that closing a preview
// window can ask it to quit again.

#include "platform/Process.h"

#include <memory>

namespace OutsidePlayers {

// Registers a started player. Only a weak reference is kept; the starter
// owns the process.
void add(const std::shared_ptr<Process>& player);

// Asks the first registered player that still runs to quit, the ordinary
// way (SIGTERM to its process group), and leaves the others alone. False
// when no player runs.
bool quitFirst();

} // namespace OutsidePlayers
