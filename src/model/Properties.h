#pragma once

// The program-wide state that every part reads and writes.

#include "model/FieldTypes.h"

namespace Properties {

// True while code fills the controls of a window: change handlers of settings
// controls then leave the selected item alone. Set it only through
// DontChangeGuard.
inline bool dontChange = false;

} // namespace Properties

// Sets Properties::dontChange for its lifetime and restores the previous value
// on every exit path.
class DontChangeGuard {
public:
    explicit DontChangeGuard(bool value = true) : m_previous(Properties::dontChange) { Properties::dontChange = value; }
    ~DontChangeGuard() { Properties::dontChange = m_previous; }
    DontChangeGuard(const DontChangeGuard&) = delete;
    DontChangeGuard& operator=(const DontChangeGuard&) = delete;

private:
    bool m_previous;
};
