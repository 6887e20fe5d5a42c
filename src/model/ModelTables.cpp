#include "model/ModelTables.h"

#include <QStringList>

#include <algorithm>

namespace ModelTables {

namespace {

    struct KeyEncoder {
        const char* key;
        const char* encoder;
    };

    // Video codec keys whose encoder does not depend on the program or the
    // advanced settings, and is not simply the key in lower case.
    constexpr KeyEncoder kFixedVideoEncoders[] = {
        { "PassThru", "copy" },
        { "DX50", "mpeg4" },
        { "H264RGB", "libx264rgb" },
        { "H266", "libvvenc" },
        { "THEORA", "libtheora" },
        { "JPEG2000", "jpeg2000" },
        { "JPEG-LS", "jpegls" },
        { "QUICKTIME RLE", "qtrle" },
        { "VP8", "libvpx" },
        { "VP9", "libvpx-vp9" },
        { "WEBP", "libwebp" },
        { "AVS", "libxavs" },
        { "Sorenson", "flv" },
        { "Screen Video", "flashsv" },
        { "Screen Video 2", "flashsv2" },
        { "HAP", "hap" },
        { "AMV", "amv" },
        { "AVUI", "avui" },
        { "APNG", "apng -f apng" },
        { "DNxHR", "dnxhd" },
        { "CINEFORM HD", "cfhd" },
        { "DXV", "dxv" },
    };

    constexpr KeyEncoder kFixedAudioEncoders[] = {
        { "PassThru", "copy" },
        { "MP3", "libmp3lame" },
        { "DTS", "dca" },
        { "SMPTE 302M", "s302m" },
        { "RA_144", "real_144" },
        { "WMA2", "wmav2" },
        { "TRUEHD", "truehd -strict -2" },
    };

    template <size_t N> const char* lookUp(const KeyEncoder (&table)[N], const QString& key)
    {
        for (const KeyEncoder& row : table)
            if (sameKey(key, QLatin1String(row.key)))
                return row.encoder;
        return nullptr;
    }

    bool is(const QString& key, const char* name) { return sameKey(key, QLatin1String(name)); }

    // An encoder's name as ffmpeg lists them.
    bool isEncoderName(const QString& text)
    {
        if (text.isEmpty())
            return false;
        return std::all_of(text.begin(), text.end(), [](QChar c) {
            const char16_t u = c.unicode();
            return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
                || u == u'-' || u == u'.';
        });
    }

} // namespace

bool isVideoCodecKey(const QString& text) { return lookUp(kFixedVideoEncoders, text) || isEncoderName(text); }

bool isAudioCodecKey(const QString& text) { return lookUp(kFixedAudioEncoders, text) || isEncoderName(text); }

bool sameKey(QAnyStringView a, QAnyStringView b) { return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0; }

QString movFlagsValue(const GeneralObject& general)
{
    QStringList words;
    for (const MovFlag& flag : kMovFlags)
        if (general.*flag.field)
            words << QLatin1String(flag.word);
    return words.join(QLatin1Char('+'));
}

QString movGammaValue(Integer row)
{
    if (row < 1 || row >= Integer(std::size(kMovGammaRows)))
        return {};
    return QLatin1String(kMovGammaRows[row]);
}

QString targetTypeValue(const QString& targetType)
{
    return targetType.contains(QLatin1Char('-')) ? targetType.toLower() : QString();
}

QString frameRateValue(Double fps)
{
    if (fps > 23.95 && fps < 24)
        return QStringLiteral("24000/1001");
    if (fps > 29.95 && fps < 30)
        return QStringLiteral("30000/1001");
    if (fps > 24.98 && fps < 25)
        return QStringLiteral("25");
    if (fps > 59.9 && fps < 60)
        return QStringLiteral("60000/1001");
    return QString::number(fps, 'g', 10);
}

QString invertedRatio(const QString& ratio)
{
    const qsizetype colon = ratio.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return ratio;
    return ratio.mid(colon + 1) + QLatin1Char(':') + ratio.left(colon);
}

QString rotationValue(Integer row)
{
    if (row < 0 || row >= Integer(std::size(kRotationRows)))
        return {};
    return QString::fromUtf8(kRotationRows[row].value);
}

QString videoEncoder(const QString& codecKey, const VideoEncoderInputs& inputs)
{
    if (const char* fixed = lookUp(kFixedVideoEncoders, codecKey))
        return QLatin1String(fixed);
    if (is(codecKey, "XVID"))
        return inputs.libXvidAvailable ? QStringLiteral("libxvid") : QStringLiteral("mpeg4");
    if (is(codecKey, "H264"))
        return inputs.hardwareEncoding ? QStringLiteral("h264_videotoolbox") : QStringLiteral("libx264");
    if (is(codecKey, "H265"))
        return inputs.hardwareEncoding ? QStringLiteral("hevc_videotoolbox") : QStringLiteral("libx265");
    if (is(codecKey, "Prores"))
        return inputs.proresEncoder.isEmpty() ? QStringLiteral("prores") : inputs.proresEncoder;
    if (is(codecKey, "AV1")) {
        if (inputs.av1Encoder == 0 || (inputs.av1Encoder == 1 && !inputs.svtAv1Supported))
            return QStringLiteral("libaom-av1 -strict -2 -b:v 0");
        if (inputs.av1Encoder == 1)
            return QStringLiteral("libsvtav1");
    }
    return codecKey.toLower();
}

QString videoStrictOption(const QString& codecKey)
{
    if (is(codecKey, "AMV"))
        return QStringLiteral(" -strict -1");
    if (is(codecKey, "AVUI"))
        return QStringLiteral(" -strict -2");
    return {};
}

QString videoQualityOption(const QString& codecKey, Integer mode, bool hardwareEncoding)
{
    if (mode != 1 && mode != 2)
        return {};
    if (is(codecKey, "MPEG4") || is(codecKey, "MPEG2VIDEO"))
        return QStringLiteral("-q:v");
    if (is(codecKey, "H264") || is(codecKey, "H265")) {
        if (mode == 2)
            return QStringLiteral("-crf");
        return hardwareEncoding ? QStringLiteral("-q:v") : QStringLiteral("-qp");
    }
    if (is(codecKey, "H266"))
        return mode == 2 || !hardwareEncoding ? QStringLiteral("-qp") : QString();
    if (mode == 2 && (is(codecKey, "AV1") || is(codecKey, "VP8") || is(codecKey, "VP9")))
        return QStringLiteral("-crf");
    return {};
}

std::optional<QualityRange> videoQualityRange(const QString& codecKey, Integer mode, bool hardwareEncoding)
{
    if (hardwareEncoding)
        return std::nullopt;
    for (const QualityRangeRow& row : kVideoQualityRanges)
        if (row.mode == mode && is(codecKey, row.codecKey))
            return row.range;
    return std::nullopt;
}

bool audioTakesBitrate(const QString& codecKey)
{
    return !is(codecKey, "FLAC") && !is(codecKey, "ALAC")
        && !codecKey.contains(QLatin1String("PCM"), Qt::CaseInsensitive)
        && !codecKey.contains(QLatin1String("TRUEHD"), Qt::CaseInsensitive);
}

QString audioEncoder(const QString& codecKey, const AudioEncoderInputs& inputs)
{
    if (const char* fixed = lookUp(kFixedAudioEncoders, codecKey))
        return QLatin1String(fixed);
    if (is(codecKey, "OPUS"))
        return inputs.libopusChosen && inputs.libopusAvailable ? QStringLiteral("libopus -strict -2")
                                                               : QStringLiteral("opus -strict -2");
    if (is(codecKey, "OGG"))
        return inputs.libvorbisChosen && inputs.libvorbisAvailable ? QStringLiteral("libvorbis")
                                                                   : QStringLiteral("vorbis -strict -2");
    if (is(codecKey, "ALAC"))
        return inputs.hardwareEncoding ? QStringLiteral("alac_at") : QStringLiteral("alac");
    if (is(codecKey, "AAC")) {
        if (inputs.hardwareEncoding)
            return QStringLiteral("aac_at");
        return inputs.aacEncoder.isEmpty() ? QStringLiteral("aac") : inputs.aacEncoder;
    }
    if (codecKey.startsWith(QLatin1String("PCM_"), Qt::CaseInsensitive) && is(inputs.containerKey, "AVCHD"))
        return QStringLiteral("pcm_bluray");
    return codecKey.toLower();
}

QString audioChannelsValue(const QString& channels)
{
    for (const TextChoice& row : kAudioChannelRows)
        if (sameKey(channels, QLatin1String(row.text)))
            return QLatin1String(row.value);
    return {};
}

bool audioCopyFits(const QString& containerKey, const QString& sourceCodec)
{
    const QString codec = sourceCodec.trimmed().toLower();
    if (codec.isEmpty())
        return true;
    for (const TextChoice& row : kAudioCopyContainers)
        if (is(containerKey, row.text))
            return QString::fromLatin1(row.value).split(u' ').contains(codec);
    return true;
}

namespace {

    // The codec an audio codec key of the rows encodes, as ffmpeg names it.
    QString codecNameOfKey(const QString& codecKey)
    {
        static const TextChoice kNames[] = { { "OGG", "vorbis" }, { "SMPTE 302M", "s302m" }, { "RA_144", "real_144" },
            { "WMA2", "wmav2" }, { "MP3", "mp3" } };
        for (const TextChoice& row : kNames)
            if (is(codecKey, row.text))
                return QLatin1String(row.value);
        return codecKey.trimmed().toLower();
    }

} // namespace

bool audioCodecFits(const QString& containerKey, const QString& codecKey)
{
    if (is(codecKey, "PassThru") || codecKey.trimmed().isEmpty())
        return true;
    return audioCopyFits(containerKey, codecNameOfKey(codecKey));
}

QList<int> containerSampleRates(const QString& containerKey, const QString& codecKey)
{
    const QString codec = codecNameOfKey(codecKey);
    if (is(containerKey, "MXF"))
        return { 48000 };
    if (is(containerKey, "FLV") && codec.startsWith(QLatin1String("pcm_")))
        return { 44100, 22050, 11025 };
    return {};
}

QString currentPixelFormatRow(const QString& stored)
{
    for (const TextChoice& row : kRenamedPixelFormatRows)
        if (stored.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0)
            return QLatin1String(row.value);
    return stored;
}

int ssaAlignment(Integer row)
{
    if (row < 0 || row >= Integer(std::size(kSubtitleAlignmentRows)))
        return 0;
    return kSubtitleAlignmentRows[row].ssaAlignment;
}

QStringList subtitleFontSizeRows()
{
    QStringList rows;
    for (int size = 4; size <= 100; size += 2)
        rows << QString::number(size);
    return rows;
}

QString ssaBgr(const Colour& colour)
{
    const auto hex = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    return hex(colour.blue()) + hex(colour.green()) + hex(colour.red());
}

} // namespace ModelTables
