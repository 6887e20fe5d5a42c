#pragma once

// The channel popups of the channel-mapping filter: each offers the
// channels of the source audio stream that the audio settings window's
// stream popup shows, one row per channel in the order the stream carries
// them, so a popup's row n stands for source channel n.

#include <QString>
#include <QStringList>

#include <initializer_list>

class PopupMenu;

namespace ChannelMapPopups {

// The channel names of a stream description: the channels of its named
// layout, or "Channel 1" ... for a stream that gives only its count; none
// when it gives neither.
QStringList channelNames(const QString& description);

// The description of the source stream: the selected row of the audio
// settings window's stream popup, empty when none is selected.
QString sourceDescription();

// Gives every popup the channel names of the source stream, row 0 selected
// (no rows and no selection when there are none). Always true.
bool fill(std::initializer_list<PopupMenu*> popups);

} // namespace ChannelMapPopups
