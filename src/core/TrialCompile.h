#pragma once

// A compile that only looks at the line it would write: the settings windows
// ask what a setting would become for an item without building its job.
// While a Guard lives on a thread, that thread's log entries and messages are
// held back; other threads go on as ever.

namespace TrialCompile {

// Whether a trial compile runs on the calling thread.
bool running();

class Guard {
public:
    Guard();
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

} // namespace TrialCompile
