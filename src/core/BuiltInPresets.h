#pragma once

// The built-in presets by the names the container and preset menu shows them,
// with the container key each one selects: "MP4 Container [.mp4]" selects
// "MP4", "MOV Container [.mov]" selects "MOV", "FLAC [.flac]" selects "FLAC".
// Droplets, drop zones and watch folders name their preset this way.

#include <QString>
#include <QStringList>

namespace BuiltInPresets {

// The container key of a built-in preset name (letter case ignored); empty
// for any other name, such as a user preset's.
QString containerOf(const QString& presetName);

// Every built-in preset name, in menu order.
QStringList names();

} // namespace BuiltInPresets
