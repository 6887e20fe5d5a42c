#pragma once

// The rows of the rate, channel and pixel-format menus that the chosen
// encoder takes. Rows the encoder does not take are hidden, not removed, so
// the set-ups that pick rows by their place keep working; a selected row
// that becomes hidden gives way to the nearest row still shown, unless
// `Properties::dontChange` is set: a loader shows the stored choice as it is
// (the compiler brings it to what the encoder takes, with a log line), so
// the window never shows what the item does not hold.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class PopupMenu;

namespace EncoderRows {

// The selection moved from one row text to another.
struct Moved {
    QString from;
    QString to;
};

// Rate rows are read as "44100Hz"; "Original" and rows without a number
// stay. Empty `rates`: every row is shown.
std::optional<Moved> offerRates(PopupMenu& menu, const QList<int>& rates);
// Channel rows by the channels they write ("5.1": 6, "Dolby Surround": 2);
// "Original" stays. A hidden selection takes the shown row with the most
// channels. `mostChannels` 0: every row is shown.
std::optional<Moved> offerChannels(PopupMenu& menu, int mostChannels);
// Pixel-format rows by their ffmpeg names ("YUV420p": yuv420p); "Default"
// stays and is what a hidden selection takes. Empty `formats`: every row is
// shown.
std::optional<Moved> offerPixelFormats(PopupMenu& menu, const QStringList& formats);

} // namespace EncoderRows
