#pragma once

// What the program does on a termination signal (SIGTERM, SIGINT: a logout,
// a shutdown, Ctrl-C in a terminal).
//
// No question is asked and no converting item holds the quit up: every job is
// stopped as its Cancel stops it (a paused one is resumed first, so that it
// can end), its closing steps run as for a cancel (what it wrote removed as
// the preference says, the log entry), and once every job has ended the main
// window closes and `exit` is called. A job that has not ended within
// kStopLimitMs is killed. A second signal while the jobs end kills their
// ffmpeg at once and exits.
//
// Main thread only; the caller turns the signal into a call of begin() on the
// event loop.

#include <functional>

namespace TerminationQuit {

inline constexpr int kStopLimitMs = 30000;

void begin(std::function<void()> exit);
// Whether a termination is under way (begin() was called).
bool inProgress();

} // namespace TerminationQuit
