#include "encode/EncodeFunctions.h"

namespace EncodeFunctions {

// The builder is not assembled yet.
bool createCommandLine(qint64 itemIndex, const QString& mode)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(mode);
    return false;
}

} // namespace EncodeFunctions
