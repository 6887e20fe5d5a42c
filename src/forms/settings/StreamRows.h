#pragma once

// The rows of the source-stream popups of the video and audio settings
// windows, from the stream lists that the import stores (one description
// per line, each ended by a line end) and from ffmpeg's report on an
// external audio file.

#include <QString>
#include <QStringList>

namespace StreamRows {

// The descriptions of a stored stream list: one per line end, trimmed; an
// empty line gives an empty description and text after the last line end
// none.
QStringList descriptions(const QString& list);

// The audio stream descriptions of an ffmpeg report, in report order: the
// text from "Stream #" of each stream line whose kind is audio. Lines that
// are not stream lines (metadata that happens to hold "audio:") do not
// count.
QStringList audioStreamsOfReport(const QString& report);

// A description as a popup row shows it: whole while the preference
// PrefShowExtendendInfo is on, else in its short form.
QString shown(const QString& description);
QStringList shown(const QStringList& descriptions);

} // namespace StreamRows
