#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"
#include "encode/commandline/EncodeFunctions_VideoSteps.h"

#include "core/TextRules.h"
#include "encode/commandline/FilterEscape.h"
#include "forms/kit/DialogService.h"
#include "platform/ShellWords.h"

#include <cmath>

// The frame of the advanced compiler: the early returns, the decoding frame
// rate, the families in their fixed order with the test that lets each one
// in, and the two places where a copied video stream drops what the encoder
// families wrote. The families themselves are in EncodeFunctions_Advanced*.cpp.

namespace EncodeFunctions {

namespace {

    // The test that decides whether a family is entered at all. A family may
    // test more inside; the table below names only the entry test.
    struct FamilyGate {
        enum class Codec { Any, Equals, Contains, NotEquals };
        enum class Hardware { Any, Off, On, VideoToolbox };
        Codec codec = Codec::Any;
        std::array<std::u16string_view, 5> keys {};
        Hardware hardware = Hardware::Any;
        bool container = false; // the keys test the container key, not the codec key
    };

    struct FamilyStep {
        void (*write)(AdvancedRun&);
        FamilyGate gate;
    };

    using Codec = FamilyGate::Codec;
    using Hardware = FamilyGate::Hardware;

    // A copied video stream keeps none of the encoder options built so far;
    // the decoder options before the input stay.
    void dropForCopiedVideo(AdvancedRun& run)
    {
        if (!isVideoPassthru)
            return;
        run.text.clear();
        gifPaletteGraph = false;
    }

    // After the colour options: a copied stream keeps them only when the
    // source is ProRes.
    void dropForCopiedVideoUnlessProres(AdvancedRun& run)
    {
        if (isVideoPassthru && !TextRules::contains(run.item.VideoDisplayInfo, u"ProRes"))
            run.text.clear();
    }

    // The families in the order they run.
    const FamilyStep kFamilies[] = {
        { writeDecoderOptions, {} },
        { writeBitstreamFilters, {} },
        { writeDemuxerFlags, {} },
        { writeProresOptions, {} },
        { writeDnxhrOptions, { Codec::Equals, { u"DNxHR" } } },
        { writeHapOptions, { Codec::Equals, { u"HAP" } } },
        { writeCineformOptions, { Codec::Equals, { u"CINEFORM HD" } } },
        { writeJpeg2000Options, { Codec::Equals, { u"JPEG2000" } } },
        { writeX264Options, { Codec::Equals, { u"H264" }, Hardware::Off } },
        { writeX265Options, { Codec::Equals, { u"H265" }, Hardware::Off } },
        { writeVvencOptions, { Codec::Equals, { u"H266" } } },
        { writeMotionOptions, {} },
        { writeGifOptions, { Codec::Equals, { u"GIF" } } },
        { writeApngOptions, { Codec::Equals, { u"APNG" } } },
        { writeVpxOptions, { Codec::Equals, { u"VP8", u"VP9" } } },
        { writeTuningOptions, {} },
        { writeCodecFlags, {} },
        { writeScalerOptions, {} },
        { writeGopOptions, { Codec::NotEquals, { u"DNxHR", u"DNxHD", u"H265", u"HAP", u"CINEFORM HD" } } },
        { writeQuantizerOptions, {} },
        { writeFfv1Options, { Codec::Contains, { u"FFV1" } } },
        { writeVideoToolboxOptions, { Codec::Any, {}, Hardware::VideoToolbox } },
        { writeAv1Options, { Codec::Contains, { u"AV1" } } },
        { writeWebpOptions, { Codec::Contains, { u"WEBP" } } },
        { dropForCopiedVideo, {} },
        { writeColourOptions, {} },
        { dropForCopiedVideoUnlessProres, {} },
        { writeTransportStreamOptions, { Codec::Contains, { u"AVCHD", u"MPEG TS" }, Hardware::Any, true } },
        { writeEncoderExtras, {} },
        { writeTimestampOptions, {} },
        { writeThreadOptions, {} },
    };

    // `key` is the codec key, or the container key for a container gate.
    bool keyMatches(const FamilyGate& gate, const QString& key)
    {
        for (const std::u16string_view wanted : gate.keys) {
            if (wanted.empty())
                continue;
            const QStringView k(wanted.data(), qsizetype(wanted.size()));
            if (gate.codec == Codec::Contains ? TextRules::contains(key, k) : TextRules::equals(key, k))
                return true;
        }
        return false;
    }

    bool enters(const FamilyGate& gate, const AdvancedRun& run)
    {
        const bool hardware = hardwareEncoding(run);
        if ((gate.hardware == Hardware::Off && hardware) || (gate.hardware == Hardware::On && !hardware))
            return false;
        if (gate.hardware == Hardware::VideoToolbox && !videoToolboxEncodingFor(run.advanced, run.codec))
            return false;
        switch (gate.codec) {
        case Codec::Any:
            return true;
        case Codec::Equals:
        case Codec::Contains:
            return keyMatches(gate, gate.container ? run.item.EncodeContainer : run.codec);
        case Codec::NotEquals:
            return !keyMatches(gate, gate.container ? run.item.EncodeContainer : run.codec);
        }
        return false;
    }

} // namespace

bool codecIs(const AdvancedRun& run, std::initializer_list<std::u16string_view> keys)
{
    for (const std::u16string_view key : keys) {
        if (TextRules::equals(run.codec, QStringView(key.data(), qsizetype(key.size()))))
            return true;
    }
    return false;
}

bool codecContains(const AdvancedRun& run, std::initializer_list<std::u16string_view> keys)
{
    for (const std::u16string_view key : keys) {
        if (TextRules::contains(run.codec, QStringView(key.data(), qsizetype(key.size()))))
            return true;
    }
    return false;
}

bool hardwareEncoding(const AdvancedRun& run) { return hardwareEncodingFor(run.advanced, run.codec); }

QString doubleText(double value) { return TextRules::numberText(value); }

QString typedWord(const QString& text) { return ShellWords::escape(text); }

bool beginsWithNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9' && std::isfinite(TextRules::numberValue(text));
}

QString typedNumber(const QString& text)
{
    if (!beginsWithNumber(text))
        return typedWord(text);
    return TextRules::numberText(TextRules::numberValue(text));
}

QString encoderParameterPath(const QString& path)
{
    QString forEncoder;
    forEncoder.reserve(path.size() + 8);
    for (const QChar c : path) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            forEncoder += QLatin1Char('\\');
        forEncoder += c;
    }
    return ShellWords::escape(forEncoder);
}

QString rowText(const AdvancedRun& run, const OptionRow& row)
{
    const AdvancedObject& a = run.advanced;
    switch (row.kind) {
    case OptionRow::Kind::WhenOn:
        return a.*row.flag ? QLatin1String(row.text) : QString();
    case OptionRow::Kind::WhenOff:
        return a.*row.flag ? QString() : QLatin1String(row.text);
    case OptionRow::Kind::Number: {
        const Integer value = a.*row.number;
        const bool outOfRange = row.skip == OptionRow::Skip::Equal ? value == row.limit
            : row.skip == OptionRow::Skip::Below                   ? value < row.limit
                                                                   : value > row.limit;
        const bool skipped = outOfRange || (row.zeroUnset && value == 0);
        if (skipped)
            return {};
        const Integer shifted = value + row.offset;
        return QLatin1String(row.text) + (row.hundredths ? doubleText(double(shifted) / 100.0) : integerText(shifted));
    }
    case OptionRow::Kind::Popup: {
        const Integer value = a.*row.number;
        if (value < 0 || value >= Integer(row.rowCount) || row.rows[value] == nullptr)
            return {};
        return QLatin1String(row.rows[value]);
    }
    case OptionRow::Kind::Special:
        return row.special(run);
    }
    return {};
}

QString advancedText(const batchObject& item, const AdvancedObject& advanced, QString& encoder)
{
    gifPaletteGraph = false;
    encoder.clear();
    if (item.EncodeVideoStreamsObjects.empty() || !item.EncodeVideoStreamsObjects.front())
        return {};
    const VideoObject& video = *item.EncodeVideoStreamsObjects.front();
    if (TextRules::equals(video.codec, u"rawvideo"))
        return {};

    const double outputRate = TextRules::numberValue(video.fps);
    const double rate = outputRate > 0 ? outputRate : TextRules::numberValue(item.VideoFPS);
    AdvancedRun run { item, video, advanced, video.codec, doubleText(rate), QString() };
    if (!isVideoPassthru && !TextRules::equals(video.codec, u"Passthru"))
        run.encoder = videoEncoderText(run.advanced, video.codec).section(QLatin1Char(' '), 0, 0);

    for (const FamilyStep& step : kFamilies) {
        if (enters(step.gate, run))
            step.write(run);
    }
    encoder = run.encoder;
    return run.text;
}

QString compileAdvancedOptions(qint64 itemIndex)
{
    gifPaletteGraph = false;
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return {};
    QString encoder;
    QString text = advancedText(*item, advancedSettings(*item), encoder);
    if (!text.isEmpty())
        keepOptionsTheEncoderTakes(text, encoder);
    return text;
}

ChainAddition addToVideoFilterChain(
    CommandLinePieces& pieces, const QString& addition, ChainWrite write, const QString& refusal)
{
    const ShellWords::SplitResult split = ShellWords::split(pieces.videoFilterPart);
    if (!split.ok())
        return ChainAddition::Unreadable;
    QStringList rest;
    QString chain;
    for (qsizetype i = 0; i < split.words.size(); ++i) {
        const QString& word = split.words.at(i);
        if ((word == u"-vf" || word == u"-filter_complex") && i + 1 < split.words.size()) {
            if (word == u"-filter_complex") {
                DialogService::message(refusal);
                return ChainAddition::Refused;
            }
            chain = split.words.at(++i);
            continue;
        }
        rest << word;
    }
    const QString joined = (chain.isEmpty() ? QString() : chain + QLatin1Char(',')) + addition;
    pieces.videoFilterPart = write == ChainWrite::Chain
        ? QStringLiteral(" -vf ") + FilterEscape::argument(joined)
        : QStringLiteral(" -filter_complex ") + FilterEscape::argument(QStringLiteral("[0:v] ") + joined);
    if (!rest.isEmpty())
        pieces.videoFilterPart += QLatin1Char(' ') + ShellWords::join(rest);
    return ChainAddition::Added;
}

} // namespace EncodeFunctions
