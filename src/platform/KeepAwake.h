#pragma once

// Keeps the system from idle sleep while something encodes: a logind
// inhibitor lock ("sleep:idle", reason "Kivoset is encoding now") held while
// set(true), let go by set(false). Where there is no logind the request
// fails quietly and nothing is held.

#include <functional>

namespace KeepAwake {

// Takes or lets go of the lock; asking twice for the same state does nothing.
void set(bool held);
bool isHeld();

// Tests put a recorder here: it is told every change instead of logind.
void setBackend(std::function<bool(bool held)> backend);

} // namespace KeepAwake
