#pragma once

// The preferences save, the log save and the user preset writer never overlap:
// each takes Properties::isSaving for its duration, and one that finds it
// taken does nothing (it is not queued or repeated). The main window refuses
// to close while it is set.

class IsSavingGuard {
public:
    // Takes the flag when it is free.
    IsSavingGuard();
    // Gives the flag back when this guard took it.
    ~IsSavingGuard();
    IsSavingGuard(const IsSavingGuard&) = delete;
    IsSavingGuard& operator=(const IsSavingGuard&) = delete;

    // False when another save was running: the caller must not write.
    bool acquired() const { return m_acquired; }

private:
    bool m_acquired;
};
