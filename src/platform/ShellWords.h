#pragma once

#include <QString>
#include <QStringList>

// Command lines are kept as text, the way a user sees and edits them in a
// terminal, but they never go through a shell. This module writes paths into
// such a text and splits the text back into the program's arguments by the
// quoting rules of the POSIX shell, so that every line means to Kivoset
// exactly what it would mean to bash, or is refused.
namespace ShellWords {

// The path (or any argument) in the form stored in command lines: unquoted,
// with a backslash before every character the shell treats specially. Control
// characters (line feed, tab, ...) are put in single quotes, since a
// backslash before a line feed would join two lines. Characters outside ASCII
// are kept as they are. An empty text becomes '' so it stays one argument.
QString escape(const QString& path);

// The arguments, each escaped, joined by single blanks.
QString join(const QStringList& arguments);

// A text as one double-quoted word: a backslash goes before every double
// quote, backslash, dollar sign and backquote.
QString doubleQuoted(const QString& text);

struct SplitResult {
    QStringList words;
    // Empty when the line is fine; otherwise a message for the user that says
    // why the line is not run.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Splits a command line into words: blanks (space, tab, line feed) separate
// words; outside quotes a backslash keeps the next character (a backslash
// before a line feed joins the lines); single quotes keep everything up to
// the next single quote; inside double quotes a backslash keeps only $, `,
// ", \ and a line feed, and stays as it is before any other character.
// Nothing is expanded: no variables, no globbing, no tilde, no braces.
//
// A line is refused, with a message, when a shell would read it as more than
// one plain command or would replace part of it: unquoted ; | & < > ( ), a
// line break followed by more text, backquotes, $( ... ), ${ ... } and $name
// (also inside double quotes), and unterminated quotes.
SplitResult split(const QString& line);

} // namespace ShellWords
