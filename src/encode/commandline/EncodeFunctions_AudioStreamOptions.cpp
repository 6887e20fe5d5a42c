// Language, title, disposition, ADTS conversion and the encoders' private
// options of an output audio stream.

#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AudioSteps.h"

namespace EncodeFunctions {

namespace {

    using TextRules::contains;
    using TextRules::equals;

    // " -metadata:s:a:<n> " with the stream's number in its output.
    QString metadataOption(const AudioStream& s)
    {
        return QStringLiteral(" -metadata:s:a:") + QString::number(s.outputIndex) + u' ';
    }

    bool isLettersAndDigits(const QString& text)
    {
        for (const QChar c : text) {
            if (!c.isLetterOrNumber())
                return false;
        }
        return true;
    }

    // Table B: the advanced settings of the audio page for an encoded stream.
    QString encodedStreamOptions(const AudioStream& s)
    {
        const AdvancedObject& a = s.advanced;
        static const char* const kAacProfiles[]
            = { nullptr, "aac_main", "aac_low", "aac_ssr", "aac_ltp", "aac_he", "aac_he_v2", "aac_ld", "aac_eld" };
        static const char* const kDtsProfiles[] = { nullptr, "dts_es", "dts_96_24", "dts_hd_hra", "dts_hd_ma" };
        QString o;
        if (a.EncodeOption_AudioAACProfile >= 1 && a.EncodeOption_AudioAACProfile <= 8) {
            o += QStringLiteral(" -profile:a ") + QLatin1String(kAacProfiles[a.EncodeOption_AudioAACProfile]);
            if (a.EncodeOption_AudioAACProfile == 5 && a.EncodeOption_AudioAACImprovedEH)
                o += QStringLiteral(" -afterburner 1");
        }
        if (a.EncodeOption_AudioDTSProfile >= 1 && a.EncodeOption_AudioDTSProfile <= 4)
            o += QStringLiteral(" -profile:a ") + QLatin1String(kDtsProfiles[a.EncodeOption_AudioDTSProfile]);
        if (a.EncodeOption_AudioWAVWriteBEXTChunk)
            o += QStringLiteral(" -write_bext 1");
        if (equals(s.item.EncodeContainer, u"wav"))
            o += QStringLiteral(" -rf64 auto");
        // The switches of ffmpeg's own AAC encoder, only when it runs without options of its own.
        if (a.EncodeOption_AudioAACEncoder == 0 && equals(s.encoder, u"aac")) {
            if (a.EncodeOption_AudioAACForceMS)
                o += QStringLiteral(" -aac_ms 1");
            if (!a.EncodeOption_AudioAACIntensityStereo)
                o += QStringLiteral(" -aac_is 0");
            if (!a.EncodeOption_AudioAACPerceptualNoise)
                o += QStringLiteral(" -aac_pns 0");
            if (!a.EncodeOption_AudioAACTemporalNoise)
                o += QStringLiteral(" -aac_tns 0");
            if (a.EncodeOption_AudioAACMainPrediction)
                o += QStringLiteral(" -aac_pred 1");
        }
        if (!a.EncodeOption_AudioAC3ChannelCoupling)
            o += QStringLiteral(" -channel_coupling 0");
        if (a.EncodeOption_AudioAC3cplStartBand >= 1)
            o += QStringLiteral(" -cpl_start_band ") + QString::number(a.EncodeOption_AudioAC3cplStartBand);
        // The FLAC level: other encoders read -compression_level as a level
        // of their own (Opus, MP3), which the FLAC setting must not change.
        if (a.EncodeOption_AudioFLACCompLvl != 0 && equals(s.encoder.section(u' ', 0, 0), u"flac"))
            o += QStringLiteral(" -compression_level ") + QString::number(a.EncodeOption_AudioFLACCompLvl);
        if (a.EncodeOption_AudioFLACBits == 1) {
            // FLAC keeps 24 bits only of samples held in 32: a 16-bit source
            // would stay 16 bits.
            if (equals(s.encoder.section(u' ', 0, 0), u"flac"))
                o += QStringLiteral(" -sample_fmt s32");
            o += QStringLiteral(" -bits_per_raw_sample 24");
        }
        // The LAME switches belong to libmp3lame alone; any other encoder
        // would leave them unused.
        if (equals(s.encoder.section(u' ', 0, 0), u"libmp3lame")) {
            if (a.EncodeOption_AudioMP3ABR)
                o += QStringLiteral(" -abr 1");
            if (a.EncodeOption_AudioMP3BitReservoir)
                o += QStringLiteral(" -reservoir 0");
        }
        return o;
    }

} // namespace

void writeLanguage(AudioStream& s)
{
    const QString& language = s.stream.language;
    if (equals(language, u"Default") || (s.form == AudioForm::OneStream && language.isEmpty()))
        return;
    // The code between the brackets of a language list entry, "English [eng]".
    const int open = TextRules::position(language, u"[");
    const int close = TextRules::position(language, u"]");
    const int length = close - open - 1;
    const QString code = length > 0 ? TextRules::mid(language, open + 1, length) : QString();
    s.options
        += metadataOption(s) + QStringLiteral("language=") + (isLettersAndDigits(code) ? code : doubleQuoted(code));
}

void writeTitle(AudioStream& s)
{
    const QString& title = s.stream.MetadataName;
    if (title.isEmpty())
        return;
    s.options += metadataOption(s) + QStringLiteral("title=") + doubleQuoted(title);
}

void writeAdtsConversion(AudioStream& s)
{
    if (!contains(s.item.EncodeContainer, u"MP4") || !contains(s.item.AudioCodec, u"AAC"))
        return;
    // An external file that holds no AAC has no ADTS to convert.
    if (!s.stream.ExternalFile.isAbsent() && !contains(s.stream.ExternalaudioStreams, u"aac"))
        return;
    // The filter takes AAC only: among several streams it names its own.
    s.options += s.numbered() ? QStringLiteral(" -bsf:a:%1 aac_adtstoasc").arg(s.outputIndex)
                              : QStringLiteral(" -bsf:a aac_adtstoasc");
}

void writeDisposition(AudioStream& s)
{
    const GeneralObject* general
        = s.item.EncodeGeneralObject.empty() ? nullptr : s.item.EncodeGeneralObject.front().get();
    if (general && general->EncodeOption_ForceQTCompatible)
        return;
    if (s.form == AudioForm::OneStream) {
        if (s.stream.EncodeAudioSetAsDefault)
            s.options += QStringLiteral(" -disposition:a:0 default");
        return;
    }
    if (s.separate() || s.compile.defaultStream < 0)
        return;
    s.options += QStringLiteral(" -disposition:a:") + QString::number(s.outputIndex)
        + (s.index == s.compile.defaultStream ? QStringLiteral(" default") : QStringLiteral(" 0"));
}

void writeEncoderPrivateOptions(AudioStream& s)
{
    if (!s.copied()) {
        s.options += encodedStreamOptions(s);
        return;
    }
    // Table A: a copied stream.
    if (s.advanced.EncodeOption_AudioWAVWriteBEXTChunk)
        s.options += QStringLiteral(" -write_bext 1");
    if (contains(s.item.AudioStreams, u"truehd") || contains(s.item.AudioStreams, u"flac"))
        s.options += QStringLiteral(" -strict -2");
}

} // namespace EncodeFunctions
