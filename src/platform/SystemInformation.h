#pragma once

// Facts about the machine the program runs on.
namespace SystemInformation {

// The number of processors (logical cores) the program may use; 0 when the
// platform cannot tell.
int processorCount();

} // namespace SystemInformation
