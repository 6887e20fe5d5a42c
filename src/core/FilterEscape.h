#pragma once

#include <QString>

// Escaping for ffmpeg's filter syntax, used by every filter, subtitle and
// graph that the compilers write. A typed text or a path passes through two
// levels before it stands in a command line:
//
//   1. optionValue: inside one filter's option list, where ':' separates
//      options and '\' and '\'' escape (ffmpeg's first level).
//   2. graphText:   the filter description inside a filtergraph, where
//      '[', ']', ',', ';' also have meaning (ffmpeg's second level).
//
// filterValue() does both and is what a builder writes after "option=".
// argument() finally writes a whole -vf / -af / -filter_complex text as one
// word of the stored command line, so the POSIX splitter hands ffmpeg exactly
// that text as one argument and no character of it reaches a shell.
//
// Example: the file  Joe's clip: part 1, [final].srt  becomes the value
//   Joe\\\'s clip\\: part 1\, \[final\].srt
// and " -vf " + argument("subtitles=filename=" + that) keeps it one argument.
namespace FilterEscape {

// First level: '\', '\'' and ':' get a backslash.
QString optionValue(const QString& text);

// Second level: '\', '\'', '[', ']', ',' and ';' get a backslash.
QString graphText(const QString& filterDescription);

// Both levels: a text or path as an option value inside a filtergraph.
QString filterValue(const QString& text);

// A path as an option value inside a filtergraph (same as filterValue; named
// for the readers of the builders).
inline QString filePath(const QString& path) { return filterValue(path); }

// The whole filter or graph text as one word of a command line: in single
// quotes, a single quote written as '\''.
QString argument(const QString& graph);

} // namespace FilterEscape
