#pragma once

// The filter-syntax escaping lives in core/, where the tool windows reach it
// too; the compilers keep including it from here.
#include "core/FilterEscape.h"
