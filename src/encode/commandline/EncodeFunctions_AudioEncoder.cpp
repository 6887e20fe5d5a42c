// The encoder of an output audio stream and the codec option that names it.

#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions_AudioSteps.h"
#include "model/AdvancedTables.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

namespace EncodeFunctions {

namespace {

    // Codec keys with an encoder of their own, tested in this order.
    struct EncoderRow {
        const char16_t* key;
        const char16_t* encoder;
        bool strict; // the encoder is experimental in ffmpeg
    };
    constexpr EncoderRow kEncoderRows[] = {
        { u"mp3", u"libmp3lame", false },
        { u"DTS", u"dca", true },
        { u"SMPTE 302M", u"s302m", true },
        { u"WMA2", u"wmav2", false },
        { u"TRUEHD", u"TRUEHD -strict -2", true },
        { u"FLAC", u"FLAC", false },
    };

    QString aacEncoder(const batchObject& item, const AdvancedObject& advanced, const QString& codecKey, bool& strict)
    {
        const qint64 choice = advanced.EncodeOption_AudioAACEncoder;
        QString encoder = codecKey;
        if (choice == 0) {
            encoder = QStringLiteral("aac");
            if (audioToolboxCondition(advanced))
                encoder = QStringLiteral("aac_at");
            if (advanced.EncodeOption_AudioAACCutoff)
                encoder = QStringLiteral("aac -cutoff 15000");
        } else if (choice > 0 && choice < qint64(AdvancedTables::kAacEncoders.size())) {
            encoder = QLatin1String(AdvancedTables::kAacEncoders[size_t(choice)]);
        }
        if (advanced.EncodeOption_AudioAACEncoderMethod == 1)
            encoder += QStringLiteral(" -aac_coder anmr");
        else if (advanced.EncodeOption_AudioAACEncoderMethod == 2)
            encoder += QStringLiteral(" -aac_coder fast");
        // MP4 takes the encoder as it is; the other containers get " -strict -2".
        strict = !TextRules::contains(item.EncodeFileExtension, u".mp4");
        return encoder;
    }

    QString opusEncoder(const AdvancedObject& advanced, bool& strict)
    {
        if (advanced.EncodeOption_AudioOpusEncoder == qint64(AdvancedTables::OpusEncoder::LibOpus)
            && Properties::libopusAvailable)
            return QStringLiteral("libopus -strict -2");
        strict = true;
        return QStringLiteral("opus -strict -2");
    }

    QString vorbisEncoder(const AdvancedObject& advanced, bool& strict)
    {
        const qint64 choice = advanced.EncodeOption_AudioVorbisEncoder;
        QString encoder;
        if (choice == qint64(AdvancedTables::VorbisEncoder::LibVorbis) && Properties::LibVorbisAvailable) {
            encoder = QStringLiteral("libvorbis");
        } else {
            encoder = QStringLiteral("vorbis -strict -2");
            strict = true;
        }
        // The choice 2 of older settings asks for libvorbis whatever the program offers.
        if (choice == 2)
            encoder = QStringLiteral("libvorbis");
        return encoder;
    }

    bool isLittleEndianPcm(const QString& key)
    {
        return TextRules::equals(key, u"pcm_s16le") || TextRules::equals(key, u"pcm_s24le")
            || TextRules::equals(key, u"pcm_s32le") || TextRules::equals(key, u"pcm_s64le");
    }

} // namespace

bool audioToolboxCondition(const AdvancedObject& advanced)
{
    return Properties::hasAACAudioCoreSuppport && advanced.EncodeOption_HWCoreAudio;
}

QString selectAudioEncoder(
    const batchObject& item, const AdvancedObject& advanced, const QString& codecKey, bool& strict)
{
    if (TextRules::equals(codecKey, u"Passthru"))
        return QStringLiteral("copy");
    if (TextRules::equals(codecKey, u"aac"))
        return aacEncoder(item, advanced, codecKey, strict);
    for (const EncoderRow& row : kEncoderRows) {
        if (TextRules::equals(codecKey, row.key)) {
            if (row.strict)
                strict = true;
            return QString::fromUtf16(row.encoder);
        }
    }
    if (TextRules::equals(codecKey, u"OPUS"))
        return opusEncoder(advanced, strict);
    // Matroska's rows name Vorbis by itself.
    if (TextRules::equals(codecKey, u"OGG") || TextRules::equals(codecKey, u"VORBIS"))
        return vorbisEncoder(advanced, strict);
    if (TextRules::equals(codecKey, u"ALAC"))
        return audioToolboxCondition(advanced) ? QStringLiteral("alac_at") : QStringLiteral("alac");
    if (isLittleEndianPcm(codecKey) && TextRules::equals(item.EncodeContainer, u"AVCHD"))
        return QStringLiteral("pcm_bluray");
    // Any other key names ffmpeg's encoder itself: one word of the command
    // line, whatever the settings or a preset put in it.
    return codecKey.isEmpty() ? codecKey : ShellWords::escape(codecKey);
}

bool AudioStream::copied() const { return TextRules::equals(encoder, u"copy"); }

QString AudioStream::option(const char* plain) const
{
    const QString name = QString::fromLatin1(plain);
    if (!numbered())
        return u' ' + name + u' ';
    // "-c:a" names its stream type already; "-ar" gets it with the number.
    const QString numberedName = name.endsWith(QLatin1String(":a")) ? name + u':' : name + QStringLiteral(":a:");
    return u' ' + numberedName + QString::number(outputIndex) + u' ';
}

void writeAudioCodec(AudioStream& s)
{
    // No codec (none stored, or a preset's that was refused): ffmpeg keeps the
    // container's default encoder, rather than reading the next option as an
    // encoder name.
    if (s.encoder.isEmpty())
        return;
    s.options += s.option("-c:a") + s.encoder.toLower();
}

void writeAudioToolboxModes(AudioStream& s)
{
    if (!audioToolboxCondition(s.advanced))
        return;
    static const char* const kModes[] = { nullptr, "cbr", "abr", "cvbr", "vbr" };
    const qint64 mode = s.advanced.EncodeOption_HWAACMode;
    if (mode >= 1 && mode <= 4) {
        const QString name = s.form == AudioForm::OneStream ? QStringLiteral(" -aac_at_mode ")
                                                            : QStringLiteral(" -aac_at_mode:a:%1 ").arg(s.outputIndex);
        s.options += name + QLatin1String(kModes[mode]);
    }
    if (s.form == AudioForm::OneStream && s.advanced.EncodeOption_HWAACQuality != 0)
        s.options += QStringLiteral(" -aac_at_quality ") + QString::number(s.advanced.EncodeOption_HWAACQuality);
}

} // namespace EncodeFunctions
