#include "encode/commandline/EncodeFunctions.h"

namespace EncodeFunctions {

// This section of the line is not compiled yet: it adds nothing.
QString compileVideoFilterOptions2(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return QString();
}

} // namespace EncodeFunctions
