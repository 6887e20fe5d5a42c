#include "codecsetup/SetMKVSettingsAudio.h"

#include "codecsetup/AudioChoices.h"

namespace setCodecWindows {

namespace {

    using namespace AudioChoices;

    const QStringList kH264Codecs { "PassThru", "AAC", "AC3", "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
        "PCM_S64LE", "DTS", "MP2", "MP3", "OGG", "OPUS", "FLAC", "ALAC", "TRUEHD" };
    const QStringList kH266Codecs { "PassThru", "AAC", "AC3", "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
        "PCM_S64LE", "ALAC", "DTS", "MP2", "MP3" };
    const QStringList kMPEGCodecs { "PassThru", "AAC", "MP3", "MP2" };
    const QStringList kOggCodecs { "PassThru", "OGG", "OPUS" };
    const QStringList kHapCodecs { "PassThru", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC",
        "TRUEHD", "ALAC", "FLAC" };

    constexpr bool kEnable = true;
    constexpr bool kAlways = true;
    constexpr auto kLoopOff = AdvancedReset::LoopOff;
    constexpr auto kMotionReset = AdvancedReset::MotionEstimationFirst;
    constexpr auto kNone = AdvancedReset::None;

    // Tested from the top.
    const std::vector<Row>& table()
    {
        static const std::vector<Row> rows {
            { u"PassThru", kH264Codecs, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff },
            { u"H264", kH264Codecs, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff },
            { u"H264RGB", kH264Codecs, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff },
            { u"H265", kH264Codecs, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff,
                kEnable },
            { u"H266", kH266Codecs, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff,
                kEnable },
            { u"MPEG2VIDEO", { "PassThru", "AAC", "MP3", "MP2", "AC3", "PCM_S16LE", "DTS" }, u"AAC", false,
                &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kMotionReset, kEnable },
            { u"MPEG1VIDEO", kMPEGCodecs, u"AAC", false, &rates48k(), 0, &bitrates15(), 0, &monoStereo(), 1, kNone,
                kEnable },
            { u"MPEG4", kMPEGCodecs, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0, kMotionReset,
                kEnable },
            { u"THEORA", kOggCodecs, u"OGG", false, &rates48k(), 0, &bitrates8(), 0, &allChannels(), 0 },
            { u"XVID", { "PassThru", "MP3", "AC3", "PCM_S16LE" }, u"AC3", false, &rates192k(), 0, &bitrates15(), 0,
                &allChannels(), 0 },
            { u"VP8", kOggCodecs, u"OGG", false, &rates48k(), 0, &bitrates8(), 0, &allChannels(), 0 },
            { u"VP9", kOggCodecs, u"OGG", false, &rates48k(), 0, &bitrates8(), 0, &allChannels(), 0 },
            { u"HUFFYUV",
                { "PassThru", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "FLAC", "ALAC",
                    "TRUEHD" },
                u"AC3", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            // "ALAC" stands twice; the stream's "ALAC" finds the first.
            { u"PRORES",
                { "PassThru", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "TRUEHD", "FLAC", "ALAC",
                    "MP3", "VORBIS", "OPUS" },
                u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"QUICKTIME RLE", { "PassThru", "AAC" }, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(),
                0, kNone, kEnable },
            { u"RAWVIDEO",
                { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "OPUS",
                    "FLAC", "ALAC", "TRUEHD" },
                u"PCM_S8", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"FFV1",
                { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE",
                    "TRUEHD", "OPUS", "FLAC", "ALAC" },
                u"PCM_S8", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"AV1",
                { "PassThru", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "AC3", "EAC3",
                    "TRUEHD", "ALAC", "FLAC", "OPUS", "OGG" },
                u"PCM_S8", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"HAP", kHapCodecs, u"PCM_S16LE", kAlways, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"DXV", kHapCodecs, u"PCM_S16LE", kAlways, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
        };
        return rows;
    }

} // namespace

bool SetMKVSettingsAudio(const QString& videoCodecKey) { return AudioChoices::apply(table(), videoCodecKey); }

QStringList mkvAudioCodecRows(const QString& videoCodecKey)
{
    const Row* row = find(table(), videoCodecKey);
    return offeredCodecs(row ? *row : *find(table(), QStringLiteral("H264")));
}

} // namespace setCodecWindows
