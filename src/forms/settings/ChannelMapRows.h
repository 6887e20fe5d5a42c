#pragma once

// The source channels that the channel-mapping page offers: read from the
// description of a source audio stream (a stream line of ffmpeg's report),
// whose channel layout stands after the sample rate and before a comma.
// Row n of the list stands for channel n of that stream.

#include <QString>
#include <QStringList>

namespace ChannelMapRows {

// The channel names of the layout the description names, in the order the
// stream carries them; empty when it names none. The layout words are tested
// in a fixed order, letter case ignored: "1 Channel," and "Mono," add their
// names, every later word found replaces the list, so the last of them
// decides.
QStringList channelNames(const QString& streamDescription);

} // namespace ChannelMapRows
