#include "core/TrialCompile.h"

namespace TrialCompile {

namespace {
    thread_local int t_depth = 0;
} // namespace

bool running() { return t_depth > 0; }

Guard::Guard() { ++t_depth; }

Guard::~Guard() { --t_depth; }

} // namespace TrialCompile
