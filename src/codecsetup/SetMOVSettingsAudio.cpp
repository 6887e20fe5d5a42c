#include "codecsetup/SetMOVSettingsAudio.h"

#include "codecsetup/AudioChoices.h"

namespace setCodecWindows {

namespace {

    using namespace AudioChoices;

    // The audio codec lists; row 0 of each copies the source's audio.
    const QStringList kListA { "PassThru", "AAC", "AC3", "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
        "PCM_S64LE", "ALAC", "DTS", "MP2", "MP3" };
    const QStringList kListB { "PassThru", "AAC", "MP3", "MP2", "AC3", "PCM_S16LE" };
    const QStringList kListC { "PassThru", "AAC", "MP3", "MP2" };
    const QStringList kListD { "PassThru", "AAC" };
    const QStringList kListE { "PassThru", "AAC", "MP3" };
    const QStringList kListF { "PassThru", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "FLAC", "MP3",
        "VORBIS" };
    const QStringList kListG { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
    const QStringList kListH { "PassThru", "AC3", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
    const QStringList kListI { "PassThru", "AAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
    const QStringList kListJ { "PassThru", "AAC", "MP3", "AC3" };
    const QStringList kListK { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
        "PCM_S64LE" };
    const QStringList kListL { "PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
    const QStringList kListM { "PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "ALAC", "FLAC" };
    // DV carries 48 kHz stereo.
    const QStringList kOnly48k { "48000Hz" };
    const QStringList kStereoOnly { "Stereo" };

    constexpr bool kEnable = true;
    constexpr bool kAlways = true;
    constexpr auto kNone = AdvancedReset::None;
    constexpr auto kLoopOff = AdvancedReset::LoopOff;
    constexpr auto kMotionReset = AdvancedReset::MotionEstimationFirst;

    // Tested from the top; letter case is ignored.
    const std::vector<Row>& table()
    {
        static const std::vector<Row> rows {
            { u"PassThru", kListA, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"H264", kListA, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff },
            { u"H264RGB", kListA, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff },
            { u"H265", kListA, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff, kEnable },
            { u"H266", kListA, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kLoopOff, kEnable },
            { u"MPEG2VIDEO", kListB, u"AAC", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0, kMotionReset,
                kEnable },
            { u"MPEG1VIDEO", kListC, u"AAC", false, &rates48k(), 0, &bitrates15(), 0, &monoStereo(), 1, kNone,
                kEnable },
            { u"QUICKTIME RLE", kListD, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0, kNone,
                kEnable },
            { u"MPEG4", kListC, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0, kMotionReset,
                kEnable },
            { u"SVQ1", kListE, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"FFV1", kListD, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"PRORES", kListF, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"DNxHD", kListG, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"DNxHR", kListG, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"V210", kListH, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"V308", kListH, u"AC3", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"V410", kListH, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"DVVIDEO", kListI, u"PCM_S16LE", false, &kOnly48k, 0, &bitrates15(), 0, &kStereoOnly, 0 },
            { u"AVRP", kListG, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"R10K", kListG, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"MJPEG", kListJ, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"JPEG2000", kListJ, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"Y41P", kListH, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"YUV4", kListH, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"RAWVIDEO", kListK, u"PCM_S8", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"HUFFYUV", kListG, u"AC3", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"V408", kListH, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"UTVIDEO", kListL, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"AVUI", kListG, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"HAP", kListM, u"PCM_S16LE", kAlways, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"CINEFORM HD", kListL, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"DXV", kListL, u"PCM_S16LE", false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 },
        };
        return rows;
    }

} // namespace

QStringList movAudioCodecRows(const QString& videoCodecKey)
{
    const Row* row = find(table(), videoCodecKey);
    return (row ? *row : *find(table(), QStringLiteral("PassThru"))).codecs;
}

bool SetMOVSettingsAudio(const QString& videoCodecKey) { return AudioChoices::apply(table(), videoCodecKey); }

} // namespace setCodecWindows
