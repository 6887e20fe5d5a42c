#include "encode/EncodeFunctions.h"

namespace EncodeFunctions {

// Not compiled yet: this section adds nothing.
QString compileAudioOptions(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return QString();
}

} // namespace EncodeFunctions
