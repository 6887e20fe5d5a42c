// The channel map filter: the output channels of one of the fixed layouts,
// each fed from the input channel chosen for its slot.

#include "encode/commandline/EncodeFunctions_AudioFilterSteps.h"
#include "model/FilterTables.h"

namespace EncodeFunctions {

void addChannelMapping(AudioFilterCompile& c, const FilterObject& f)
{
    using FilterTables::kChannelMapLayouts;
    const Integer row = f.ChannelMappingLayout;
    if (row < 0 || row >= Integer(kChannelMapLayouts.size()))
        return;
    const FilterTables::ChannelMapLayout& layout = kChannelMapLayouts[std::size_t(row)];
    // channelmap's positional form: the input channel of each output
    // channel in the layout's order, then the layout.
    QString map;
    for (int i = 0; i < layout.slotCount; ++i) {
        if (i > 0)
            map += u'|';
        map += QString::number(f.*layout.slotFields[std::size_t(i)]);
    }
    c.add(QStringLiteral("channelmap=") + map + u':' + QLatin1String(layout.layout));
}

} // namespace EncodeFunctions
