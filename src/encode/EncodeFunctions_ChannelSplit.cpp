#include "encode/EncodeFunctions.h"

namespace EncodeFunctions {

// Not compiled yet: this section adds nothing.
QString SplitAudioChannelsCommandline(qint64 itemIndex, const FileRef& outputFile)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(outputFile);
    return QString();
}

} // namespace EncodeFunctions
