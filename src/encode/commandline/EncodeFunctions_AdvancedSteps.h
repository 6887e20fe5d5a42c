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

#include "encode/commandline/EncodeFunctions.h"
#include "model/batchObject.h"

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace EncodeFunctions {

struct CommandLinePieces;

// What became of an addition to the item's video filter chain.
enum class ChainAddition {
    Added,
    Unreadable, // the video filter words do not split: the part is left as it was
    Refused, // the item's filters need a graph of their own: the part is left as it was
};
// How the chain goes back into the video filter part: as the " -vf" chain,
// or as a " -filter_complex" graph that reads the first video input.
enum class ChainWrite { Chain, GraphOfFirstVideo };
// Adds `addition` at the end of the item's " -vf" chain in the video filter
// part and writes the chain back as `write` asks; the item's other words
// stay behind it. An item whose filters hold a " -filter_complex" cannot
// take the addition: the user is shown `refusal`.
ChainAddition addToVideoFilterChain(
    CommandLinePieces& pieces, const QString& addition, ChainWrite write, const QString& refusal);

// gifPaletteGraph: see the build variables of EncodeFunctions.h.
// The palette graph of an animated GIF, when the advanced options asked for
// it: one " -filter_complex" that takes in the item's video filter chain and
// replaces its " -vf". An item whose filters need a graph of their own keeps
// it, and the user is told that the GIF gets no palette of its own.
void applyGifPalette(CommandLinePieces& pieces);
// A VAAPI encoder takes its frames on the GPU: the device before the input
// and, at the end of the video filters, the frame size, the surface format
// and the upload. A filter graph of its own (several inputs, burnt-in
// image subtitles) cannot take them: the build is refused with a message.
void applyHardwareUpload(const batchObject& item, CommandLinePieces& pieces);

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
    // The name of the video encoder (libx264, mpeg4, prores_ks, ...); empty
    // for a copied stream.
    QString encoder = {};
};

// The advanced text of `item` with `advanced` in place of its own settings,
// as the families write it before the last check (keepOptionsTheEncoderTakes);
// `encoder` receives the name of the video encoder (empty for a copied
// stream).
QString advancedText(const batchObject& item, const AdvancedObject& advanced, QString& encoder);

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

// ---- Option tables ----
// One row of a family's table of options: a switch, a number or a popup that
// writes one fragment (or adds one list item), or a step of its own where
// none of these can say it. Rows are tested one by one, in table order.
struct OptionRow {
    enum class Kind { WhenOn, WhenOff, Number, Popup, Special };
    // Which number writes nothing: the one equal to `limit`, those below it,
    // or those above it.
    enum class Skip { Equal, Below, Above };
    Kind kind = Kind::Special;
    Boolean AdvancedObject::*flag = nullptr;
    Integer AdvancedObject::*number = nullptr;
    Skip skip = Skip::Equal;
    Integer limit = 0;
    Integer offset = 0; // added to the number before it is written
    bool hundredths = false; // the number is written divided by 100
    bool zeroUnset = false; // 0 writes nothing either
    // WhenOn, WhenOff: the fragment; Number: what stands before the number.
    const char* text = nullptr;
    const char* const* rows = nullptr; // Popup: the fragment of each row
    std::size_t rowCount = 0;
    QString (*special)(const AdvancedRun&) = nullptr;
};

constexpr OptionRow whenOn(Boolean AdvancedObject::*flag, const char* text)
{
    OptionRow r;
    r.kind = OptionRow::Kind::WhenOn;
    r.flag = flag;
    r.text = text;
    return r;
}
constexpr OptionRow whenOff(Boolean AdvancedObject::*flag, const char* text)
{
    OptionRow r = whenOn(flag, text);
    r.kind = OptionRow::Kind::WhenOff;
    return r;
}
// `name` and the number, unless the number is `skipped`.
constexpr OptionRow numberUnless(
    Integer AdvancedObject::*number, Integer skipped, const char* name, Integer offset = 0, bool hundredths = false)
{
    OptionRow r;
    r.kind = OptionRow::Kind::Number;
    r.number = number;
    r.skip = OptionRow::Skip::Equal;
    r.limit = skipped;
    r.text = name;
    r.offset = offset;
    r.hundredths = hundredths;
    return r;
}
// `name` and the number, unless the number is `skipped` or 0, the value of a
// settings object nobody set.
constexpr OptionRow numberWhenSet(Integer AdvancedObject::*number, Integer skipped, const char* name)
{
    OptionRow r = numberUnless(number, skipped, name);
    r.zeroUnset = true;
    return r;
}
// `name` and the number, from `lowest` up.
constexpr OptionRow numberFrom(Integer AdvancedObject::*number, Integer lowest, const char* name, Integer offset = 0)
{
    OptionRow r = numberUnless(number, lowest, name, offset);
    r.skip = OptionRow::Skip::Below;
    return r;
}
// `name` and the number, up to `highest`.
constexpr OptionRow numberUpTo(
    Integer AdvancedObject::*number, Integer highest, const char* name, bool hundredths = false)
{
    OptionRow r = numberUnless(number, highest, name, 0, hundredths);
    r.skip = OptionRow::Skip::Above;
    return r;
}
template <std::size_t N> constexpr OptionRow popup(Integer AdvancedObject::*number, const RowFragments<N>& rows)
{
    OptionRow r;
    r.kind = OptionRow::Kind::Popup;
    r.number = number;
    r.rows = rows.data();
    r.rowCount = N;
    return r;
}
constexpr OptionRow special(QString (*step)(const AdvancedRun&))
{
    OptionRow r;
    r.kind = OptionRow::Kind::Special;
    r.special = step;
    return r;
}

// The text of one row for the run; empty when the row writes nothing.
QString rowText(const AdvancedRun& run, const OptionRow& row);
// The texts of the rows, appended to the advanced text in table order.
template <std::size_t N> void appendRows(AdvancedRun& run, const OptionRow (&rows)[N])
{
    for (const OptionRow& row : rows)
        run.text += rowText(run, row);
}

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
// libvvenc options and its -vvenc-params list.
void writeVvencOptions(AdvancedRun& run);
// Field order, DCT, coder, trellis, motion search, comparison functions.
void writeMotionOptions(AdvancedRun& run);
// GIF flags, palette, loops and delay; APNG plays.
void writeGifOptions(AdvancedRun& run);
void writeApngOptions(AdvancedRun& run);
// libvpx options (VP8 and VP9 alike).
void writeVpxOptions(AdvancedRun& run);
// Generic tuning, codec flags, scaler and prediction.
void writeTuningOptions(AdvancedRun& run);
void writeCodecFlags(AdvancedRun& run);
// A closed GOP of one of ffmpeg's MPEG encoders, which takes no scene-change
// threshold beside it.
bool closedMpegGop(const AdvancedRun& run);
void writeScalerOptions(AdvancedRun& run);
// Scene-change threshold and key-frame intervals.
void writeGopOptions(AdvancedRun& run);
// Quantizer options, FFV1 options, the hardware encoder's options.
void writeQuantizerOptions(AdvancedRun& run);
void writeFfv1Options(AdvancedRun& run);
void writeVideoToolboxOptions(AdvancedRun& run);
// libaom options or the SVT-AV1 parameter list.
void writeAv1Options(AdvancedRun& run);
void writeWebpOptions(AdvancedRun& run);
// Colour description.
void writeColourOptions(AdvancedRun& run);
// Transport-stream muxer options; the MPEG-2 and DNxHD extras.
void writeTransportStreamOptions(AdvancedRun& run);
void writeEncoderExtras(AdvancedRun& run);
// Timestamps, the source's timecode, a new timecode, the video time scale.
void writeTimestampOptions(AdvancedRun& run);
// Thread type, slices and the thread count of the core preference.
void writeThreadOptions(AdvancedRun& run);

} // namespace EncodeFunctions
