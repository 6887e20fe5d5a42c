#pragma once

// The program's worker threads (runners, thumbnail grabbers, update checks,
// copies) are known here from their making until they are destroyed, so the
// program can stop and join every one of them before the application object
// goes: no worker may outlive it.

#include <functional>

class QThread;

namespace WorkerThreads {

// Keeps `thread` known until it is destroyed. `askToStop` asks it to end
// soon (from the main thread); without one the thread is asked through
// requestInterruption() and quit(), and otherwise runs to its end.
void track(QThread* thread, std::function<void()> askToStop = {});

// Asks every known thread to stop, then waits until each has ended. Main
// thread, once the event loop has ended.
void stopAndJoinAll();

} // namespace WorkerThreads
