// The channel layout a source audio stream line names.

#include "core/TextRules.h"
#include "encode/EncodeFunctions.h"
#include "model/Properties.h"

namespace EncodeFunctions {

QString getChannelConfiguration(qint64 itemIndex, const QString& streamLine)
{
    // A name that contains another of the list comes before it.
    static const char16_t* const kLayouts[]
        = { u"mono", u"stereo", u"2 channels", u"2.1", u"3 channels", u"4 channels", u"4.1", u"5 channels",
              u"5.1(side)", u"5.1", u"6 channels", u"7.1(wide)", u"7.1(wide-side)", u"7.1", u"8 channels" };
    for (const char16_t* layout : kLayouts) {
        if (TextRules::contains(streamLine, layout))
            return QString::fromUtf16(layout);
    }
    const BatchItem item = Properties::batchList.value(itemIndex);
    return item ? item->AudioChannels : QString();
}

} // namespace EncodeFunctions
