#include "encode/EncodeFunctions.h"

namespace EncodeFunctions {

// Not compiled yet: this section adds nothing.
QString compileVideoOptions(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return QString();
}

} // namespace EncodeFunctions
