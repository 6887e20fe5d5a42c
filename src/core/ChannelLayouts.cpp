#include "core/ChannelLayouts.h"

#include "core/TextRules.h"

#include <QRegularExpression>

#include <array>
#include <initializer_list>

namespace ChannelLayouts {

namespace {

    struct Layout {
        const char16_t* word; // as ffmpeg writes it, before the comma
        const char16_t* name; // as the item records it
        const char16_t* abbreviations;
        std::initializer_list<const char16_t*> channels;
    };

    // The layouts in the order they are tried; a word contained in a later
    // one ("5.1" in "5.1(side)") is only found with its comma, so the order
    // decides nothing for ffmpeg's own lines.
    const std::array<Layout, 25>& layouts()
    {
        static const std::array<Layout, 25> table { {
            { u"Mono", u"Mono", u"FC", { u"Front Center" } },
            { u"Stereo", u"Stereo", u"FL+FR", { u"Front Left", u"Front Right" } },
            { u"2.1", u"2.1", u"FL+FR+LFE", { u"Front Left", u"Front Right", u"Center Sub" } },
            { u"3.0", u"3.0", u"FL+FR+FC", { u"Front Left", u"Front Right", u"Front Center" } },
            { u"3.0(back)", u"3.0(back)", u"FL+FR+BC", { u"Front Left", u"Front Right", u"Back Center" } },
            { u"4.0", u"4.0", u"FL+FR+FC+BC", { u"Front Left", u"Front Right", u"Front Center", u"Back Center" } },
            { u"3.1", u"3.1", u"FL+FR+FC+LFE", { u"Front Left", u"Front Right", u"Front Center", u"Sub Center" } },
            { u"quad", u"Quad", u"FL+FR+BL+BR", { u"Front Left", u"Front Right", u"Back Left", u"Back Right" } },
            { u"quad(side)", u"quad(side)", u"FL+FR+SL+SR",
                { u"Front Left", u"Front Right", u"Side Left", u"Side Right" } },
            { u"5.0", u"5.0", u"FL+FR+FC+BL+BR",
                { u"Front Left", u"Front Right", u"Front Center", u"Back Left", u"Back Right" } },
            { u"5.0(side)", u"5.0(side)", u"FL+FR+FC+SL+SR",
                { u"Front Left", u"Front Right", u"Front Center", u"Side Left", u"Side Right" } },
            { u"4.1", u"4.1", u"FL+FR+FC+LFE+BC",
                { u"Front Left", u"Front Right", u"Front Center", u"Center Sub", u"Back Center" } },
            { u"5.1", u"5.1", u"FL+FR+FC+LFE+BL+BR",
                { u"Front Left", u"Front Right", u"Front Center", u"Center Sub", u"Back Left", u"Back Right" } },
            { u"5.1(side)", u"5.1(side)", u"FL+FR+FC+LFE+SL+SR",
                { u"Front Left", u"Front Right", u"Front Center", u"Center Sub", u"Side Left", u"Side Right" } },
            { u"6.0", u"6.0", u"FL+FR+FC+BC+SL+SR",
                { u"Front Left", u"Front Right", u"Front Center", u"Back Center", u"Side Left", u"Side Right" } },
            { u"hexadecagonal", u"hexadecagonal", u"FL+FR+FC+BL+BR+BC+SL+SR+TFL+TFC+TFR+TBL+TBC+TBR+WL+WR",
                { u"Front Left", u"Front Right", u"Front Center", u"Back Left", u"Back Right", u"Back Center",
                    u"Side Left", u"Side Right", u"Top Front Left", u"Top Front Center", u"Top Front Right",
                    u"Top Back Left", u"Top Back Center", u"Top Back Right", u"Wide Left", u"Wide Right" } },
            { u"hexagonal", u"hexagonal", u"FL+FR+FC+BL+BR+BC",
                { u"Front Left", u"Front Right", u"Front Center", u"Back Left", u"Back Right", u"Back Center" } },
            { u"6.0(front)", u"6.0(front)", u"FL+FR+FLC+FRC+SL+SR",
                { u"Front Left", u"Front Right", u"Front Left Center", u"Front Right Center", u"Side Left",
                    u"Side Right" } },
            { u"6.1", u"6.1", u"FL+FR+FC+LFE+BC+SL+SR",
                { u"Front Left", u"Front Right", u"Front Center", u"Center Sub", u"Back Center", u"Side Left",
                    u"Side Right" } },
            { u"6.1(front)", u"6.1(front)", u"FL+FR+LFE+FLC+FRC+SL+SR",
                { u"Front Left", u"Front Right", u"Sub Center", u"Front Center Left", u"Front Center Right",
                    u"Side Left", u"Side Right" } },
            { u"7.0", u"7.0", u"FL+FR+FC+BL+BR+SL+SR",
                { u"Front Left", u"Front Right", u"Front Center", u"Back Left", u"Back Right", u"Side Left",
                    u"Side Right" } },
            { u"7.0(front)", u"7.0(front)", u"FL+FR+FC+FLC+FRC+SL+SR",
                { u"Front Left", u"Front Right", u"Front Center", u"Front Center Left", u"Front Center Right",
                    u"Side Left", u"Side Right" } },
            { u"7.1", u"7.1", u"FL+FR+FC+LFE+BL+BR+SL+SR",
                { u"Front Left", u"Front Right", u"Front Center", u"Sub Center", u"Back Left", u"Back Right",
                    u"Side Left", u"Side Right" } },
            { u"7.1(wide)", u"7.1(wide)", u"FL+FR+FC+LFE+BL+BR+FLC+FRC",
                { u"Front Left", u"Front Right", u"Front Center", u"Sub Center", u"Back Left", u"Back Right",
                    u"Front Left Center", u"Front Right Center" } },
            { u"7.1(wide-side)", u"7.1(wide-side)", u"FL+FR+FC+LFE+FLC+FRC+SL+SR",
                { u"Front Left", u"Front Right", u"Front Center", u"Sub Center", u"Front Left Center",
                    u"Front Right Center", u"Side Left", u"Side Right" } },
        } };
        return table;
    }

} // namespace

int channelCount(const QString& description)
{
    static const QRegularExpression count(
        QStringLiteral("(?:^|[\\s,])(\\d+)\\s+channels,"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = count.match(description);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

Reading read(const QString& description)
{
    Reading reading;
    for (const Layout& layout : layouts()) {
        if (!TextRules::contains(description, QString::fromUtf16(layout.word) + QLatin1Char(',')))
            continue;
        reading.layoutName = QString::fromUtf16(layout.name);
        reading.abbreviations = QString::fromUtf16(layout.abbreviations);
        for (const char16_t* channel : layout.channels)
            reading.channels << QString::fromUtf16(channel);
        return reading;
    }
    const int count = channelCount(description);
    for (int i = 1; i <= count; ++i)
        reading.channels << QStringLiteral("Channel %1").arg(i);
    return reading;
}

QStringList specifierRows(const Reading& reading)
{
    QStringList rows;
    if (reading.layoutName.isEmpty()) {
        rows << QStringLiteral("Default");
    } else if (reading.channels.size() == 1 || reading.channels.size() == 2) {
        // Mono and stereo are named rather than spelled out.
        rows << QStringLiteral("Default (%1)").arg(reading.layoutName);
    } else {
        rows << QStringLiteral("Default (%1)").arg(reading.abbreviations);
    }
    return rows + reading.channels;
}

} // namespace ChannelLayouts
