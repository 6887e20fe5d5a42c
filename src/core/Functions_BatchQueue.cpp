// Questions about the batch list as a whole.

#include "core/Functions.h"

#include "model/Properties.h"

#include <algorithm>

namespace Functions {

bool checkIfEncoding()
{
    return std::any_of(Properties::batchList.cbegin(), Properties::batchList.cend(),
        [](const BatchItem& item) { return item->isConverting(); });
}

bool checkIfCeued()
{
    return std::any_of(Properties::batchList.cbegin(), Properties::batchList.cend(),
        [](const BatchItem& item) { return item->currentStatus() == batchObject::kStatusQueued; });
}

bool checkIfEncodingANDCue() { return checkIfEncoding() || checkIfCeued(); }

} // namespace Functions
