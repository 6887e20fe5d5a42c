#pragma once

// Facts about the machine the program runs on.
namespace SystemInformation {

// The number of processors (logical cores) the program may use; 0 when the
// platform cannot tell.
int processorCount();

// Tests stand in a count of their own (0 for a platform that cannot tell);
// a negative count gives the machine's own back.
void setProcessorCountOverride(int count);

} // namespace SystemInformation
