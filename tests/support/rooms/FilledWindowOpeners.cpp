// The window openers of the settings and tools rooms, filled by the window
// catalogue before the first test as the program fills them at its start, so
// that the main window's form reaches the real windows in every test that
// links this file.

#include "forms/tools/WindowCatalogue.h"

#include <gtest/gtest.h>

namespace {

class FilledWindowOpeners : public ::testing::Environment {
public:
    void SetUp() override
    {
        WindowCatalogue::install();
    }
};

[[maybe_unused]] ::testing::Environment* const filled
    = ::testing::AddGlobalTestEnvironment(new FilledWindowOpeners);

} // namespace
