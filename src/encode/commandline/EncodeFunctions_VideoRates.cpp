#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoSteps.h"

#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
#include "core/Functions.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/ModelTables.h"
#include "platform/ShellWords.h"

#include <algorithm>
#include <initializer_list>

// Rate control of one output video stream: quality mode, constant-quality
// mode and bitrate mode, and the bitrate options that container and codec
// allow in bitrate mode.

namespace EncodeFunctions {

namespace {

    bool isOneOf(const QString& key, std::initializer_list<const char16_t*> keys)
    {
        for (const char16_t* k : keys)
            if (TextRules::equals(key, k))
                return true;
        return false;
    }

    bool containsOneOf(const QString& key, std::initializer_list<const char16_t*> keys)
    {
        for (const char16_t* k : keys)
            if (TextRules::contains(key, k))
                return true;
        return false;
    }

    // The bitrate of a stream in kb/s. A rate the user typed is written as
    // typed; a computed one that came out 0 or less (no source size, frame
    // rate or bitrate to compute from) is no rate at all.
    struct Bitrate {
        QString text;
        bool typed = true;

        bool usable() const { return !text.isEmpty() && (typed || TextRules::numberValue(text) > 0); }
        double value() const { return TextRules::numberValue(text); }
        QString written() const { return ShellWords::escape(text) + QLatin1Char('k'); }
        static Bitrate computed(double kbps) { return { TextRules::numberText(kbps), false }; }
    };

    // The manual entry, or the bits-per-pixel rate of a quality preset for the
    // chosen (or the source's) size and frame rate.
    Bitrate bitrateFromEntryOrPreset(const VideoStream& s)
    {
        const VideoObject& v = s.stream;
        if (v.bitratePreset < 2)
            return { v.bitrateManual, true };
        const bool sourceSize
            = TextRules::equals(v.resolution, u"Original") || TextRules::equals(v.resolution, u"Ignore");
        const QString size = sourceSize ? s.item.VideoResolution : v.resolutionX + QLatin1Char('x') + v.resolutionY;
        const QString fps = TextRules::equals(v.fps, u"Original") ? s.item.VideoFPS : v.fps;
        return Bitrate::computed(Functions::setBitratewithBPP(size, fps, v.bitratePreset, s.item));
    }

    bool isAutomatic(const QString& limit) { return limit.isEmpty() || TextRules::equals(limit, u"Auto"); }

    // A limit the user typed, as typed; nothing for "Auto", empty or "0".
    void writeTypedLimit(VideoStream& s, const char* option, const QString& limit)
    {
        if (isAutomatic(limit) || limit == u"0")
            return;
        s.options += QLatin1String(option) + ShellWords::escape(limit) + QLatin1Char('k');
    }

    // The quality option of quality mode (1) or constant quality mode (2)
    // followed by a blank, where it reaches the encoder in use; the log says
    // when it does not.
    QString qualityOption(const VideoStream& s, const QString& codecKey, Integer mode)
    {
        const bool hardware = hardwareEncodingFor(s, codecKey);
        const QString option = ModelTables::videoQualityOption(codecKey, mode, hardware);
        const QString encoder = videoEncoderText(s.advanced, codecKey).section(u' ', 0, 0);
        if (const QString own = hardwareQualityOption(encoder, mode); !own.isEmpty())
            return u' ' + own + u' ';
        if (!option.isEmpty() && FFmpegCapabilities::videoQualityApplies(codecKey, mode, hardware, encoder))
            return u' ' + option + u' ';
        // Without a codec ffmpeg's own encoder for the container takes its
        // defaults: there is no choice to speak of.
        if (!codecKey.isEmpty())
            ApplicationLog::addEntry(FFmpegCapabilities::videoQualityNote(codecKey, mode));
        return {};
    }

    // A quality value no higher than the encoder takes; one above it is
    // brought to the highest, and the log says so. (Values below stay: a
    // negative factor leaves the encoder its own.)
    double withinEncoderRange(const VideoStream& s, const QString& codecKey, Integer mode, double value)
    {
        const auto range = ModelTables::videoQualityRange(codecKey, mode, hardwareEncodingFor(s, codecKey));
        if (!range || value <= double(range->highest))
            return value;
        const double kept = double(range->highest);
        ApplicationLog::addEntry(QStringLiteral("%1 %2 of %3 written as %4, the end of what its encoder takes")
                                     .arg(mode == 1 ? QStringLiteral("Quality") : QStringLiteral("Quality factor"),
                                         TextRules::numberText(value), codecKey, TextRules::numberText(kept)));
        return kept;
    }

    void writeQualityMode(VideoStream& s, const QString& codecKey)
    {
        useCRF = false;
        if (const QString option = qualityOption(s, codecKey, 1); !option.isEmpty())
            s.options += option + TextRules::numberText(withinEncoderRange(s, codecKey, 1, double(s.stream.videoquality)));
    }

    void writeConstantQualityMode(VideoStream& s, const QString& codecKey)
    {
        useCRF = true;
        const VideoObject& v = s.stream;
        // Lossless VP9 has no quality level but 0; x265's factor is kept in
        // hundredths.
        const bool losslessVp9 = TextRules::equals(codecKey, u"VP9") && s.advanced.EncodeOption_VP9lossless;
        const QString r = losslessVp9 ? QStringLiteral("0")
                                      : TextRules::numberText(withinEncoderRange(s, codecKey, 2,
                                          TextRules::equals(codecKey, u"H265") ? double(v.CRFx265) / 100
                                                                               : double(v.CRF)));
        if (const QString option = qualityOption(s, codecKey, 2); !option.isEmpty())
            s.options += option + r;
        if (TextRules::equals(codecKey, u"VP8")) {
            const Bitrate b = bitrateFromEntryOrPreset(s);
            if (b.usable())
                s.options += QStringLiteral(" -b:v ") + b.written();
        }
        if (TextRules::equals(v.codec, u"VP9"))
            s.options += QStringLiteral(" -b:v 0k");
        writeTypedLimit(s, " -maxrate ", v.Maxrate);
        writeTypedLimit(s, " -bufsize ", v.bufsize);
    }

    // The bitrate of bitrate mode: the entry or preset, the source's bitrate
    // for "Same as Source", or the rate that fills the target file size.
    Bitrate bitrateModeRate(const VideoStream& s)
    {
        const batchObject& item = s.item;
        Bitrate b = bitrateFromEntryOrPreset(s);
        if (s.stream.bitratePreset == 1) {
            const double video = TextRules::numberValue(item.VideoBitrate);
            b = Bitrate::computed(video > 0
                    ? video
                    : TextRules::numberValue(item.TotalBitRate) - TextRules::numberValue(item.AudioBitrate));
        }
        if (s.general.EncodeOption_TargetFileSize.isEmpty())
            return b;
        // What the output's audio takes, not what the source's took.
        const qint64 audioKbps = Functions::outputAudioBitrateKbps(item);
        const double durationSeconds = TimeToMinutes(item.PlayTime);
        if (!(durationSeconds > 0)) {
            DialogService::message(QStringLiteral("The duration of the source is not known, so the target file size "
                                                  "cannot decide the video bitrate.\n\n"
                                                  "The bitrate of the video settings is used instead."));
            return b;
        }
        return Bitrate::computed(double(SetBitrateAccordingFileSize(s.itemIndex, durationSeconds / 60, audioKbps)));
    }

    // The RealMedia muxer takes no packet above 64 kB: a rate buffer of
    // 400 kbit keeps every frame of RealVideo well below it, also on
    // detailed pictures at high bitrates.
    constexpr double kRealMediaBufferKbps = 400;

    bool isRealMedia(const VideoStream& s) { return TextRules::equals(s.item.EncodeContainer, u"RealMedia"); }

    // " -maxrate " or " -bufsize " in bitrate mode: twice the bitrate when
    // automatic, nothing for "0", else the typed value.
    void writeBitrateModeLimit(VideoStream& s, const char* option, const QString& limit, const Bitrate& b)
    {
        if (isRealMedia(s) && qstrcmp(option, " -bufsize ") == 0) {
            const double wanted = isAutomatic(limit) ? b.value() * 2 : TextRules::numberValue(limit);
            const double kept = wanted > 0 ? std::min(wanted, kRealMediaBufferKbps) : kRealMediaBufferKbps;
            s.options += QLatin1String(option) + TextRules::numberText(kept) + QLatin1Char('k');
            return;
        }
        if (isAutomatic(limit))
            s.options += QLatin1String(option) + TextRules::numberText(b.value() * 2) + QLatin1Char('k');
        else
            writeTypedLimit(s, option, limit);
    }

    // The bitrate options that the container and codec allow.
    void writeBitrateModeOptions(VideoStream& s, const QString& codecKey, Bitrate b)
    {
        const VideoObject& v = s.stream;
        if (TextRules::contains(s.item.EncodeContainer, u"VOB")) {
            // DVD players read at most 7500 kb/s of video.
            if (v.bitratePreset < 2) {
                if (b.value() > 7500)
                    b = { QStringLiteral("7500"), false };
                s.options += QStringLiteral(" -b:v ") + b.written();
            }
        } else if (!containsOneOf(codecKey, { u"PRORES", u"DVVIDEO", u"DNxHR" })) {
            s.options += QStringLiteral(" -b:v ") + b.written();
        }

        if (containsOneOf(codecKey, { u"DNxHD", u"DNxHR", u"DVVIDEO", u"PRORES" })
            || TextRules::contains(s.encoder, u"h264_videotoolbox"))
            return;
        if (v.CBRMode) {
            s.options += QStringLiteral(" -minrate ") + b.written();
            s.options += QStringLiteral(" -maxrate ") + b.written();
            const double buffer = b.value() * 0.25;
            s.options += QStringLiteral(" -bufsize ")
                + TextRules::numberText(isRealMedia(s) ? std::min(buffer, kRealMediaBufferKbps) : buffer)
                + QLatin1Char('k');
        } else if (!hardwareEncodingFor(s, QString())) {
            writeBitrateModeLimit(s, " -maxrate ", v.Maxrate, b);
            writeBitrateModeLimit(s, " -bufsize ", v.bufsize, b);
        }
    }

} // namespace

void writeRateControl(VideoStream& s)
{
    const QString& codecKey = s.first.codec;
    if (isOneOf(codecKey, { u"GIF", u"APNG", u"HAP", u"CINEFORM HD" }))
        return;
    switch (s.stream.videomode) {
    case ModelTables::kVideoModeQuality:
        writeQualityMode(s, codecKey);
        break;
    case ModelTables::kVideoModeConstantQuality:
        writeConstantQualityMode(s, codecKey);
        break;
    case ModelTables::kVideoModeBitrate: {
        useCRF = false;
        const Bitrate b = bitrateModeRate(s);
        if (b.usable())
            writeBitrateModeOptions(s, codecKey, b);
        break;
    }
    default:
        // No mode chosen yet: the encoder's own defaults apply.
        break;
    }
}

} // namespace EncodeFunctions
