#include "encode/commandline/EncodeFunctions.h"

namespace EncodeFunctions {

// The video filter chain is not compiled yet: it adds nothing but still
// hands over to the second half, as the full chain does.
QString compileVideoFilterOptions(qint64 itemIndex)
{
    addLaterText.clear();
    compileVideoFilterOptions2(itemIndex);
    return QString();
}

} // namespace EncodeFunctions
