#pragma once

// The channel layouts that ffmpeg names in its audio stream lines
// ("48000 Hz, 5.1(side), fltp"), and the channels of each in the order the
// stream carries them. A layout stands in a description as its name
// followed by a comma; a stream without a named layout says how many
// channels it has ("12 channels,").
//
// The audio settings window's channel specifier offers them ("Default (...)"
// and one row per channel); the channel-mapping filter page keeps its own
// table of layout words (ChannelMapRows).

#include <QString>
#include <QStringList>

namespace ChannelLayouts {

struct Reading {
    // The layout's name as the item records it ("Stereo", "Quad",
    // "hexagonal"); empty when the description names no known layout.
    QString layoutName;
    // The abbreviations joined by "+" ("FL+FR+FC+LFE+BL+BR"); empty
    // without a named layout.
    QString abbreviations;
    // One name per channel, in stream order ("Front Left" ...; "Channel 1"
    // ... for a stream that only gives its count). Empty when the
    // description gives neither.
    QStringList channels;
    // Whether a layout or a channel count was found.
    bool found() const { return !layoutName.isEmpty() || !channels.isEmpty(); }
};

// Reads the layout of a stream description, letters compared without
// regard to case. A named layout wins over a count; the most specific
// name wins ("5.1(side)," is not "5.1,").
Reading read(const QString& description);

// The channel count of "N channels," in a description, any number of
// digits; 0 when there is none.
int channelCount(const QString& description);

// The rows of the channel specifier: "Default (Mono)", "Default (Stereo)" or
// "Default (FL+FR+...)" and one row per channel for a named layout;
// "Default" and "Channel 1" ... for a count; "Default" alone otherwise.
QStringList specifierRows(const Reading& reading);

} // namespace ChannelLayouts
