#pragma once

// The text and number rules every part of the program follows:
// - texts are compared and searched without regard to letter case;
// - positions in a text count from 1, and 0 means "not found";
// - a replacement replaces the first occurrence only, unless replaceAll is used;
// - the number value of a text is the number written at its start, 0 when it
//   does not start with one; a double turned into an integer is cut toward zero;
// - numbers are written with "." as the decimal separator and no grouping,
//   whatever the user's locale.
// Paths in command lines are escaped and split by platform/ShellWords.h.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace TextRules {

// Equality ignoring letter case ("PassThru" equals "Passthru").
bool equals(QStringView a, QStringView b);

// 1-based position of the first occurrence of `find` in `text` at or after the
// 1-based position `start`, ignoring letter case; 0 when it does not occur.
// An empty `find` is never found.
int position(QStringView text, QStringView find, int start = 1);
bool contains(QStringView text, QStringView find);

// Replaces the first occurrence (or every occurrence, from left to right, never
// rescanning a replacement) of `find`, ignoring letter case. An empty `find`
// leaves the text as it is.
QString replaceFirst(QStringView text, QStringView find, QStringView with);
QString replaceAll(QStringView text, QStringView find, QStringView with);

// The number written at the start of a text, after any leading white space: an
// optional sign, digits, an optional point and decimals, an optional exponent
// ("25fps PAL" gives 25, "03.50" gives 3.5, "-.5x" gives -0.5). 0 when the text
// does not begin with a number. Numbers too large for a double give ±infinity.
double numberValue(QStringView text);

// A bitrate as the rows and fields write it: a number of kb/s, maybe with
// decimals and the unit "k", "kb/s", "kbit/s" or "kbps" behind it ("160",
// "92.16", "160kbit/s", "256 k"); letter case and blanks around it do not
// count. Nothing for any other text ("69abc", "fast", "1e3", "-5").
std::optional<double> bitrateKbps(QStringView text);

// The same number cut toward zero to an integer; a plain run of digits is read
// exactly, and values beyond the integer range stop at its ends.
qint64 integerValue(QStringView text);

// A double cut toward zero ("29.97" gives 29, -2.5 gives -2); NaN gives 0 and
// values beyond the range stop at its ends.
qint64 truncated(double value);

// General number form: plain decimal notation without exponent, grouping or
// trailing zeros, whole values without a point (128.0 gives "128", 12.5 gives
// "12.5", 0.5 gives "0.5"). At most 15 significant digits, so that sums like
// 0.1 + 0.2 read "0.3".
QString numberText(double value);

// Writes a number under a pattern of digit places: "0" is a digit that is
// always written, "#" one written only when needed; an optional "." separates
// the whole part from the decimals. "00" writes at least two digits ("05"),
// "#0.00" at least one whole digit and exactly two decimals, "0.##" at most two
// decimals, "####" the whole number with all its digits. At least one whole
// digit is always written. The value is rounded half away from zero on its
// shortest decimal form (1.005 under "0.00" gives "1.01"). Other characters in
// the pattern are ignored.
QString format(double value, QStringView pattern);
QString format(qint64 value, QStringView pattern);
inline QString format(int value, QStringView pattern) { return format(qint64(value), pattern); }

// Fields of a text split at a separator (matched ignoring letter case),
// counted from 1. nthField gives the empty text when there is no field n;
// countFields gives 0 for the empty text.
QString nthField(QStringView text, QStringView separator, int n);
int countFields(QStringView text, QStringView separator);

// Slices counted in characters: the first n, the last n, and `length`
// characters from the 1-based position `start` (the rest of the text when
// `length` is negative). Counts beyond the text are cut to it; a count below 1
// gives the empty text.
QString left(QStringView text, int n);
QString right(QStringView text, int n);
QString mid(QStringView text, int start, int length = -1);

} // namespace TextRules
