#pragma once

// The DASH renditions of an item: one frame size and video bitrate each,
// kept in the item's advanced settings (EncodeOption_DashRenditions) as
// "1280x720@1500k;640x360@750k". A size is "WxH" with positive even
// numbers, a bitrate a whole number with an optional k or M.

#include <QList>
#include <QString>

namespace DashRenditions {

struct Rendition {
    QString size;
    QString bitrate;
    bool operator==(const Rendition&) const = default;
};

// The four renditions an item with DASH on and no list of its own gets.
QList<Rendition> defaults();
bool validSize(const QString& size);
bool validBitrate(const QString& bitrate);
// The stored text's renditions; a part that is not a valid rendition is
// left out.
QList<Rendition> parse(const QString& stored);
QString format(const QList<Rendition>& renditions);
// What an item's DASH run encodes: its stored renditions, or the defaults
// when it has none.
QList<Rendition> forRun(const QString& stored);

} // namespace DashRenditions
