// Bitrate, sample rate and channel count of an encoded audio stream.

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AudioSteps.h"
#include "model/ModelTables.h"

namespace EncodeFunctions {

namespace {

    using TextRules::contains;
    using TextRules::equals;
    using TextRules::numberValue;

    bool isMonoOrStereo(const QString& layout) { return equals(layout, u"mono") || equals(layout, u"stereo"); }

    // The bitrate of the source stream that feeds `s`, brought within what
    // the codec and the layout take. The rules run in order, each on what
    // the one before left.
    QString sourceBitrate(const AudioStream& s, bool audioToolbox)
    {
        const batchObject& item = s.item;
        const QString& key = s.stream.codec;
        QString bitrate = getAudiobitrateFromSelectedStream(s.itemIndex, s.stream.streamID);
        const auto value = [&bitrate] { return numberValue(bitrate); };

        if (contains(item.AudioCodec, u"HE-AAC") && value() < 96)
            bitrate = QStringLiteral("96");
        if (equals(s.encoder, u"aac_at") && value() > 0 && value() < 96)
            bitrate = QStringLiteral("96");
        if (equals(key, u"DTS")) {
            if (isMonoOrStereo(item.AudioChannels))
                bitrate = QStringLiteral("308");
            if (contains(item.AudioChannels, u"4.0") || contains(item.AudioChannels, u"5.0")
                || contains(item.AudioChannels, u"5.1"))
                bitrate = QStringLiteral("768");
            if (value() <= 256)
                bitrate = QStringLiteral("320");
        }
        if (equals(key, u"AAC") || equals(key, u"OGG")) {
            if (value() > 500) {
                bitrate = QStringLiteral("320");
            } else if (value() > 256
                && (numberValue(item.AudioChannels) == 1 || equals(s.stream.channels, u"mono")
                    || s.stream.ChannelMapping > 0)) {
                bitrate = QStringLiteral("128");
            }
        }
        if (audioToolbox && !isMonoOrStereo(s.stream.channels) && value() < 161)
            bitrate = s.form == AudioForm::OneStream ? QStringLiteral("161") : QStringLiteral("256");
        return bitrate;
    }

} // namespace

void writeAudioBitrate(AudioStream& s)
{
    // The rules for the platform's AAC encoder apply only where it is used.
    const bool audioToolbox = audioToolboxCondition(s.advanced);
    const QString& key = s.stream.codec;
    QString bitrate = TextRules::numberText(numberValue(s.stream.bitrate));
    if (numberValue(bitrate) == 0) {
        bitrate = sourceBitrate(s, audioToolbox);
    } else if (audioToolbox && !isMonoOrStereo(s.item.AudioChannels) && numberValue(bitrate) < 161) {
        bitrate = QStringLiteral("256");
    }
    if (numberValue(bitrate) == 0 && audioToolbox)
        bitrate = s.form == AudioForm::OneStream ? QStringLiteral("256") : QStringLiteral("161");

    // Lossless and PCM codecs take no bitrate: one the user chose is logged.
    if (!ModelTables::audioTakesBitrate(key)) {
        if (numberValue(s.stream.bitrate) > 0)
            ApplicationLog::addEntry(
                QStringLiteral("The audio bitrate does not apply to %1, which is lossless").arg(key));
        return;
    }
    if (bitrate == u"0")
        return;
    if (bitrate.isEmpty())
        bitrate = QStringLiteral("128");
    s.options += s.option("-b:a") + bitrate + u'k';
}

void writeSampleRate(AudioStream& s)
{
    QString rate = TextRules::numberText(numberValue(s.stream.sampelrate));
    if (numberValue(rate) == 0) {
        if (equals(s.stream.sampelrate, u"Original"))
            return;
        // No rate chosen: the source's rate, within 11025 and 48000 Hz.
        const double sourceRate = numberValue(s.item.AudioSampleRate);
        const bool builtInAac = s.advanced.EncodeOption_AudioAACEncoder == 0;
        if (builtInAac && (s.form == AudioForm::SeveralStreams || sourceRate > 48000))
            rate = QStringLiteral("48000");
        else if (sourceRate < 11025)
            rate = QStringLiteral("11025");
        else
            return;
    }
    s.options += s.option("-ar") + rate;
}

void writeChannels(AudioStream& s)
{
    QString value;
    if (equals(s.stream.channels, u"Original")) {
        // AAC takes at most six channels: a 7 or 7.1 source is mixed down.
        if (equals(s.stream.codec, u"AAC")
            && (equals(s.item.AudioChannels, u"7") || equals(s.item.AudioChannels, u"7.1")))
            value = QStringLiteral("6");
    } else {
        value = ModelTables::audioChannelsValue(s.stream.channels);
    }
    // A channel text that no row names leaves the source's layout as well.
    if (!value.isEmpty())
        s.options += s.option("-ac") + value;
}

} // namespace EncodeFunctions
