#include "encode/EncodeFunctions.h"

namespace EncodeFunctions {

// Not compiled yet: this section adds nothing.
QString compileGeneralOptions(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return QString();
}

// Not compiled yet: this section adds nothing.
QString compileMapping(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return QString();
}

// Not compiled yet: this section adds nothing.
QString compileMetadataOptions(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return QString();
}

// Not compiled yet: this section adds nothing.
QString compileMiscOptions(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return QString();
}

// Not compiled yet: this section adds nothing.
QString compileChapter(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return QString();
}

// Not compiled yet: this section adds nothing.
bool compileTrimming(qint64 itemIndex)
{
    Q_UNUSED(itemIndex);
    return true;
}

} // namespace EncodeFunctions
