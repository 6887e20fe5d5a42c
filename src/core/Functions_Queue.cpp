// Questions about the batch queue as a whole.

#include "core/Functions.h"

#include "model/Properties.h"
#include "model/batchObject.h"

#include <algorithm>

namespace Functions {

namespace {

    template <class Test> bool anyItem(Test test)
    {
        return std::any_of(Properties::batchList.cbegin(), Properties::batchList.cend(),
            [&](const BatchItem& item) { return item && test(*item); });
    }

    bool isQueued(const batchObject& item) { return item.currentStatus() == batchObject::kStatusQueued; }

} // namespace

bool checkIfEncoding()
{
    return anyItem([](const batchObject& item) { return item.isConverting(); });
}

bool checkIfCeued() { return anyItem(isQueued); }

bool checkIfEncodingANDCue()
{
    return anyItem([](const batchObject& item) { return item.isConverting() || isQueued(item); });
}

} // namespace Functions
