#include "codecsetup/SetAVISettingsAudio.h"

#include "codecsetup/AudioChoices.h"

namespace setCodecWindows {

namespace {

    using namespace AudioChoices;

    const QStringList kH264Codecs { "PassThru", "AAC", "AC3", "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
        "PCM_S64LE", "DTS" };
    const QStringList kNineCodecs { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
        "PCM_S64LE" };
    const QStringList kXvidCodecs { "PassThru", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
        "PCM_S64LE" };
    const QStringList kPcmCodecs { "PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
    const QStringList kHapCodecs { "PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "ALAC",
        "FLAC" };
    // DV carries 48 kHz stereo; AMV 22050 Hz mono.
    const QStringList kDVRate { "48000Hz" };
    const QStringList kDVChannels { "Stereo" };
    const QStringList kAMVRates { "Original", "22050Hz" };
    const QStringList kAMVChannels { "Original", "Mono" };

    constexpr bool kEnable = true;
    constexpr auto kLoopOff = AdvancedReset::LoopOff;
    constexpr auto kMotionReset = AdvancedReset::MotionEstimationFirst;

    // Tested from the top.
    const std::vector<Row>& table()
    {
        const QStringList* r7 = &rates192k();
        const QStringList* r6 = &rates96k();
        const QStringList* b15 = &bitrates15();
        const QStringList* c10 = &allChannels();
        static const std::vector<Row> rows {
            { u"PassThru", kH264Codecs, u"AAC", false, r7, 0, b15, 0, c10, 0, kLoopOff },
            { u"H264", kH264Codecs, u"AAC", false, r7, 0, b15, 0, c10, 0, kLoopOff },
            { u"H264RGB", kH264Codecs, u"AAC", false, r7, 0, b15, 0, c10, 0, kLoopOff },
            { u"H265", kH264Codecs, u"AAC", false, r7, 0, b15, 0, c10, 0, kLoopOff, kEnable },
            { u"MSMPEG4", kNineCodecs, u"AC3", false, r6, 0, b15, 0, c10, 0, kMotionReset, kEnable },
            { u"MPEG4", kNineCodecs, u"AAC", false, r6, 0, b15, 0, c10, 0, kMotionReset, kEnable },
            { u"XVID", kXvidCodecs, u"AC3", false, r7, 0, b15, 0, c10, 0 },
            { u"DX50", kXvidCodecs, u"AC3", false, r7, 0, b15, 0, c10, 0 },
            { u"DVVIDEO", { "PassThru", "AAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, u"PCM_S16LE",
                false, &kDVRate, 0, b15, 0, &kDVChannels, 0 },
            { u"MJPEG", kNineCodecs, u"AAC", false, r7, 0, b15, 0, c10, 0 },
            { u"HUFFYUV", { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, u"AC3", false, r7,
                0, b15, 0, c10, 0 },
            { u"UTVIDEO", kPcmCodecs, u"PCM_S16LE", false, r7, 0, b15, 0, c10, 0 },
            { u"RAWVIDEO", kNineCodecs, u"PCM_S8", false, r7, 0, b15, 0, c10, 0 },
            { u"AMV", { "PassThru", "MP3", "PCM_S16LE" }, u"MP3", false, &kAMVRates, 1, b15, 1, &kAMVChannels, 1 },
            { u"FFV1", kNineCodecs, u"PCM_S8", false, r7, 0, b15, 0, c10, 0 },
            { u"HAP", kHapCodecs, u"PCM_S16LE", false, r7, 0, b15, 0, c10, 0 },
            { u"AV1", kHapCodecs, u"PCM_S16LE", false, r7, 0, b15, 0, c10, 0 },
            { u"PRORES", kNineCodecs, u"PCM_S8", false, r7, 0, b15, 0, c10, 0 },
            { u"CINEFORM HD", kPcmCodecs, u"PCM_S16LE", false, r7, 0, b15, 0, c10, 0 },
        };
        return rows;
    }

} // namespace

bool SetAVISettingsAudio(const QString& videoCodecKey) { return AudioChoices::apply(table(), videoCodecKey); }

QStringList aviAudioCodecRows(const QString& videoCodecKey)
{
    const Row* row = find(table(), videoCodecKey);
    return offeredCodecs(row ? *row : *find(table(), QStringLiteral("MSMPEG4")));
}

} // namespace setCodecWindows
