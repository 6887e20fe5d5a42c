#pragma once

// The families of compileAdvancedOptions, shared by its source files
// (EncodeFunctions_Advanced*.cpp). The frame (EncodeFunctions_Advanced.cpp)
// holds the order of the families and the test that lets each one in; each
// family lives in a file of its own, reads the item, its first output video
// stream and its advanced settings, and appends to the advanced text or to
// preOptionSection. A family never writes into the item.
//
// Writing conventions of every family:
// - a fragment is appended exactly as its table stores it, leading blanks
//   included;
// - integers are written in plain decimal, doubles in the short decimal form
//   of TextRules::numberText (0.5, 1, 12.5);
// - a popup value that no row of its table lists appends nothing;
// - a text the user typed never reaches the line as it stands: it is written
//   as the number it begins with, or escaped as one word (typedWord), so it
//   can neither add an option nor split into two words.

#include "model/batchObject.h"

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace EncodeFunctions {

// One run of the advanced compiler for one item.
struct AdvancedRun {
    const batchObject& item;
    const VideoObject& video; // element 0 of the output video streams
    const AdvancedObject& advanced;
    // The codec key of the first output video stream: every codec test of the
    // families reads this one key.
    const QString& codec;
    // The output frame rate, else the source's, as a number text ("25",
    // "29.97", "0" when neither holds a number).
    QString decodingFrameRate;
    // The advanced text: the result of the run.
    QString text;
};

// ---- Tests of the codec key (letter case ignored) ----
// The whole key equals one of `keys`.
bool codecIs(const AdvancedRun& run, std::initializer_list<std::u16string_view> keys);
// The key holds one of `keys` anywhere.
bool codecContains(const AdvancedRun& run, std::initializer_list<std::u16string_view> keys);

// ---- Tables ----
// A popup table: the fragment of each row, by row number; an empty entry is
// a row that writes nothing.
template <std::size_t N> using RowFragments = std::array<const char*, N>;

// The fragment of `row`; empty when the row lies outside the table.
template <std::size_t N> QString rowFragment(const RowFragments<N>& rows, Integer row)
{
    if (row < 0 || row >= Integer(N) || rows[std::size_t(row)] == nullptr)
        return {};
    return QLatin1String(rows[std::size_t(row)]);
}

// An encoder parameter list (x264, x265, VVenC): name=value items joined by
// single colons. No item is ever empty, so the list never holds a stray
// colon.
class ParameterList {
public:
    void add(const QString& item)
    {
        if (item.isEmpty())
            return;
        if (!m_text.isEmpty())
            m_text += QLatin1Char(':');
        m_text += item;
    }
    bool isEmpty() const { return m_text.isEmpty(); }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// ---- Numbers and typed texts ----
inline QString integerText(Integer value) { return QString::number(value); }
QString doubleText(double value);
// A text the user typed, as one word of the command line.
QString typedWord(const QString& text);
// Whether a typed text begins with a (finite) number.
bool beginsWithNumber(QStringView text);
// A typed value that should be a number: the number it begins with, as a
// number text; a text that begins with none goes as one word, so ffmpeg names
// the bad value.
QString typedNumber(const QString& text);

// A path as the value of an item of an encoder parameter list (-x265-params):
// a backslash before every backslash and single quote, the quoting of
// ffmpeg's list reader, then escaped as one word of the command line. A ':'
// would end the value early; callers refuse such paths.
QString encoderParameterPath(const QString& path);

// Whether the hardware encoder encodes the item: chosen in the advanced
// settings and offered by the platform, as the video options decide.
bool hardwareEncoding(const AdvancedRun& run);

// ---- Automatic GOP length (x265 list and the generic GOP options) ----
struct AutoGop {
    double baseRate = 0; // the frame rate rounded to a whole number
    Integer length = 0; // the base rate times the multiplier, cut toward zero
};
AutoGop autoGop(const AdvancedRun& run);

// ---- The families, in the order the frame runs them ----
// Decoder and input options, into preOptionSection.
void writeDecoderOptions(AdvancedRun& run);
// " -bsf:a " and " -bsf:v " lists.
void writeBitstreamFilters(AdvancedRun& run);
// " -fflags ", into preOptionSection.
void writeDemuxerFlags(AdvancedRun& run);
// ProRes profile (ProRes items only) and the ProRes encoder options.
void writeProresOptions(AdvancedRun& run);
void writeDnxhrOptions(AdvancedRun& run);
void writeHapOptions(AdvancedRun& run);
void writeCineformOptions(AdvancedRun& run);
void writeJpeg2000Options(AdvancedRun& run);
// libx264 options and the -x264-params list.
void writeX264Options(AdvancedRun& run);
// libx265 options and the one -x265-params list.
void writeX265Options(AdvancedRun& run);

} // namespace EncodeFunctions
