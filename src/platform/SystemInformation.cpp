#include "platform/SystemInformation.h"

#include <QThread>

#include <atomic>

namespace SystemInformation {

namespace {

    std::atomic<int> processorCountOverride { -1 };

} // namespace

int processorCount()
{
    const int stood = processorCountOverride.load();
    if (stood >= 0)
        return stood;
    const int count = QThread::idealThreadCount();
    return count >= 1 ? count : 0;
}

void setProcessorCountOverride(int count) { processorCountOverride.store(count < 0 ? -1 : count); }

} // namespace SystemInformation
