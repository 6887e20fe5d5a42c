#include "forms/settings/PageFields.h"

// Only named in a constant evaluation that fails: never called.
void PageFields::detail::unknownField(const char*) { }
