// Bitrate, sample rate and channel count of an encoded audio stream.

#include "core/ApplicationLog.h"
#include "core/ChannelLayouts.h"
#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AudioSteps.h"
#include "model/FilterTables.h"
#include "model/ModelTables.h"

#include <algorithm>

namespace EncodeFunctions {

namespace {

    using TextRules::contains;
    using TextRules::equals;
    using TextRules::numberValue;

    bool isMonoOrStereo(const QString& layout) { return equals(layout, u"mono") || equals(layout, u"stereo"); }

    // Whether the item's audio filter chain holds the loudness normaliser.
    bool loudnessNormalised(const batchObject& item)
    {
        return std::any_of(item.EncodeFilterObjects.begin(), item.EncodeFilterObjects.end(), [](const auto& f) {
            return f && f->filterEnabled && FilterTables::isType(*f, FilterTables::FilterType::LoudnessNormalization);
        });
    }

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
            // The layout the stream gets: a chosen row, else the source's.
            const QString& layout = equals(s.stream.channels, u"Original") || s.stream.channels.isEmpty()
                ? item.AudioChannels
                : s.stream.channels;
            if (isMonoOrStereo(layout))
                bitrate = QStringLiteral("308");
            if (contains(layout, u"4.0") || contains(layout, u"5.0") || contains(layout, u"5.1"))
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

    // The ffmpeg encoder of the stream, as the log names it.
    QString encoderName(const AudioStream& s) { return s.encoder.section(u' ', 0, 0).toLower(); }

    // `rate` where the stream's encoder takes it, else the nearest rate it
    // takes, with a log line.
    QString encoderSampleRate(const AudioStream& s, const QString& rate)
    {
        const QList<int> rates = FFmpegCapabilities::encoderLimits(s.encoder).sampleRates;
        const int wanted = int(numberValue(rate));
        if (rates.isEmpty() || wanted <= 0 || rates.contains(wanted))
            return rate;
        const int nearest = FFmpegCapabilities::nearestSampleRate(rates, wanted);
        ApplicationLog::addEntry(
            QStringLiteral("Audio stream %1: %2 Hz becomes %3 Hz, the nearest rate the %4 encoder takes")
                .arg(s.index + 1)
                .arg(wanted)
                .arg(nearest)
                .arg(encoderName(s)));
        return QString::number(nearest);
    }

    // The most channels the stream's encoder takes; 0 when it does not say.
    int encoderMostChannels(const AudioStream& s) { return FFmpegCapabilities::encoderLimits(s.encoder).mostChannels; }

    // The channels of the source stream the output stream takes: one for a
    // stream that takes a single channel of it; 0 when unknown.
    int sourceChannels(const AudioStream& s)
    {
        if (s.stream.ChannelMapping > 0)
            return 1;
        const QString& streams = s.stream.ExternalFile.isAbsent() ? s.item.AudioStreams : s.stream.ExternalaudioStreams;
        const QString line = lineOfText(streams, s.stream.streamID + 1);
        return int(ChannelLayouts::read(line).channels.size());
    }

    // The -ac value of the stream (empty: the source's layout) and the
    // channels it would have had where the encoder takes fewer (0: none).
    struct ChannelChoice {
        QString value;
        int mixedFrom = 0;
        // The channels the stream gets; 0 when unknown.
        int count() const { return value.section(u' ', 0, 0).toInt(); }
    };

    ChannelChoice channelChoice(const AudioStream& s)
    {
        ChannelChoice choice;
        if (equals(s.stream.channels, u"Original")) {
            // AAC takes at most six channels: a 7 or 7.1 source is mixed down.
            if (equals(s.stream.codec, u"AAC")
                && (equals(s.item.AudioChannels, u"7") || equals(s.item.AudioChannels, u"7.1")))
                choice.value = QStringLiteral("6");
        } else {
            choice.value = ModelTables::audioChannelsValue(s.stream.channels);
        }
        // More channels than the encoder takes are mixed down to the most it
        // takes; "Original" counts the source stream's channels. ffmpeg's
        // own Vorbis encoder takes stereo alone.
        const int wanted = choice.value.isEmpty() ? sourceChannels(s) : choice.count();
        const int most = encoderMostChannels(s);
        if (encoderName(s) == u"vorbis" && wanted != 2) {
            choice.mixedFrom = wanted;
            choice.value = QStringLiteral("2");
        } else if (most > 0 && wanted > most) {
            choice.mixedFrom = wanted;
            choice.value = QString::number(most);
        }
        return choice;
    }

    // A bitrate (kb/s) within what the encoder takes: MP2 at most 384, DTS
    // from what its layout needs up to 3000.
    QString encoderBitrate(const AudioStream& s, const QString& bitrate)
    {
        const double value = numberValue(bitrate);
        double kept = value;
        const QString encoder = encoderName(s);
        if (encoder == u"mp2") {
            kept = std::min(value, 384.0);
        } else if (encoder == u"dca") {
            // The least ffmpeg 5.1's encoder takes for 0 (unknown) to 6
            // channels. The layout is the one the DTS rules above read: a
            // chosen row, else the source's.
            static const int kLeast[] = { 192, 192, 308, 768, 640, 768, 768 };
            const ChannelChoice choice = channelChoice(s);
            const QString& layout = s.item.AudioChannels;
            const int sourceCount = FFmpegCapabilities::layoutChannels(layout) > 0
                ? FFmpegCapabilities::layoutChannels(layout)
                : int(numberValue(layout));
            const int channels = std::clamp(choice.value.isEmpty() ? sourceCount : choice.count(), 0, 6);
            kept = std::clamp(value, double(kLeast[channels]), 3000.0);
        }
        if (kept == value)
            return bitrate;
        ApplicationLog::addEntry(QStringLiteral("Audio stream %1: %2 kb/s written as %3 kb/s, what the %4 encoder "
                                                "takes")
                                     .arg(s.index + 1)
                                     .arg(bitrate, TextRules::numberText(kept), encoder));
        return TextRules::numberText(kept);
    }

} // namespace

void writeAudioBitrate(AudioStream& s)
{
    // The rules for the platform's AAC encoder apply only where it is used.
    const bool audioToolbox = audioToolboxCondition(s.advanced);
    const QString& key = s.stream.codec;
    // A text that is no bitrate counts as none chosen, and the log says so.
    const std::optional<double> chosen = TextRules::bitrateKbps(s.stream.bitrate);
    if (!chosen && !s.stream.bitrate.trimmed().isEmpty() && !equals(s.stream.bitrate, u"Original"))
        ApplicationLog::addEntry(QStringLiteral("Audio stream %1: bitrate \"%2\" left out, as it is no number of kb/s")
                                     .arg(s.index + 1)
                                     .arg(s.stream.bitrate.left(100)));
    QString bitrate = TextRules::numberText(chosen.value_or(0));
    if (numberValue(bitrate) == 0) {
        bitrate = sourceBitrate(s, audioToolbox);
    } else if (audioToolbox && !isMonoOrStereo(s.item.AudioChannels) && numberValue(bitrate) < 161) {
        bitrate = QStringLiteral("256");
    }
    if (numberValue(bitrate) == 0 && audioToolbox)
        bitrate = s.form == AudioForm::OneStream ? QStringLiteral("256") : QStringLiteral("161");

    // Lossless and PCM codecs take no bitrate: one the user chose is logged.
    if (!ModelTables::audioTakesBitrate(key)) {
        if (chosen.value_or(0) > 0)
            ApplicationLog::addEntry(
                QStringLiteral("The audio bitrate does not apply to %1, which is lossless").arg(key));
        return;
    }
    if (bitrate == u"0")
        return;
    if (bitrate.isEmpty())
        bitrate = QStringLiteral("128");
    s.options += s.option("-b:a") + encoderBitrate(s, bitrate) + u'k';
}

void writeSampleRate(AudioStream& s)
{
    QString rate = TextRules::numberText(numberValue(s.stream.sampelrate));
    if (numberValue(rate) == 0 && loudnessNormalised(s.item)) {
        // The loudness normaliser works at 192 kHz and hands that rate on:
        // the stream gets the source's rate back after the chain.
        const double sourceRate = numberValue(s.item.AudioSampleRate);
        if (sourceRate > 0)
            rate = TextRules::numberText(sourceRate);
    }
    // A container that takes only some rates for the codec gets the
    // nearest of them, also for the source's rate.
    const QList<int> containerRates = ModelTables::containerSampleRates(s.item.EncodeContainer, s.stream.codec);
    if (!containerRates.isEmpty()) {
        const int wanted = int(numberValue(rate) > 0 ? numberValue(rate) : numberValue(s.item.AudioSampleRate));
        if (!containerRates.contains(wanted)) {
            const int kept = FFmpegCapabilities::nearestSampleRate(containerRates, wanted > 0 ? wanted : 48000);
            if (wanted > 0)
                ApplicationLog::addEntry(QStringLiteral("Audio stream %1: %2 Hz becomes %3 Hz, the nearest rate %4 "
                                                        "takes for %5")
                                             .arg(s.index + 1)
                                             .arg(wanted)
                                             .arg(kept)
                                             .arg(s.item.EncodeContainer, s.stream.codec));
            rate = QString::number(kept);
        }
    }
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
    s.options += s.option("-ar") + encoderSampleRate(s, rate);
}

void writeChannels(AudioStream& s)
{
    const ChannelChoice choice = channelChoice(s);
    if (choice.mixedFrom > 0)
        ApplicationLog::addEntry(QStringLiteral("Audio stream %1: %2 channels mixed to %3, as the %4 encoder takes")
                                     .arg(s.index + 1)
                                     .arg(choice.mixedFrom)
                                     .arg(choice.value)
                                     .arg(encoderName(s)));
    // A channel text that no row names leaves the source's layout as well.
    if (!choice.value.isEmpty())
        s.options += s.option("-ac") + choice.value;
}

} // namespace EncodeFunctions
