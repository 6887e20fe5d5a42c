#include "platform/SystemInformation.h"

#include <QThread>

namespace SystemInformation {

int processorCount()
{
    const int count = QThread::idealThreadCount();
    return count >= 1 ? count : 0;
}

} // namespace SystemInformation
