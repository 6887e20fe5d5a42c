#include "forms/settings/ChannelMapRows.h"

#include <initializer_list>

namespace ChannelMapRows {

namespace {

    struct LayoutWord {
        const char* word;
        bool appends; // adds to the list instead of replacing it
        std::initializer_list<const char*> names;
    };

    const LayoutWord kLayoutWords[] {
        { "1 Channel,", true, { "Channel 1" } },
        { "Mono,", true, { "Front Center" } },
        { "2 Channels,", false, { "Channel 1", "Channel 2" } },
        { "Stereo,", false, { "Front Left", "Front Right" } },
        { "2.1,", false, { "Front Left", "Front Right", "Center Sub" } },
        { "3 Channels", false, { "Channel 1", "Channel 2", "Channel 3" } },
        { "3.0,", false, { "Front Left", "Front Right", "Front Center" } },
        { "3.0(back),", false, { "Front Left", "Front Right", "Back Center" } },
        { "4 Channels", false, { "Channel 1", "Channel 2", "Channel 3", "Channel 4" } },
        { "4.0,", false, { "Front Left", "Front Right", "Front Center", "Back Center" } },
        { "3.1,", false, { "Front Left", "Front Right", "Front Center", "Sub Center" } },
        { "quad,", false, { "Front Left", "Front Right", "Back Left", "Back Right" } },
        { "quad(side),", false, { "Front Left", "Front Right", "Side Left", "Side Right" } },
        { "5 Channels", false, { "Channel 1", "Channel 2", "Channel 3", "Channel 4", "Channel 5" } },
        { "5.0,", false, { "Front Left", "Front Right", "Front Center", "Back Left", "Back Right" } },
        { "5.0(side),", false, { "Front Left", "Front Right", "Front Center", "Side Left", "Side Right" } },
        { "4.1,", false, { "Front Left", "Front Right", "Front Center", "Center Sub", "Back Center" } },
        { "5.1,", false, { "Front Left", "Front Right", "Front Center", "Center Sub", "Back Left", "Back Right" } },
        { "5.1(side),", false,
            { "Front Left", "Front Right", "Front Center", "Center Sub", "Side Left", "Side Right" } },
        { "6 Channels", false, { "Channel 1", "Channel 2", "Channel 3", "Channel 4", "Channel 5", "Channel 6" } },
        { "6.0,", false, { "Front Left", "Front Right", "Front Center", "Back Center", "Side Left", "Side Right" } },
        { "6.0(front),", false,
            { "Front Left", "Front Right", "Front Left Center", "Front Right Center", "Side Left", "Side Right" } },
        { "6.1,", false,
            { "Front Left", "Front Right", "Front Center", "Center Sub", "Back Center", "Side Left", "Side Right" } },
        { "6.1(front),", false,
            { "Front Left", "Front Right", "Sub Center", "Front Center Left", "Front Center Right", "Side Left",
                "Side Right" } },
        { "7 Channels", false,
            { "Channel 1", "Channel 2", "Channel 3", "Channel 4", "Channel 5", "Channel 6", "Channel 7" } },
        { "7.0,", false,
            { "Front Left", "Front Right", "Front Center", "Back Left", "Back Right", "Side Left", "Side Right" } },
        { "7.0(front),", false,
            { "Front Left", "Front Right", "Front Center", "Front Center Left", "Front Center Right", "Side Left",
                "Side Right" } },
        { "7.1,", false,
            { "Front Left", "Front Right", "Front Center", "Sub Center", "Back Left", "Back Right", "Side Left",
                "Side Right" } },
        { "7.1(wide),", false,
            { "Front Left", "Front Right", "Front Center", "Sub Center", "Back Left", "Back Right", "Front Left Center",
                "Front Right Center" } },
        { "7.1(wide-side),", false,
            { "Front Left", "Front Right", "Front Center", "Sub Center", "Front Left Center", "Front Right Center",
                "Side Left", "Side Right" } },
        { "8 Channels", false,
            { "Channel 1", "Channel 2", "Channel 3", "Channel 4", "Channel 5", "Channel 6", "Channel 7",
                "Channel 8" } },
    };

} // namespace

QStringList channelNames(const QString& streamDescription)
{
    QStringList names;
    for (const LayoutWord& layout : kLayoutWords) {
        if (!streamDescription.contains(QLatin1String(layout.word), Qt::CaseInsensitive))
            continue;
        if (!layout.appends)
            names.clear();
        for (const char* name : layout.names)
            names << QLatin1String(name);
    }
    return names;
}

} // namespace ChannelMapRows
